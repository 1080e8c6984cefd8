// Creates the long-lived managers.
#pragma once

namespace app {

void GameHook();

}  // namespace app
