/*
 * Parses a line of JSON, runs the command named in its "do" field and serialises the reply.
 * perform is tried first; when it returns false, query either answers with data or throws for an
 * unknown name. Helpers signal bad input by throwing, and answer turns that into a failure reply.
 * Success and failure both end in finish, which adds the outcome, the driver's faults and whether
 * the game has ended.
 */
#include "driver/Protocol.h"

#include <cmath>
#include <map>

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include "engine/widget/Widget.h"
#include "platform/Errors.h"

namespace driver {
namespace {

using engine::Node;
using nlohmann::json;

// Keeps the clock's nanoseconds from overflowing.
constexpr double kMostSeconds = 1e9;

double secondsOf(const json& command) {
    const auto seconds = command.at("seconds").get<double>();
    // Both ends are allowed: 0 passes, and so does 1e9, which is 1e18 nanoseconds and still fits a
    // signed 64-bit count.
    if (seconds < 0 || seconds > kMostSeconds) throw DriverError("\"seconds\" is out of range");
    return seconds;
}

engine::Vec2 pointOf(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35. Dividing as a double keeps
// float noise out of the printed number.
double rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

std::string kindOf(const Node& node) {
    // typeid on a reference gives the node's dynamic type. __cxa_demangle allocates its result
    // with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = name.get();
    // app::WordCard becomes WordCard. Without a colon rfind gives npos, which wraps to 0 when 1 is
    // added, so the full name is kept.
    return full.substr(full.rfind(':') + 1);
}

// Climbs to the root, so a Whole shield on any ancestor covers the node too.
bool isShielded(const Node& node) {
    return node.shield() == Node::Shield::Whole || (node.parent() != nullptr && isShielded(*node.parent()));
}

json treeOf(const Node& node) {
    const engine::Rect box = node.worldBox();
    json tree{{"name", node.name()},
              {"kind", kindOf(node)},
              {"tag", node.tag()},
              {"visible", node.isShown()},
              {"at", {rounded(box.center().x), rounded(box.center().y)}},
              {"box", {rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
              {"children", json::array()}};

    engine::NodeFacts facts;
    // A widget that takes no touches is reported as untouchable, while a plain node that takes
    // none has the fact left unset, and so no key in the tree unless describe sets it.
    if (node.takesTouches() || dynamic_cast<const engine::Widget*>(&node) != nullptr) {
        facts.touchable = node.takesTouches();
    }
    // Runs after the default above, so a node can put its own answer in place of it.
    node.describe(facts);
    // The node's own claim is not enough: a hidden or shielded node is reported as false.
    if (facts.touchable) tree["touchable"] = *facts.touchable && node.isShown() && !isShielded(node);
    if (facts.text) tree["text"] = *facts.text;
    if (facts.frame) tree["frame"] = *facts.frame;
    if (facts.percent) tree["percent"] = rounded(*facts.percent);
    // Written by name, so an entry called like a key set above replaces that key's value.
    for (const auto& [name, value] : facts.more) tree[name] = value;

    for (const Node* child : node.children()) tree["children"].push_back(treeOf(*child));
    return tree;
}

json jsonOf(const platform::NativeArg& arg) {
    return std::visit(
        []<class T>(const T& value) -> json {
            // A callback has no value to show, so it takes a fixed text; if constexpr keeps its
            // type away from the conversion to JSON below.
            if constexpr (std::is_same_v<T, platform::NativeCallback>) {
                return "<callback>";
            } else {
                return value;
            }
        },
        arg);
}

// Android's arguments are a list, and those of iOS a table.
json callsOf(Driver& driver) {
    const bool listed = driver.game().system().target() == platform::Target::Android;
    json calls = json::array();
    for (const phone::Call& call : driver.takeCalls()) {
        json args = listed ? json::array() : json::object();
        // Indexing a JSON array at its own size appends, so the list keeps the order of the
        // arguments and drops their names. In the table a repeated name keeps the last value.
        for (const auto& [name, value] : call.args) (listed ? args[args.size()] : args[name]) = jsonOf(value);
        calls.push_back({{"class", call.className}, {"method", call.method}, {"args", args}});
    }
    return calls;
}

json storedValue(Driver& driver, const std::string& key) {
    const auto value = driver.store().get(key);
    // A key that is not stored gives a JSON null and no error.
    return value ? std::visit([](const auto& typed) { return json(typed); }, *value) : json();
}

platform::Store::Value valueToStore(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // A number written as 1.0 parses as floating point and is refused below, whole or not.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) return value.get<std::string>();
    throw DriverError("\"value\" must be an integer, a boolean or a text");
}

template <class Choice>
Choice choose(const json& name, const std::map<std::string, Choice>& choices) {
    const auto found = choices.find(name.get<std::string>());
    if (found == choices.end()) throw DriverError("the phone has no behaviour " + name.dump());
    return found->second;
}

// Works on a copy, which perform assigns only on return, so a command with one bad field leaves
// all the phone's switches as they were.
phone::Switches changed(phone::Switches switches, const json& command) {
    using Video = phone::Switches::Video;
    using Store = phone::Switches::Store;
    if (command.contains("video")) {
        switches.video = choose<Video>(
            command["video"],
            {{"watched", Video::Watched}, {"abandoned", Video::Abandoned}, {"none", Video::None}});
    }
    if (command.contains("store")) {
        switches.store = choose<Store>(command["store"], {{"sells", Store::Sells},
                                                          {"cancels", Store::Cancels},
                                                          {"fails", Store::Fails},
                                                          {"silent", Store::Silent},
                                                          {"forges", Store::Forges},
                                                          {"down", Store::Down}});
    }
    // The current setting is the default, so a field left out changes nothing, while one of the
    // wrong type throws.
    switches.interstitial = command.value("interstitial", switches.interstitial);
    switches.banner = command.value("banner", switches.banner);
    switches.login = command.value("login", switches.login);
    switches.attribution = command.value("attribution", switches.attribution);
    switches.broken = command.value("broken", switches.broken);
    return switches;
}

// The commands that change something and have nothing to tell. False for any other.
bool perform(Driver& driver, const std::string& action, const json& command) {
    const auto text = [&](const char* field) { return command.at(field).get<std::string>(); };
    if (action == "start") {
        driver.start();
    } else if (action == "wait") {
        command.value("realtime", false) ? driver.waitRealtime(secondsOf(command))
                                         : driver.wait(secondsOf(command));
    } else if (action == "tap") {
        // When both are given, "node" wins over "at"; with neither, the missing "at" throws.
        command.contains("node") ? driver.tap(text("node")) : driver.tap(pointOf(command.at("at")));
    } else if (action == "drag") {
        driver.drag(pointOf(command.at("from")), pointOf(command.at("to")), secondsOf(command));
    } else if (action == "back") {
        driver.back();
    } else if (action == "text") {
        driver.type(text("text"));
    } else if (action == "away") {
        driver.away(secondsOf(command));
    } else if (action == "open") {
        driver.open(text("window"));
    } else if (action == "exhibit") {
        driver.exhibit(text("window"));
    } else if (action == "set") {
        driver.store().set(text("key"), valueToStore(command.at("value")));
        driver.store().commit();
    } else if (action == "phone") {
        driver.phone() = changed(driver.phone(), command);
    } else if (action == "shot") {
        driver.shot(text("file"));
    } else {
        return false;
    }
    return true;
}

json query(Driver& driver, const std::string& action, const json& command) {
    if (action == "windows") return {{"windows", driver.windows()}};
    if (action == "get") return {{"value", storedValue(driver, command.at("key").get<std::string>())}};
    if (action == "calls") return {{"calls", callsOf(driver)}};
    if (action == "sounds") return {{"sounds", driver.takeSounds()}};
    if (action == "urls") return {{"urls", driver.takeUrls()}};
    if (action == "tree") {
        const bool whole = !command.contains("node");
        return {{"tree", treeOf(whole ? driver.scene() : driver.node(command["node"].get<std::string>()))}};
    }
    if (action == "stats") {
        const Stats stats = driver.stats();
        return {{"nodes", stats.nodes},
                {"actions", stats.actions},
                {"jobs", stats.jobs},
                {"texture_bytes", stats.textureBytes},
                {"draw_calls", stats.drawCalls}};
    }
    throw DriverError("there is no command " + action);
}

std::string finish(Driver& driver, json reply, bool ok) {
    reply["ok"] = ok;
    reply["faults"] = driver.takeFaults();
    if (driver.game().hasEnded()) reply["exited"] = true;
    // The indent of -1 keeps the reply on one line, as the protocol needs. Invalid UTF-8 is
    // replaced, since throwing here would also break the failure reply.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string answer(Driver& driver, const std::string& line) {
    try {
        const json command = json::parse(line);
        const auto action = command.at("do").get<std::string>();
        return finish(
            driver, perform(driver, action, command) ? json::object() : query(driver, action, command), true);
    } catch (const platform::StartError&) {
        // Passed on to serve, which writes the failure reply itself and then ends the run.
        throw;
    } catch (const std::exception& error) {
        return failure(driver, error.what());
    }
}

std::string failure(Driver& driver, const std::string& error) {
    return finish(driver, {{"error", error}}, false);
}

}  // namespace driver
