// Reads the tables under data/ into typed records. A table in the hot-patch folder that is malformed is
// logged and the packaged one is used; a packaged one that is missing or malformed stops the start.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/rules/Reward.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"

namespace app {

// What is wrong with a table; the reader adds the file's name.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row. Each reader throws a TableError that names the row and the field.
class Row {
public:
    // Large enough for any table, and small enough that sums and products of two values cannot overflow.
    static constexpr int kLimit = 1'000'000'000;

    Row(const nlohmann::json& json, std::size_t number) : json_(&json), number_(number) {}

    bool has(const char* field) const;
    bool isNumeric(const char* field) const;
    // Numbers may also be written as text, the way spreadsheets export them.
    double number(const char* field) const;
    int integer(const char* field, int least = -kLimit, int most = kLimit) const;
    std::vector<int> integers(const char* field, int least = -kLimit, int most = kLimit) const;
    std::string text(const char* field) const;
    // Letters only, upper-cased.
    std::string word(const char* field) const;
    RewardList rewards(const char* field) const;
    Row object(const char* field) const;

    [[noreturn]] void fail(const char* field, const std::string& problem) const;

private:
    const nlohmann::json& at(const char* field) const;
    int toInteger(const char* field, const nlohmann::json& value, int least, int most) const;

    const nlohmann::json* json_;
    std::size_t number_;
};

using Rows = std::vector<Row>;

// Calls `use` with the rows of "data/<name>.json", and again with the next copy's if it throws a TableError.
// Throws platform::StartError when no copy is left.
void withTable(const std::string& name, const std::function<void(const Rows&)>& use);

// What `build` makes of the whole table.
template <class Build>
auto readTable(const std::string& name, Build build) {
    std::invoke_result_t<Build, const Rows&> result{};
    withTable(name, [&](const Rows& rows) { result = build(rows); });
    return result;
}

// One record a row, in file order.
template <class Parse>
auto parseRows(const Rows& rows, Parse parse) {
    std::vector<std::invoke_result_t<Parse, const Row&>> records;
    records.reserve(rows.size());
    for (const Row& row : rows) records.push_back(parse(row));
    return records;
}

template <class Parse>
auto readRows(const std::string& name, Parse parse) {
    return readTable(name, [&](const Rows& rows) { return parseRows(rows, parse); });
}

// Like readTable, but the file is read once until the next restart. One name goes with one `build`.
template <class Build>
auto SimpleJsonValue(const std::string& name, Build build) {
    using Result = std::invoke_result_t<Build, const Rows&>;
    return engine::Director::get().assets().cached<Result>(
        "data/" + name, [&] { return std::make_shared<const Result>(readTable(name, build)); });
}

}  // namespace app
