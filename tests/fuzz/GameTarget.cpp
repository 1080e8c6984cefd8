// Starts the whole game on a case and plays it. Every member of a case is optional:
//   "as"            the platform
//   "visit"         where to go; see Visits.h
//   "store"         stored values, over those of a player on level 35; null leaves a key out
//   "userstrategy"  the user-class file
//   "phone"         what native methods answer; see TamperedPhone.h
//   "purchase"      a purchase, which answers can quote as <purchase> and prove with <signature>
//   "server"        the download server's files by path; <server> is its address
//   "tables"        patched tables by name
#include <fmt/format.h>

#include "app/Global.h"
#include "app/rules/Picks.h"
#include "app/utils/userdata_util.h"
#include "fuzz/TamperedPhone.h"
#include "fuzz/Targets.h"
#include "fuzz/Visits.h"
#include "platform/Crypto.h"
#include "support/TempFolder.h"
#include "support/game/PatchServer.h"

namespace fuzz {
namespace {

using driver::Driver;

// Monday, 2 March 2026, noon in UTC.
constexpr std::int64_t kStartTime = 1'772'452'800;

void storeValues(platform::Store& store, const json& given) {
    json values{{"Last_login_day", 20260302},
                {"level", 35},
                {"coin", 1000},
                {"tutorial_item_30201", true},
                {"tutorial_item_30301", true},
                {"tutorial_item_30401", true},
                {"tutorial_challenge", true},
                {"tutorial_snake", true},
                {"challenge_time", kStartTime},
                {"LastWheelCollectTime", kStartTime}};
    if (given.is_object()) values.update(given);
    for (const auto& entry : values.items()) {
        const json& value = entry.value();
        if (value.is_boolean()) {
            store.set(entry.key(), value.get<bool>());
        } else if (value.is_number_integer()) {
            store.set(entry.key(), value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            store.set(entry.key(), value.get<double>());
        } else if (!value.is_null()) {
            store.set(entry.key(), bytesOf(value));
        }
    }
}

// Reading every word and level would take most of a run. This leaves the levels that can be reached, and for
// words, rows of one letter, which any keyboard can spell.
void patchInSmallTables(const TempFolder& folder, Driver& game) {
    static const json levels = json::parse(*game.game().system().files().read("res/data/map_level.json"));
    const int level = app::userdata_util::get_int_within("level", 1, static_cast<int>(levels.size()), 1);
    const auto first = levels.begin() + level - 1;
    const json reachable(first, first + std::min<std::ptrdiff_t>(3, levels.end() - first));
    folder.write("deploy/patches/res/data/map_level.json", reachable.dump());

    std::string words;
    for (const char letter : app::rules::kAlphabet) {
        for (std::size_t length = 1; length < 20; ++length) words += std::string(length, letter) + "\n";
    }
    folder.write("deploy/patches/res/data/dict.txt", words);
}

void patchInTables(const TempFolder& folder, const json& tables) {
    for (const auto& table : tables.items()) {
        if (table.key().find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string::npos) continue;
        folder.write(fmt::format("deploy/patches/res/data/{}.json", table.key()), bytesOf(table.value()));
    }
}

// The download server with patch 1 on it, and then the case's files.
class CaseServer {
public:
    explicit CaseServer(const json& files) {
        server_.publish(1, zipOf({{"res/patched", "1"}}));
        for (const auto& file : files.items()) {
            server_.serve(file.key(), bytesOf(file.value(), {{"<server>", server_.url()}}));
        }
    }

    std::vector<std::string> settings() const { return server_.settings(); }

private:
    // A file may name any other server. Those requests go to a closed port, and never leave the machine.
    static constexpr const char* kNowhere = "http://127.0.0.1:1";

    PatchServer server_;
    ScopedVariable direct_{"no_proxy", "127.0.0.1"};
    ScopedVariable plainProxy_{"http_proxy", kNowhere};
    ScopedVariable secureProxy_{"https_proxy", kNowhere};
};

// Making a key is slow, so they are made once.
struct StoreKeys {
    // Only the case's purchase is signed with the key that the game trusts.
    platform::RsaSigner trusted = platform::RsaSigner::generate();
    std::string standIn = platform::RsaSigner::generate().privateKey();
};

// A table may name a picture, a level or a length of word that is not there. The game says so and goes on.
bool isPublishersMistake(std::string_view fault) {
    return !fault.starts_with("GAME ERROR") || fault.starts_with("GAME ERROR: the tables lack") ||
           fault.starts_with("GAME ERROR: no word has");
}

void play(Driver& game, const json& given) {
    try {
        visit(game, bytesOf(member(given, "visit")));
    } catch (const driver::DriverError& error) {
        // A publisher can patch in a level that cannot be won, but not one that breaks the game.
        if (given.contains("tables")) return;
        throw std::runtime_error(fmt::format("{}; open are {}; faults: {}", error.what(),
                                             fmt::join(game.windows(), ", "),
                                             fmt::join(game.takeFaults(), ", ")));
    }
}

}  // namespace

void playCase(std::string_view input) {
    const json given = parseCase(input);
    if (!given.is_object()) return;
    static const StoreKeys keys;
    const ScopedVariable zone("TZ", "UTC");
    const TempFolder folder;
    std::optional<CaseServer> server;
    if (member(given, "server").is_object()) server.emplace(given["server"]);

    app::Options options{.dataDir = folder.path(), .time = kStartTime};
    options.platform = platform::parseTarget(bytesOf(member(given, "as"))).value_or(options.platform);
    if (server) options.settings = server->settings();
    options.settings.push_back("publicKey=" + keys.trusted.publicKey());
    folder.write("phone/store-key", keys.standIn);
    if (given.contains("userstrategy")) folder.write("userstrategy", bytesOf(given["userstrategy"]));

    // Before the game, which calls it until its very end.
    std::optional<TamperedPhone> phone;
    Driver game(options, [](std::string_view) {});
    storeValues(game.store(), member(given, "store"));
    patchInSmallTables(folder, game);
    if (member(given, "tables").is_object()) patchInTables(folder, given["tables"]);
    const platform::Lifetime delivering;
    if (game.game().phone() != nullptr && given.contains("phone")) {
        const std::string purchase = bytesOf(member(given, "purchase"));
        const std::string signature = platform::encodeBase64(keys.trusted.sign(purchase));
        phone.emplace(*game.game().phone(), given["phone"],
                      Marks{{"<purchase>", purchase}, {"<signature>", signature}});
        game.game().system().setNative(&*phone);
        game.game().director().scheduler().schedule(delivering, 0, [&phone](double) { phone->deliver(); });
    }

    const std::int64_t centsBefore = app::userdata_util::get_int("RechargeCent");
    game.start();
    play(game, given);

    for (const std::string& fault : game.takeFaults()) {
        require(given.contains("tables") && isPublishersMistake(fault), fault);
    }
    const bool maySell = options.platform != platform::Target::Android ||
                         given.dump().find("<signature>") != std::string::npos;
    require(maySell || app::userdata_util::get_int("RechargeCent") == centsBefore,
            "a purchase without the store's signature was credited");
}

}  // namespace fuzz
