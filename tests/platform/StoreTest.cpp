/*
 * Puts a key-value store through clean closes, kills, full disks and damaged files, and reopens it
 * from the same path to see what survived. Saves are made in frames: a frame sets each of the
 * forty keys to the same text, so a mix of two frames shows that a commit was torn. Values set are
 * visible at once through get, reach the file with commit, and are also expected there after the
 * store is closed without one.
 */
#include <csignal>
#include <filesystem>
#include <map>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Store.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kKeys = 40;
constexpr std::size_t kPageSize = 4096;

// A frame's saves fill several pages of the file.
Store::Value valueOf(int frame) {
    // The frame number comes first so that frameIn can read it back. Forty values of at least 301
    // bytes make 12,040 bytes, close to three pages of 4096.
    return std::to_string(frame) + std::string(300, '.');
}

void saveFrame(Store& store, int frame) {
    for (int key = 0; key < kKeys; ++key) store.set(std::to_string(key), valueOf(frame));
}

// The frame that every key is of; -1 when one is missing or they differ.
int frameIn(const Store& store) {
    const auto first = store.get("0");
    for (int key = 0; key < kKeys; ++key) {
        if (!first || store.get(std::to_string(key)) != first) return -1;
    }
    // stoi stops at the first dot, so "12..." gives 12.
    return std::stoi(std::get<std::string>(*first));
}

class SavedGame : public testing::Test {
protected:
    // Makes no commit of its own; the callers rely on the closing store to write the frame.
    void saveAndClose(int frame) const {
        Store store(path_);
        saveFrame(store, frame);
    }

    // Saves frame after frame in another process, and kills that some time after it has committed the first.
    void playUntilKilled(int firstFrame, useconds_t delay) const {
        // The pipe carries no bytes. The child closes its write end after the first commit, and
        // the end of file this causes tells the parent that the frame is on disk.
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Store store(path_);
            for (int frame = firstFrame;; ++frame) {
                saveFrame(store, frame);
                // Leaves without running destructors, which in the child would include those of
                // the fixture copied by fork. The parent then sees a normal exit and fails the
                // check for a signal.
                if (!store.commit()) _exit(1);
                if (frame == firstFrame) close(committed[1]);
            }
        }
        // While the parent held its own copy of the write end, the read below would never see the
        // end of file.
        close(committed[1]);
        char nothing = 0;
        EXPECT_EQ(read(committed[0], &nothing, 1), 0);
        close(committed[0]);
        usleep(delay);
        kill(game, SIGKILL);
        int status = 0;
        // Waits until the process is gone, so that the caller reopens the file with no writer
        // left.
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }

    LogCapture log_;
    const TempFolder folder_;
    const std::string path_ = folder_.path() + "store.db";
};

TEST_F(SavedGame, EveryValueComesBackWithItsType) {
    // Chosen to be easy to confuse: true and 1, 1 and 1.0, "007" and 7, an empty string and no
    // value. Others hold a zero byte, a byte that is not UTF-8, or quotes that would break a query
    // built by pasting text.
    const std::map<std::string, Store::Value> values = {{"on", true},
                                                        {"off", false},
                                                        {"one", std::int64_t{1}},
                                                        {"large", -(std::int64_t{1} << 62)},
                                                        {"real", 1.0},
                                                        {"third", 1.0 / 3},
                                                        {"digits", "007"s},
                                                        {"empty", ""s},
                                                        {"", "a\0b\xff"s},
                                                        {"'; DROP TABLE entries; --", "'"s}};
    {
        Store store(path_);
        // The same key becomes an integer below, so an overwrite must replace the type along with
        // the value.
        store.set("one", true);
        ASSERT_TRUE(store.commit());
        for (const auto& [key, value] : values) store.set(key, value);
        EXPECT_EQ(store.get("digits"), values.at("digits"));
    }
    const Store store(path_);
    for (const auto& [key, value] : values) EXPECT_EQ(store.get(key), value) << key;
    EXPECT_EQ(store.get("never written"), std::nullopt);
}

TEST_F(SavedGame, AKillAtAnyMomentLeavesAWholeFrame) {
    int frame = 0;
    // Eighteen kills, from 0 to 11,900 microseconds after the first commit of each run.
    for (useconds_t delay = 0; delay < 12'000; delay += 700) {
        const int committed = frame + 1;
        playUntilKilled(committed, delay);
        frame = frameIn(Store(path_));
        // The child may have committed further frames before it died, so a later one is fine. An
        // earlier one means a lost commit, and -1 a torn one.
        ASSERT_GE(frame, committed) << "killed after " << delay << " microseconds";
    }
    EXPECT_THAT(log_.lines, ElementsAre());
}

TEST_F(SavedGame, AFrameThatChangesNothingDoesNotTouchTheDisk) {
    Store store(path_);
    saveFrame(store, 1);
    ASSERT_TRUE(store.commit());
    saveFrame(store, 1);
    // With no room to write, commit can succeed only if it finds nothing to write.
    const FullDisk full;
    EXPECT_TRUE(store.commit());
}

TEST_F(SavedGame, SavesThatMetAFullDiskAreReportedOnceAndWrittenLater) {
    Store store(path_);
    saveFrame(store, 1);
    ASSERT_TRUE(store.commit());
    saveFrame(store, 2);
    {
        const FullDisk full;
        for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store.commit());
    }
    EXPECT_THAT(log_.lines, ElementsAre(HasSubstr("Cannot save")));
    // The open store keeps the unsaved frame 2, while a second store on the same path reads frame
    // 1 from disk.
    EXPECT_EQ(frameIn(store), 2);
    EXPECT_EQ(frameIn(Store(path_)), 1);

    EXPECT_TRUE(store.commit());
    EXPECT_EQ(frameIn(Store(path_)), 2);
}

TEST_F(SavedGame, AFullDiskAtTheStartIsNotTakenForDamage) {
    saveAndClose(7);
    {
        const FullDisk full;
        EXPECT_THROW(Store{path_}, StartError);
    }
    EXPECT_EQ(frameIn(Store(path_)), 7);
}

TEST_F(SavedGame, ADamagedFileIsKeptAsItWasAndTheGameStartsAnew) {
    saveAndClose(1);
    const std::string sound = Files::readFile(path_).value();
    // Text that is no database, a file with its last page cut off, and one of the right length
    // whose last page is overwritten.
    const std::pair<std::string, std::string> damaged[] = {
        {".damaged", "not a database at all"},
        {".damaged-2", sound.substr(0, sound.size() - kPageSize)},
        {".damaged-3", sound.substr(0, sound.size() - kPageSize) + std::string(kPageSize, '\xff')},
    };
    for (const auto& [suffix, bytes] : damaged) {
        SCOPED_TRACE(suffix);
        folder_.write("store.db", bytes);
        EXPECT_EQ(Store(path_).get("0"), std::nullopt);
        saveAndClose(2);
        EXPECT_EQ(frameIn(Store(path_)), 2);
    }
    // Checked after the last round, so a later damaged file that replaced an earlier copy would
    // show.
    for (const auto& [suffix, bytes] : damaged)
        EXPECT_TRUE(Files::readFile(path_ + suffix) == bytes) << suffix;
}

TEST_F(SavedGame, TheLatestSavesOfADamagedFileAreSetAsideWithIt) {
    saveAndClose(1);
    std::string log;
    {
        Store store(path_);
        store.set("coin", std::int64_t{500});
        store.commit();
        // Read while the store is open, to catch the log as it stands beside the database before
        // closing can change it.
        log = Files::readFile(path_ + "-wal").value();
    }
    // Same length as before, but with no readable byte left, so the log has nothing sound to be
    // applied to.
    folder_.write("store.db", std::string(std::filesystem::file_size(path_), '\xff'));
    folder_.write("store.db-wal", log);

    EXPECT_EQ(Store(path_).get("coin"), std::nullopt);
    EXPECT_TRUE(Files::readFile(path_ + "-wal.damaged") == log);
}

}  // namespace
}  // namespace platform
