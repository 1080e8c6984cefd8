/*
 * Tests inflating and unzipping on archives built in memory. Good input must come out byte for
 * byte, while refused input, a stop or a full disk must leave no target folder behind. Each Unzip
 * test has a fresh temporary root with the target one level below it, so that an entry that climbs
 * out of the target would still land where the test looks.
 */
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "platform/Archive.h"
#include "platform/Files.h"
#include "support/Archives.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using platform::Files;
using platform::unzip;

TEST(Inflate, OnlyAWholeStreamWithinTheLimitGivesItsBytes) {
    const std::string message(200'000, 'q');
    const std::string stream = deflated(message);
    EXPECT_EQ(platform::inflate(stream, message.size()), message);
    // The limit is inclusive: 200,000 bytes pass at a limit of 200,000 and fail at 199,999.
    EXPECT_EQ(platform::inflate(stream, message.size() - 1), std::nullopt);
    EXPECT_EQ(platform::inflate(stream.substr(0, stream.size() - 1), message.size()), std::nullopt);
    EXPECT_EQ(platform::inflate("not a stream", message.size()), std::nullopt);
    EXPECT_EQ(platform::inflate("", message.size()), std::nullopt);
}

class Unzip : public ::testing::Test {
protected:
    TempFolder root;
    const std::string target = root.path() + "target/";
    LogCapture log;
};

TEST_F(Unzip, EntriesLandAtTheirPaths) {
    const std::string large(300'000, 'x');
    ASSERT_TRUE(unzip(zipOf({{"empty/", "", S_IFDIR}, {"res/data/a.json", large}, {"b..txt", ""}}), target));
    EXPECT_EQ(Files::readFile(target + "res/data/a.json"), large);
    EXPECT_EQ(Files::readFile(target + "b..txt"), "");
    EXPECT_TRUE(Files::isFolder(target + "empty"));
}

TEST_F(Unzip, AHostileOrDamagedArchiveWritesNothingAnywhere) {
    // Comes before the bad entry in most of the archives, so unpacking that wrote entries as it
    // checked them would leave this file behind.
    const ZipEntry fine{"fine.txt", "the first entry is fine"};
    const std::string whole = zipOf({fine, {"last.txt", "stored"}});
    std::string flipped = whole;
    // The name has 8 letters, so 10 bytes from its start is past its end. Names and length stay as
    // they were.
    flipped[whole.find("last.txt") + 10] ^= 1;
    // Both headers of the entry claim 10 bytes in place of 900.
    std::string understated = zipOf({{"bomb", std::string(900, 'x')}});
    // The uncompressed size is at offset 22 of the local header and 24 of the central one, low
    // byte first. Two bytes suffice, as 900 leaves the upper two at zero. The explicit length of 2
    // is needed because the text contains a null byte.
    understated.replace(22, 2, "\x0a\x00", 2).replace(understated.find("PK\x01\x02") + 24, 2, "\x0a\x00", 2);

    const std::map<std::string, std::string> archives{
        {"parent", zipOf({fine, {"../escaped", "x"}})},
        {"parent further in", zipOf({fine, {"a/../../escaped", "x"}})},
        {"backslash", zipOf({fine, {"..\\escaped", "x"}})},
        {"absolute", zipOf({fine, {root.path() + "escaped", "x"}})},
        {"link", zipOf({fine, {"door", root.path(), S_IFLNK}, {"door/escaped", "x"}})},
        {"file in the way of a folder", zipOf({fine, {"fine.txt/below", "x"}})},
        {"too large", zipOf({{"a", std::string(600, 'x')}, {"b", std::string(600, 'x')}})},
        {"too many", zipOf({{"a"}, {"b"}, {"c"}, {"d"}})},
        {"larger than it says", understated},
        {"flipped bit", flipped},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"no bytes", ""},
    };
    for (const auto& [what, archive] : archives) {
        // Two entries of 600 bytes fit singly but make 1200 together, and four entries exceed
        // three. The understated entry holds 900 bytes, within the limit, so it has to fail for
        // its false size.
        EXPECT_FALSE(unzip(archive, target, {.bytes = 1000, .entries = 3})) << what;
        EXPECT_TRUE(std::filesystem::is_empty(root.path())) << what;
    }
}

TEST_F(Unzip, AFullDiskOrAStopLeavesNoHalfFolder) {
    const std::string archive = zipOf({{"a.txt", "text"}});
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(unzip(archive, target, {}, stop.get_token()));

    // The temporary FullDisk lives until the end of the full expression, so the disk is full
    // during unzip() and usable again for the checks.
    const bool unpacked = (FullDisk(), unzip(archive, target));
    EXPECT_FALSE(unpacked);
    EXPECT_FALSE(Files::isFolder(target));
}

TEST_F(Unzip, AFolderThatExistsIsLeftAlone) {
    const std::string kept = root.write("target/kept.txt", "kept");
    EXPECT_FALSE(unzip(zipOf({{"kept.txt", "replaced"}}), target));
    EXPECT_EQ(Files::readFile(kept), "kept");
}

}  // namespace
