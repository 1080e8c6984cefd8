/*
 * Holds the registry and the pending coins for the whole process.
 */
#include "app/Global.h"

#include "app/GameStart.h"

namespace app {

GlobalTable Global;
std::optional<std::int64_t> pendingOrderData;

void GlobalTable::exit() {
    GameStart::exit();
}

}  // namespace app
