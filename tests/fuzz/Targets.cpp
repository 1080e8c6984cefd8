#include "fuzz/Targets.h"

#include <array>

namespace fuzz {

std::span<const Target> targets() {
    // The whole game is played on five kinds of case. They are apart so that each gets its own share of time.
    static constexpr std::array<Target, 8> kTargets{{{"saves", playCase, 10},
                                                     {"userclass", playCase, 10},
                                                     {"replies", playCase, 10},
                                                     {"update", playCase, 10},
                                                     {"tables", playCase, 10},
                                                     {"records", readRecords, 6},
                                                     {"frames", cutFrames, 0},
                                                     {"archives", unpackArchive, 9}}};
    return kTargets;
}

}  // namespace fuzz
