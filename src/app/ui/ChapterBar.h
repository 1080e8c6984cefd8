// The success panel's bar of the chapter's progress, with a marker for each reward still to come.
#pragma once

#include "app/base/EngineNames.h"
#include "app/rules/ChapterProgress.h"

namespace app {

// Fills in the layout's "Node_Bar"; a moment later the bar grows by the level just won.
void showChapterBar(Node& barNode, const rules::ChapterProgress& progress);

}  // namespace app
