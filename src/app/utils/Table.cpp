/*
 * Reads JSON tables and hands their rows to a callback that checks fields as it reads them.
 * `withTable` goes through the copies of a file in the order `findAll` gives, and `useFile` parses
 * one and runs `use` on its rows. A getter that meets a bad value throws a `TableError` through
 * `fail`, which sends `withTable` on to the next copy. So `use` may run more than once and must
 * cope with starting over.
 */
#include "app/utils/Table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/rules/WordTrie.h"
#include "app/utils/string_util.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/System.h"

namespace app {
namespace {

using nlohmann::json;

std::optional<double> toNumber(const json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "1.5" passes, "12px" and "" do not. `from_chars` also
    // accepts "inf" and "nan", which the last check drops.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

void useFile(const std::string& path, const std::function<void(const Rows&)>& use) {
    // An unreadable file becomes "", which parses to a discarded value and fails the array check.
    const json table = json::parse(platform::System::get().files().read(path).value_or(""), nullptr, false);
    if (!table.is_array()) throw TableError("it is not a JSON array");
    Rows rows;
    for (const json& row : table) rows.emplace_back(row, rows.size() + 1);
    use(rows);
}

}  // namespace

bool Row::has(const char* field) const {
    // Also false when the row is no object, so `at` then reports the field as missing.
    return json_->contains(field);
}

bool Row::isNumeric(const char* field) const {
    return has(field) && toNumber(at(field));
}

double Row::number(const char* field) const {
    const auto number = toNumber(at(field));
    if (!number || std::abs(*number) > kLimit) fail(field, "must be a number");
    return *number;
}

int Row::integer(const char* field, int least, int most) const {
    return toInteger(field, at(field), least, most);
}

std::vector<int> Row::integers(const char* field, int least, int most) const {
    if (!at(field).is_array()) fail(field, "must be a list");
    std::vector<int> numbers;
    for (const json& entry : at(field)) numbers.push_back(toInteger(field, entry, least, most));
    return numbers;
}

std::string Row::text(const char* field) const {
    if (!at(field).is_string()) fail(field, "must be a text");
    return at(field).get<std::string>();
}

std::string Row::word(const char* field) const {
    const std::string given = text(field);
    std::string_view rest = given;
    // The word that `takeWord` reads has to equal the whole text, so anything left over after it
    // fails.
    if (given.empty() || rules::takeWord(rest) != given) fail(field, "must be a word");
    return string_util::upper(given);
}

RewardList Row::rewards(const char* field) const {
    const json& list = at(field);
    const auto isPair = [](const json& entry) { return entry.is_array() && entry.size() == 2; };
    // Checked for the whole list first, because `entry[0]` and `entry[1]` below need a pair.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), isPair)) {
        fail(field, "must be a list of [item id, count]");
    }
    RewardList rewards;
    for (const json& entry : list) {
        // Ids start at 1 but a count may be 0: [3, 0] passes and [0, 3] fails.
        rewards.push_back({toInteger(field, entry[0], 1, kLimit), toInteger(field, entry[1], 0, kLimit)});
    }
    return rewards;
}

Row Row::object(const char* field) const {
    if (!at(field).is_object()) fail(field, "must be an object");
    // Keeps the outer row's number, so an error inside the nested object still names its row.
    return {at(field), number_};
}

void Row::fail(const char* field, const std::string& problem) const {
    throw TableError(fmt::format("row {}, field \"{}\" {}", number_, field, problem));
}

const json& Row::at(const char* field) const {
    if (!has(field)) fail(field, "is missing");
    return json_->at(field);
}

int Row::toInteger(const char* field, const json& value, int least, int most) const {
    const auto number = toNumber(value);
    // 2.0 and "2" pass, 2.5 fails. The range checks have to come before the cast, which is
    // undefined for a double that does not fit an int.
    if (!number || *number != std::floor(*number)) fail(field, "must be a whole number");
    if (*number < least) fail(field, fmt::format("must be at least {}", least));
    if (*number > most) fail(field, fmt::format("must be at most {}", most));
    return static_cast<int>(*number);
}

void withTable(const std::string& name, const std::function<void(const Rows&)>& use) {
    const std::string file = "data/" + name + ".json";
    // Stands if no copy is found; otherwise the last copy's problem replaces it.
    std::string problem = file + " is missing";
    for (const std::string& path : platform::System::get().files().findAll(file)) {
        try {
            useFile(path, use);
            return;
        } catch (const TableError& error) {
            problem = fmt::format("{}: {}", path, error.what());
            platform::log("[ERROR] {}", problem);
        }
    }
    throw platform::StartError(problem + ". Install the game again.");
}

}  // namespace app
