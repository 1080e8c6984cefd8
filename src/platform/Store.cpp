/*
 * Keeps typed values in memory and writes the changed ones to a SQLite table in batches. The
 * constructor loads the whole table into values, and get() reads only from there. set() changes
 * values and notes the key in unwritten, and commit() writes those keys in one transaction.
 * unwritten is emptied only after COMMIT has succeeded, so a failed batch is tried again whole.
 * The destructor makes the last attempt.
 */
#include "platform/Store.h"

#include <limits>
#include <map>
#include <set>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/Database.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

// SQLite keeps each value's type, but has no boolean: a flag tells one from an integer.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value, is_boolean INTEGER NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value, is_boolean FROM entries";
constexpr const char* kReplace = "REPLACE INTO entries (key, value, is_boolean) VALUES (?, ?, ?)";

// The order of the columns in both statements above. Result columns count from 0 but parameters
// from 1, so Binder adds 1: Content is column 1 of a row and parameter 2.
enum Column { Key, Content, IsBoolean };

std::string readText(sqlite3_stmt* row, Column column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    // The length comes from SQLite, so zero bytes inside a text survive. An empty text may give a
    // null pointer.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value readValue(sqlite3_stmt* row) {
    // The flag is looked at first, because a stored boolean has the type of an integer.
    if (sqlite3_column_int(row, IsBoolean) != 0) return sqlite3_column_int(row, Content) != 0;
    switch (sqlite3_column_type(row, Content)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(row, Content));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, Content);
        // SQLite turns a NaN into NULL when it is bound, so this gives back what was saved.
        case SQLITE_NULL:
            return std::numeric_limits<double>::quiet_NaN();
        default:
            return readText(row, Content);
    }
}

// Binds one column of the row that is being written.
struct Binder {
    sqlite3_stmt* row;
    Column column;

    // std::visit picks the overload by the type held. The value column declares no type, so SQLite
    // keeps an integer an integer and a double a double.
    void operator()(bool flag) const { sqlite3_bind_int(row, column + 1, flag ? 1 : 0); }
    void operator()(std::int64_t number) const { sqlite3_bind_int64(row, column + 1, number); }
    void operator()(double number) const { sqlite3_bind_double(row, column + 1, number); }
    void operator()(const std::string& text) const {
        // SQLITE_STATIC means that the text is not copied: it must stay unchanged until the row
        // has been stepped.
        sqlite3_bind_text64(row, column + 1, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

// The log goes too: left behind, it would be taken for the new store's.
bool setAsideWithLog(const std::string& path) {
    // The database itself goes last, so when its log cannot be moved it keeps its name. Files that
    // do not exist are passed over.
    for (const std::string& file : {path + "-wal", path + "-shm", path}) {
        if (::access(file.c_str(), F_OK) == 0 && !Files::setAside(file)) return false;
    }
    return true;
}

}  // namespace

struct Store::Impl {
    std::optional<Database> database;
    std::map<std::string, Value, std::less<>> values;
    // Keys whose value in memory is newer than the one on disk. Each is in values too, which
    // writeUnwritten() relies on.
    std::set<std::string> unwritten;
    bool failing = false;

    void load(const std::string& path) {
        // An earlier attempt may have read some rows before it met the damage.
        values.clear();
        database.emplace(path);
        database->run(kCreateTable);
        const Database::Statement rows = database->prepare(kSelectAll);
        while (database->step(rows)) values[readText(rows.get(), Key)] = readValue(rows.get());
        database->tidyUpOnClose();
    }

    void loadOrBeginAnew(const std::string& path) {
        try {
            load(path);
        } catch (const Database::Error& error) {
            // The database is closed before its files are renamed. An error that is not damage,
            // such as a full disk, is passed on and leaves the files where they are.
            database.reset();
            if (!error.isDamage() || !setAsideWithLog(path)) throw;
            load(path);
        }
    }

    void writeUnwritten() {
        const Database::Statement replace = database->prepare(kReplace);
        // Takes the write lock at once, so a conflict shows before any row is written.
        database->run("BEGIN IMMEDIATE");
        for (const std::string& key : unwritten) {
            const Value& value = values.at(key);
            Binder{replace.get(), Key}(key);
            std::visit(Binder{replace.get(), Content}, value);
            // The integer 5 is written as 5 with flag 0, and true as 1 with flag 1.
            Binder{replace.get(), IsBoolean}(std::holds_alternative<bool>(value));
            database->step(replace);
        }
        database->run("COMMIT");
        unwritten.clear();
    }
};

Store::Store(const std::string& path) : impl_(std::make_unique<Impl>()) {
    try {
        impl_->loadOrBeginAnew(path);
    } catch (const Database::Error& error) {
        throw StartError(fmt::format(
            "Cannot open the saved game {} ({}): free some disk space, or check that it can be written.",
            path, error.what()));
    }
}

Store::~Store() {
    // A failed commit() leaves unwritten as it was, so its size is the number of keys lost.
    if (!commit()) log("The last {} saves could not be written and are lost", impl_->unwritten.size());
}

std::optional<Store::Value> Store::get(std::string_view key) const {
    const auto entry = impl_->values.find(key);
    if (entry == impl_->values.end()) return std::nullopt;
    return entry->second;
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, isNew] = impl_->values.try_emplace(std::string(key));
    // A new entry begins as the boolean false, so without isNew a first set(key, false) would look
    // unchanged and never be written. The type counts as well: the integer 1 and the double 1.0
    // differ.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    impl_->unwritten.insert(entry->first);
}

bool Store::commitAndSync() {
    impl_->database->waitForDisk(true);
    const bool written = commit();
    // Reached after a failed write too, since commit() answers a database error with false instead
    // of throwing it.
    impl_->database->waitForDisk(false);
    return written;
}

bool Store::commit() {
    if (impl_->unwritten.empty()) return true;
    try {
        impl_->writeUnwritten();
    } catch (const Database::Error& error) {
        // Ends the open transaction, or the next try could not begin one.
        impl_->database->rollBack();
        // Only the first failure in a row is logged: three failed commits and then a good one give
        // two lines.
        if (!std::exchange(impl_->failing, true)) {
            log("Cannot save the game ({}); it will be tried again", error.what());
        }
        return false;
    }
    if (std::exchange(impl_->failing, false)) log("The game is saved again");
    return true;
}

}  // namespace platform
