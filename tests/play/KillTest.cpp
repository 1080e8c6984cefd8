// The game is played in a process of its own and sent SIGKILL, again and again on the same saves. After each
// kill a copy of them is started and checked, so the next victim meets them just as the last one left them,
// and may be killed while it recovers. QUEMBRY_KILLS and QUEMBRY_SEED give a longer or another run.
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Global.h"
#include "app/manager/DataManager.h"
#include "app/module/UserStrategy/UserStrategy.h"
#include "app/module/shop/ShopManager.h"
#include "app/rules/Random.h"
#include "support/game/OnlineTest.h"
#include "support/game/PatchServer.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Counts = std::map<std::string, int>;
// By item id.
using Holdings = std::map<int, std::int64_t>;

constexpr int kCoin = 30101;
constexpr int kHint = 30201;
constexpr int kFirstLevel = 31;
constexpr std::int64_t kFirstCoins = 1000;
// A stretch in which a kill could do harm, and the kind of change to the disk that falls in it.
struct Stretch {
    // The name under which run() counts the kills that landed here.
    std::string_view name;
    // Must be spelled like the kinds that the victim reports, since aimAt() hands it over as the
    // change to be killed at.
    std::string_view change;
};
constexpr Stretch kInPayingCommit{"inside the commit that pays", "write store.db-wal with coins"};

// A variable that is set but holds no number makes std::stoi throw, so the test fails and does not
// fall back.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : fallback;
}

// See tests/victim/main.cpp.
struct Aim {
    // The victim strikes at occurrence number nth of this kind of change. Left empty, with nth at
    // 0, it lets the victim finish its job.
    std::string change;
    int nth = 0;
    std::string how = "before";
    // Slept by the test between the victim's signal and the SIGKILL, so the kill can land while
    // the game runs on.
    std::chrono::microseconds delay{};
};

// What a victim said before it died.
struct Life {
    Counts changes;
    std::int64_t coinsShown = 0;
    // None when its job was done before the moment came.
    std::optional<std::int64_t> coinsInMemory;
    // False when the victim exited by itself or died of another signal, which means that the game
    // failed and not the kill.
    bool wasKilled = false;
};

// Starts the victim with its output on a pipe and reads that line by line until the pipe closes. A
// line "now" with the coins in memory, or "end" when the job is done, is the cue to kill, so a
// healthy victim dies by SIGKILL either way. The command is taken by value because argv points
// into its strings.
Life runUntilKilled(std::vector<std::string> command, std::chrono::microseconds delay) {
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of the victim; the copy that dup2 makes as its standard
    // output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t victim = 0;
    const int error = posix_spawn(&victim, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the test held this end too, fgets would never see the end of the output, even with the
    // victim dead.
    close(ends[1]);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(fdopen(ends[0], "r"), fclose);
    // Checked only now, when `output` already owns the read end and closes it on the way out.
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);

    Life life;
    for (std::array<char, 256> buffer; fgets(buffer.data(), buffer.size(), output.get()) != nullptr;) {
        const std::string line(buffer.data(), std::strcspn(buffer.data(), "\n"));
        // "change write store.db-wal with coins" leaves "write store.db-wal with coins". Without a
        // space, npos + 1 wraps to 0 and the whole line stays, as for "end".
        const std::string rest = line.substr(line.find(' ') + 1);
        if (line.starts_with("change ")) ++life.changes[rest];
        if (line.starts_with("shown ")) life.coinsShown = std::stoll(rest);
        if (line.starts_with("now ")) life.coinsInMemory = std::stoll(rest);
        if (line.starts_with("now ") || line == "end") {
            std::this_thread::sleep_for(delay);
            kill(victim, SIGKILL);
        }
    }
    int status = 0;
    waitpid(victim, &status, 0);
    life.wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return life;
}

void replaceFolder(const TempFolder& target, const TempFolder& source) {
    // Removed first, since copying alone would leave files behind that the source no longer has.
    fs::remove_all(target.path());
    fs::copy(source.path(), target.path(), fs::copy_options::recursive);
}

class Kills : public OnlineTest {
protected:
    // What sets one test apart from the next; run() does the rest. The job is asked for once per
    // life, just before the victim starts, so it may prepare things such as a new patch. There
    // must be at least one stretch, because aimAt() takes a remainder by their number.
    struct Scenario {
        // Gives the next victim its job.
        std::function<std::string()> job;
        // Starts the game on what the kill left, and checks it.
        std::function<void()> check;
        // The run goes on until a kill has landed in each of these.
        std::vector<Stretch> stretches;
    };

    void seedPlayerWithoutSpins() {
        seedPlayer(kFirstLevel, kFirstCoins);
        // A collect time 10,000 days ahead keeps the wheel from paying, which would upset the sums
        // that the tests expect.
        store("LastWheelCollectTime", kStartTime + 10'000 * kDay);
    }

    // The victims go on from the saves as they are now.
    void handOverSaves() {
        // The game in this process is stopped first, so that it does not write to the folder
        // during the copy.
        kill();
        replaceFolder(victimsFolder_, folder);
    }

    void run(const Scenario& scenario) {
        handOverSaves();
        const auto wasHit = [this](const Stretch& each) { return landed_.contains(std::string(each.name)); };
        // With the default of 8, timed is 2: the first loop goes on to at least 6 kills, and
        // further while a stretch is unhit, and the second adds 2.
        const int wanted = fromEnvironment("QUEMBRY_KILLS", kKillsByDefault);
        // Kills by the clock cannot be replayed exactly, so they come last.
        const int timed = wanted / 4;
        // An ASSERT inside killOnce() leaves only that function, so HasFailure() is what ends both
        // loops.
        while (!HasFailure() &&
               (kills_ < wanted - timed || !std::ranges::all_of(scenario.stretches, wasHit))) {
            // Lives that finish their job are no kills, and a stretch may be missed many times. By
            // default the search gives up after 3 * 8 + 200 = 224 lives.
            ASSERT_LT(lives_, 3 * wanted + kSpareLives) << "landed only " << testing::PrintToString(landed_);
            killOnce(scenario, aimAt(scenario, random.between(0, 1) == 0 ? "before" : "halfway"));
        }
        for (const int end = kills_ + timed; !HasFailure() && kills_ < end;) {
            killOnce(scenario, aimAt(scenario, "running", random.between(0, kLongestDelayMicros)));
        }
        fmt::print("{} kills in {} lives\n", kills_, lives_);
        for (const auto& [stretch, times] : landed_) fmt::print("{:6} {}\n", times, stretch);
    }

    void landedIf(bool holds, const Stretch& stretch) {
        // A victim that finished its job was not caught in any stretch, whatever its files look
        // like.
        if (holds && struck) ++landed_[std::string(stretch.name)];
    }

    // Coins and the three items in one map, so that a single comparison shows anything lost or
    // paid twice.
    Holdings holdings() {
        Holdings held{{kCoin, coins()}};
        for (const int item : {kHint, 30301, 30401}) held[item] = storedInt(fmt::format("item_{}", item));
        return held;
    }

    json readJson(const std::string& file) const {
        return json::parse(platform::Files::readFile(file).value_or("{}"));
    }

    const int seed = fromEnvironment("QUEMBRY_SEED", 1);
    // Initialised from `seed`, so it has to be declared after it.
    app::rules::Random random{seed};
    // The clock of both the victim and the checking game. A check moves it on by a day to give the
    // next victim new work.
    std::int64_t today = kStartTime;
    std::vector<std::string> victimSettings;
    // Whether the last victim was killed before its job was done.
    bool struck = false;

private:
    static constexpr int kKillsByDefault = 8;
    static constexpr int kSpareLives = 200;
    static constexpr int kLongestDelayMicros = 20'000;

    // Every other kill is aimed at a stretch. For the rest, each kind of change seen so far is as likely as
    // any other, so the rare ones get their share. The first victim is left to finish, to show what kinds
    // there are.
    Aim aimAt(const Scenario& scenario, const std::string& how, int delayMicros = 0) {
        // No kinds are known before the first life has reported its changes, and the empty Aim
        // lets that life finish.
        if (changes_.empty()) return {};
        std::string change =
            std::next(changes_.begin(), std::ptrdiff_t(random.index(changes_.size())))->first;
        // lives_ is the number of lives so far. With three stretches, 2 picks index 1, 4 picks
        // index 2 and 6 picks index 0, so they take turns.
        if (lives_ % 2 == 0) change = scenario.stretches[lives_ / 2 % scenario.stretches.size()].change;
        // A stretch's change may not have been seen yet; then its first occurrence is the target.
        const int times = changes_.contains(change) ? changes_[change] : 1;
        return {change, random.between(1, times), how, std::chrono::microseconds(delayMicros)};
    }

    std::vector<std::string> commandFor(const std::string& job, const Aim& aim) const {
        // The victim's program lies beside this test's own. Job, change, nth and how go by
        // position, so their order has to match what the victim reads.
        std::vector<std::string> command{
            fs::read_symlink("/proc/self/exe").replace_filename("quembry-victim"),
            job,
            aim.change,
            std::to_string(aim.nth),
            aim.how,
            fmt::format("--platform={}", platform::targetName(options.platform)),
            "--data-dir=" + (fs::canonical(victimsFolder_.path()) / "").string(),
            fmt::format("--time={}", today)};
        for (const std::string& setting : victimSettings) command.push_back("--set=" + setting);
        return command;
    }

    // One life: play and kill a victim on its own folder, copy that folder to the one this process
    // uses, then check the copy. What the check repairs or earns stays in the copy, so the next
    // victim still starts from the raw remains unless the scenario hands the saves over.
    void killOnce(const Scenario& scenario, const Aim& aim) {
        SCOPED_TRACE(fmt::format("QUEMBRY_SEED={}, life {}, killed {} change {} of the kind \"{}\"", seed,
                                 ++lives_, aim.how, aim.nth, aim.change));
        const Life life = runUntilKilled(commandFor(scenario.job(), aim), aim.delay);
        ASSERT_TRUE(life.wasKilled) << "the game could not be played on";
        // The maximum is kept, since a life cut short shows fewer changes than the job can make,
        // and aimAt() picks nth up to this number.
        for (const auto& [change, times] : life.changes) changes_[change] = std::max(changes_[change], times);
        struck = life.coinsInMemory.has_value();
        if (struck) ++kills_;

        replaceFolder(folder, victimsFolder_);
        options.time = today;
        // More is allowed than was shown, because a payment may be stored before the screen tells
        // of it. Less would mean that coins were shown before they were stored.
        EXPECT_GE(coins(), life.coinsShown) << "coins that the player saw arrive are gone";
        // Fewer coins on disk than in memory means that the payment had not been committed.
        // Without a "now" line the comparison with the empty optional is false. This must come
        // before the check, which boots the game and may change the balance.
        landedIf(coins() < life.coinsInMemory && aim.change.starts_with("write store.db"), kInPayingCommit);
        scenario.check();
        EXPECT_EQ(timesLogged("damaged"), 0);
        // Stops the checking game before the next life replaces the folder under it.
        kill();
    }

    TempFolder victimsFolder_;
    // The most changes of each kind that one life has made.
    Counts changes_;
    // Hits by name of stretch; run() goes on until each one of the scenario has an entry.
    Counts landed_;
    int lives_ = 0;
    int kills_ = 0;
};

TEST_F(Kills, ALevelIsWonAndPaidOrNeither) {
    // Every level pays its own number, so that every win is one that could be lost or doubled.
    json chapters;
    // 200 chapters of five levels each, in which the reward of a level is its own number.
    for (int first = 1; first <= 1000; first += 5) {
        const json levels{first, first + 1, first + 2, first + 3, first + 4};
        chapters.push_back({{"chapter", chapters.size() + 1},
                            {"start_level", first},
                            {"end_level", levels.back()},
                            {"reward", levels},
                            {"reward_level", levels},
                            {"background_id", 1},
                            {"music_id", 1}});
    }
    patch("data/map_chapter.json", chapters.dump());
    seedPlayerWithoutSpins();

    const auto check = [&] {
        boot();
        const std::int64_t level = storedInt("level");
        // The sum of the levels from 31 to level - 1. At level 34 that is 3 * 64 / 2 = 96, or 31 +
        // 32 + 33, on top of the first 1000 coins.
        EXPECT_EQ(coins(), kFirstCoins + (level - kFirstLevel) * (kFirstLevel + level - 1) / 2) << level;
        // The chapters end at level 1000, so the player starts over at 31 in good time, and the
        // victims must be given these new saves.
        if (level < 990) return;
        seedPlayerWithoutSpins();
        store("game_cards", std::string());
        handOverSaves();
    };
    run({[] { return "levels"; }, check, {kInPayingCommit}});
}

TEST_F(Kills, AStageIsWonAndPaidOrNeither) {
    constexpr int kStages = 5;
    seedPlayerWithoutSpins();
    // What the player held before the first stage of the day; the rewards of that day are counted
    // from here.
    Holdings atDawn = holdings();

    const auto check = [&] {
        boot();
        Holdings owed = atDawn;
        const std::int64_t next = storedInt("challenge_level");
        // challenge_level is the next stage to play: at 3, stages 1 and 2 must be paid and nothing
        // more.
        for (int stage = 1; stage < next; ++stage) {
            for (const auto& item : app::Global.dataMgr->getDailyChallengeInfo(stage)->reward) {
                owed[item.id] += item.count;
            }
        }
        EXPECT_EQ(holdings(), owed) << "before stage " << next;
        // Once all five are won the day has no job left, so its rewards become the new base and
        // the clock moves on.
        if (next <= kStages) return;
        atDawn = owed;
        today += kDay;
    };
    run({[] { return "stages"; }, check, {kInPayingCommit}});
}

TEST_F(Kills, ASpinIsSpentAndPaidOrNeither) {
    // Wherever they stop, the wheels give 100 coins, a hint, and three times as much.
    json wheels = readJson(drive().game().system().files().packagePath() + "res/data/daily_wheel.json");
    const std::map<int, std::pair<int, int>> prizes{{1, {kCoin, 100}}, {2, {kHint, 1}}, {3, {1, 3}}};
    // Each segment of a wheel gets the same prize, so the sum owed does not hang on where the
    // wheel stops.
    for (json& segment : wheels) {
        const auto [id, count] = prizes.at(segment["wheel_id"].get<int>());
        segment.update({{"reward_id", id}, {"reward_num", count}});
    }
    patch("data/daily_wheel.json", wheels.dump());
    seedPlayer(kFirstLevel, kFirstCoins);
    Holdings owed = holdings();
    int day = 2;
    today += kDay;

    const auto check = [&] {
        boot();
        // False once the day's spin is spent, and then its whole prize must be there. Otherwise
        // nothing is owed yet and the next victim tries the same day again.
        if (!storedBool("WheelCollectRewardStatus")) {
            const int factor = day == 7 ? 3 : 1;
            owed[kCoin] += 100 * factor;
            // Day 1 pays 100 coins alone, days 2 to 6 add one hint, and day 7 pays 300 coins and 3
            // hints.
            owed[kHint] += day > 1 ? factor : 0;
            day = day % 7 + 1;
            today += kDay;
        }
        // The stored number may run on past 7, so 8 is compared as day 1.
        EXPECT_EQ((storedInt("WheelCollectDayNum") - 1) % 7 + 1, day);
        EXPECT_EQ(holdings(), owed);
    };
    run({[] { return "spin"; }, check, {kInPayingCommit}});
}

class StoreKills : public Kills, public testing::WithParamInterface<platform::Target> {
protected:
    json ledger() const {
        const std::string file = fmt::format("{}phone/{}-store.json", folder.path(), targetName(GetParam()));
        // Before the first purchase there is no file, which counts as nothing sold and nothing
        // open.
        return fs::exists(file) ? readJson(file) : json{{"sold", 0}, {"open", json::array()}};
    }
};

TEST_P(StoreKills, WhatTheStoreChargedIsCreditedExactlyOnce) {
    constexpr Stretch kNotCredited{"charged and not yet credited", "rename userstrategy.tmp with coins"};
    const std::string closing =
        fmt::format("rename phone/{}-store.json.tmp with coins", targetName(GetParam()));
    const Stretch notFinished{"credited and still open at the store", closing};
    options.platform = GetParam();
    seedPlayerWithoutSpins();
    int pack = 0;
    int sold = 0;
    std::int64_t owed = kFirstCoins;
    std::int64_t cents = 0;

    // Keeps its choice in `pack`, from which the check works out what a new sale has to bring.
    const auto job = [&] { return fmt::format("buy {}", pack = random.between(1, 6)); };
    const auto check = [&] {
        // Ledger and coins are read before the boot, which may credit and close what the kill left
        // open.
        const json atKill = ledger();
        const std::int64_t coinsAtKill = coins();
        boot();
        drive().wait(2);
        for (; sold < atKill["sold"]; ++sold) {
            owed += app::Global.shopMgr->getGoodInfo(pack)->gold;
            cents += app::Global.shopMgr->getGoodInfo(pack)->cent;
        }
        // Charged but short of coins is the first stretch; all coins there with the purchase still
        // open is the second. Telling them apart needs `owed` to include the new sale already.
        landedIf(coinsAtKill < owed, kNotCredited);
        landedIf(coinsAtKill == owed && !atKill["open"].empty(), notFinished);

        EXPECT_EQ(coins(), owed);
        EXPECT_EQ(storedInt("RechargeCent"), cents);
        EXPECT_EQ(app::UserStrategy::level() == app::UserStrategy::USER_PAY_ID, sold > 0);
        // Read afresh after the boot: a purchase left open could be credited a second time.
        EXPECT_EQ(ledger()["open"], json::array());
    };
    run({job, check, {kInPayingCommit, kNotCredited, notFinished}});
}

INSTANTIATE_TEST_SUITE_P(Kills, StoreKills, testing::Values(platform::Target::Android, platform::Target::Ios),
                         [](const auto& each) { return std::string(targetName(each.param)); });

// Every file tells which patch it belongs to, and a hint costs the patch's number.
std::map<std::string, std::string> filesOfPatch(int number) {
    json items;
    for (const int item : {kHint, 30301, 30401}) items.push_back({{"item_id", item}, {"item_price", number}});
    // The file named after the number betrays leftovers of another patch. The large one ends in
    // the number, so one that is cut short or stale differs from what is expected.
    return {{"res/data/item.json", items.dump()},
            {fmt::format("res/only-in-{}", number), "x"},
            {"res/art/large", std::string(100'000, 'x') + std::to_string(number)}};
}

TEST_F(Kills, APatchIsTheOldOneOrTheNewOneWhole) {
    constexpr Stretch kUnpacking{"with the new patch being unpacked", "write deploy/patches.new/*"};
    constexpr Stretch kSwapping{"between the two renames of the swap", "rename deploy/patches.new/"};
    constexpr Stretch kNotStored{"swapped in, its number not yet stored",
                                 "write store.db-wal with a patch number"};
    constexpr const char* kNumberKey = "local_small_version";
    PatchServer server;
    victimSettings = server.settings();
    seedPlayerWithoutSpins();
    int inForce = 0;

    const auto job = [&] {
        std::vector<ZipEntry> entries;
        for (const auto& [name, bytes] : filesOfPatch(inForce + 1)) entries.push_back({name, bytes});
        // Offers the number after the one in force, so a patch that did not get through is
        // published again for the next victim.
        server.publish(inForce + 1, zipOf(entries));
        return "update";
    };
    const auto check = [&] {
        const auto has = [&](const char* name) { return fs::exists(folder.path() + "deploy/" + name); };
        // These traces have to be looked at before the boot, which clears patches.new and
        // patches.old away.
        landedIf(has("patches") && has("patches.new"), kUnpacking);
        landedIf(!has("patches") && has("patches.old"), kSwapping);
        const std::int64_t storedAtKill = storedInt(kNumberKey);
        boot();
        const int number = static_cast<int>(storedInt(kNumberKey));
        // The store was behind at the kill and the boot caught up, so the patch had been swapped
        // in without its number.
        landedIf(storedAtKill < number, kNotStored);

        // With patch 3 in force, a struck victim may leave 3 or 4, but one that finished its job
        // must leave 4.
        EXPECT_THAT(number, testing::AnyOf(inForce + 1, struck ? inForce : inForce + 1));
        // The price in item.json is the patch's number, so this shows that the running game has
        // loaded the files of the patch it names.
        EXPECT_EQ(app::Global.dataMgr->getItemCoin(kHint), number);
        auto files = filesIn("deploy/patches");
        std::erase_if(files, [](const auto& file) { return !file.first.starts_with("res/"); });
        // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both maps on failure, large file
        // included.
        EXPECT_TRUE(files == filesOfPatch(number)) << "the folder does not hold patch " << number << " whole";
        EXPECT_FALSE(has("patches.new") || has("patches.old"));
        inForce = number;
    };
    run({job, check, {kUnpacking, kSwapping, kNotStored}});
}

}  // namespace
