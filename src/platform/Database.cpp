#include "platform/Database.h"

#include <string_view>

#include <sqlite3.h>

namespace platform {

bool Database::Error::isDamage() const {
    // The SQL is fixed, so a plain error means that the file does not hold our table.
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(path.c_str(), &connection);
    connection_.reset(connection);
    check(opened);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A commit only appends to the log and does not wait for the disk. A checkpoint does wait, so
    // they are kept small.
    run("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 200");

    const Statement verdict = prepare("PRAGMA quick_check(1)");
    step(verdict);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(verdict.get(), 0));
    if (text && std::string_view(text) != "ok") throw Error(SQLITE_CORRUPT, text);
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Database::step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    // Resetting repeats the step's error, if it had one.
    check(sqlite3_reset(statement.get()));
    return false;
}

void Database::run(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() {
    // It fails, harmlessly, when SQLite has rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::waitForDisk(bool wait) {
    // It fails only inside a transaction, and none is left open.
    sqlite3_exec(connection_.get(), wait ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL",
                 nullptr, nullptr, nullptr);
}

void Database::tidyUpOnClose() {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::check(int code) const {
    if (code != SQLITE_OK) throw Error(code, sqlite3_errmsg(connection_.get()));
}

}  // namespace platform
