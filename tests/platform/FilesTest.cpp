/*
 * Checks how files are looked up across a package folder and a data folder, and how they are
 * written. Search paths added later win over earlier ones unless they are placed at the back, and
 * a file missing from one folder is looked for in the next. Writes either replace the old content
 * or leave it as it was.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, APatchWinsFromTheNextRestartAndThePackageFillsTheGaps) {
    const TempFolder package, data;
    Files files(package.path(), data.path());
    const auto start = [&] {
        files.addSearchPath("res");
        files.addSearchPath(data.path() + "patch/res");
    };
    const std::string inRoot = package.write("table", "root");
    const std::string packaged = package.write("res/table", "packaged");
    package.write("res/other", "other");
    start();
    EXPECT_EQ(files.read("table"), "packaged");

    const std::string patched = data.write("patch/res/table", "patched");
    // The second start adds the same two paths again. findAll below still lists three files, so a
    // repeated path must not give repeated results.
    start();
    EXPECT_EQ(files.read("table"), "patched");
    EXPECT_EQ(files.read("other"), "other");
    EXPECT_THAT(files.findAll("table"), ElementsAre(patched, packaged, inRoot));

    // Takes effect without another start: the next read falls through to the packaged copy.
    EXPECT_TRUE(Files::remove(data.path() + "patch"));
    EXPECT_EQ(files.read("table"), "packaged");
}

TEST(Files, OnlyFilesAreFoundAndANewOneAtOnce) {
    const TempFolder package, data;
    Files files(package.path(), data.path());
    files.addSearchPath(data.path(), Files::Place::Back);
    package.write("res/table", "");
    // In turn a folder, an empty path and a file that is not written until below.
    for (const char* path : {"res", "", "record"}) EXPECT_FALSE(files.exists(path)) << path;

    const std::string record = data.write("record", "");
    EXPECT_EQ(files.find("record"), record);
    EXPECT_EQ(files.read(record), "");
}

TEST(Files, AWriteThatFailsLeavesTheOldFileWhole) {
    LogCapture log;
    const TempFolder folder;
    const std::string path = folder.path() + "record";
    ASSERT_TRUE(Files::write(path, "the old record"));
    {
        // The disk is full only within this block, so the write after it can succeed.
        const FullDisk full;
        EXPECT_FALSE(Files::write(path, "new"));
    }
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(path)));
    EXPECT_EQ(Files::readFile(path), "the old record");
    // One entry means that the failed write left no half-written file beside the record.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    EXPECT_TRUE(Files::write(path, "new"));
    EXPECT_EQ(Files::readFile(path), "new");
}

}  // namespace
}  // namespace platform
