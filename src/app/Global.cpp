#include "app/Global.h"

namespace app {

GlobalTable Global;

}  // namespace app
