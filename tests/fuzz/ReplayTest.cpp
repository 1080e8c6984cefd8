/*
 * Replays kept inputs through the fuzz targets. There is one parameterised test for each target,
 * and it feeds every entry of the target's folder to run() and fails on any exception.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/Targets.h"
#include "platform/Files.h"

namespace fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

}  // namespace fuzz

namespace {

namespace fs = std::filesystem;

class FuzzCases : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCases, DoNoHarm) {
    const fs::path folder = fs::path(QUEMBRY_FUZZ_CASES) / GetParam().name;
    // Without this an empty folder would pass, since the loop would check nothing.
    ASSERT_FALSE(fs::is_empty(folder));
    for (const fs::path& file : fs::directory_iterator(folder)) {
        EXPECT_NO_THROW(GetParam().run(platform::Files::readFile(file).value())) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzCases, testing::ValuesIn(fuzz::targets().begin(), fuzz::targets().end()),
                         testing::PrintToStringParamName());

}  // namespace
