#pragma once
// The history's one SQLite statement wrapper: a prepared statement that finalizes itself, its
// values bound and read back as the store and the migrations use them. Private to the history.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace history {

// SQLite keeps signed 64-bit integers; byte counts and inode numbers go through unchanged.
inline sqlite3_int64 as_sql(std::uint64_t value) { return static_cast<sqlite3_int64>(value); }
inline std::uint64_t from_sql(sqlite3_int64 value) { return static_cast<std::uint64_t>(value); }

class Statement {
public:
    Statement(sqlite3 *db, const char *sql)
    {
        code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    int prepared() const { return code_; }
    Statement &bind(int i, std::uint64_t value)
    {
        sqlite3_bind_int64(stmt_, i, as_sql(value));
        return *this;
    }
    Statement &bind_int(int i, sqlite3_int64 value)
    {
        sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    Statement &bind_blob(int i, const std::string &bytes)
    {
        // A zero-length blob bound from a null pointer would be NULL, which the schema refuses.
        sqlite3_bind_blob(stmt_, i, bytes.empty() ? "" : bytes.data(),
                          static_cast<int>(bytes.size()), SQLITE_STATIC);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return sqlite3_step(stmt_); }
    void reset() { sqlite3_reset(stmt_); }
    // Runs it to its end and makes it ready for new values.
    int run()
    {
        int code = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        return code == SQLITE_ROW ? SQLITE_DONE : code;
    }
    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    int type(int column) const { return sqlite3_column_type(stmt_, column); }
    // Valid until the next step.
    std::string_view bytes(int column) const
    {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt_, column));
        return data
            ? std::string_view(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
            : std::string_view();
    }
    std::string blob(int column) const
    {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt_, column));
        return data
            ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
            : std::string();
    }

private:
    sqlite3_stmt *stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

} // namespace history
