// The little of SQLite that the store needs, with failures as exceptions.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class Database {
public:
    class Error : public std::runtime_error {
    public:
        Error(int code, const char* message) : std::runtime_error(message), code_(code) {}
        // The file's content is at fault, and not the disk that it is on.
        bool isDamage() const;

    private:
        int code_;
    };

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    // Opens or creates the file, in WAL mode, and checks it for damage.
    explicit Database(const std::string& path);

    Statement prepare(const char* sql);
    // True while there is another row. After the last the statement is ready to run again.
    bool step(const Statement& statement);
    void run(const char* sql);
    // Ends a transaction that a failure has left open.
    void rollBack();
    // Whether the commits from now on return only once the disk has them. At first they do not.
    void waitForDisk(bool wait);

    // Until this is called, closing leaves the files as they are, so that damaged ones can be kept whole.
    void tidyUpOnClose();

private:
    void check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform
