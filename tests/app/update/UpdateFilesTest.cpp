/*
 * Checks how versions are compared and how the parsers treat the server's files, without starting
 * a game. Input of the wrong shape must come back as an empty optional.
 */
#include <gtest/gtest.h>

#include "app/update/UpdateFiles.h"

namespace {

TEST(UpdateFiles, VersionsCompareByNumberPartByPart) {
    // Parts compare as numbers, so 1.10 is newer than 1.9; when all shared parts are equal, the
    // longer version is newer.
    const std::vector<std::pair<const char*, const char*>> olderAndNewer{
        {"1.2.9", "1.3"}, {"1.2", "1.2.0"}, {"1.9", "1.10"}, {"1.99.99", "2"}};
    for (const auto& [older, newer] : olderAndNewer) {
        EXPECT_EQ(app::compareVersionByStr(older, newer), -1) << older;
        EXPECT_EQ(app::compareVersionByStr(newer, older), 1) << older;
    }
    EXPECT_EQ(app::compareVersionByStr("1.02", "1.2"), 0);
    EXPECT_EQ(app::compareVersionByStr("", "1.2"), 0);
}

TEST(UpdateFiles, NothingButANumberFromTheServerCanReachAPath) {
    // The last digits-only value does not fit into 32 bits.
    for (const std::string patch : {R"("../../store")", "-1", "1.5", "99999999999", "null", "[1]"}) {
        EXPECT_EQ(app::parsePatchFile(R"({"patch": )" + patch + "}"), std::nullopt) << patch;
        EXPECT_FALSE(app::parseVersionCtrl(R"({"ios": {"version": "1", "patch": )" + patch + "}}", "ios"));
    }
    EXPECT_FALSE(app::parseVersionCtrl(R"({"ios": {"version": "../1", "patch": 1}})", "ios"));
}

TEST(UpdateFiles, AFileOfAnotherShapeIsRefusedWithoutACrash) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "<html>", "7", "{\"\xff\": 1}", deep}) {
        EXPECT_FALSE(app::parseVersionCtrl(text, "ios"));
        EXPECT_FALSE(app::parsePatchFile(text));
        EXPECT_FALSE(app::parseVideoList(text));
        // Either no list or an empty one is accepted here.
        EXPECT_TRUE(app::parseThemeList(text).value_or(std::vector<app::ThemeVersion>()).empty());
    }
}

}  // namespace
