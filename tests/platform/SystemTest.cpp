/*
 * Starts the whole system on temporary folders and checks which folders it refuses, which one it
 * picks by itself, and that one data folder serves one running copy at a time. A refusal is a
 * StartError whose text names the folder and what to do about it.
 */
#include <gmock/gmock.h>

#include "platform/Errors.h"
#include "platform/System.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

SystemOptions optionsFor(const std::string& package, const std::string& data) {
    return {.packagePath = package, .writablePath = data, .audio = Audio::Output::Silent};
}

auto refusesWith(const std::string& folder, const std::string& advice) {
    return ThrowsMessage<StartError>(AllOf(HasSubstr(folder), HasSubstr(advice), Not(HasSubstr("\n"))));
}

TEST(System, ABadFolderGetsOneLineThatSaysWhatToDo) {
    const TempFolder folder;
    // A path below a regular file, where no folder can be created.
    const std::string underAFile = folder.write("file", "") + "/data";
    EXPECT_THAT([&] { System(optionsFor(folder.path(), folder.path())); },
                refusesWith(folder.path(), "--package"));
    // Not even root can write to /proc.
    for (const std::string& data : {underAFile, std::string("/proc")}) {
        EXPECT_THAT([&] { System(optionsFor("", data)); }, refusesWith(data, "--data-dir"));
    }
}

TEST(System, ASecondCopyIsRefusedUntilTheFirstHasEnded) {
    const TempFolder data;
    const SystemOptions options = optionsFor("", data.path());
    {
        System first(options);
        EXPECT_THAT([&] { System{options}; }, refusesWith(data.path(), "already running"));
        // Goes through the global accessor after the second start has failed, so that failure must
        // leave the first system in place. The value is not committed here; ending the first
        // system has to save it.
        System::get().store().set("paid", true);
    }
    EXPECT_EQ(System(options).store().get("paid"), Store::Value(true));
}

TEST(System, TheGameIsSavedInTheUsersDataFolder) {
    const TempFolder home;
    const ScopedVariable homeVariable("HOME", home.path().c_str());
    // A null value stands for an unset variable, which sends the lookup to .local/share under
    // HOME. The system is a temporary, so it has ended before the next call starts another.
    const auto dataFolderWith = [](const char* dataHome) {
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        return System(optionsFor("", "")).files().writablePath();
    };
    EXPECT_EQ(dataFolderWith(nullptr), home.path() + ".local/share/quembry/");
    EXPECT_EQ(dataFolderWith((home.path() + "data").c_str()), home.path() + "data/quembry/");
}

}  // namespace
}  // namespace platform
