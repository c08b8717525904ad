// The history's schema and its migrations: each version's tables, how the children of the first
// are packed into the second's rows, and the one transaction that brings a database up to date.
#include "core/history/schema.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/history/history.h"
#include "core/history/record.h"
#include "core/history/statement.h"

namespace history::schema {
namespace {

// The first schema. A new database is made in it and brought up through every migration, so
// the path a database of an earlier version takes is the one every database takes.
constexpr const char *schema_1 = R"(
CREATE TABLE folder(id INTEGER PRIMARY KEY, path BLOB NOT NULL, device INTEGER NOT NULL,
                    inode INTEGER NOT NULL, UNIQUE(path, device, inode));
CREATE TABLE scan(id INTEGER PRIMARY KEY, folder INTEGER NOT NULL REFERENCES folder(id),
                  time INTEGER NOT NULL, min_size INTEGER NOT NULL);
CREATE TABLE child(scan INTEGER NOT NULL REFERENCES scan(id), name BLOB NOT NULL,
                   kind INTEGER NOT NULL, size INTEGER NOT NULL, on_disk INTEGER NOT NULL,
                   device INTEGER NOT NULL, inode INTEGER NOT NULL);
CREATE INDEX child_of_scan ON child(scan);
PRAGMA user_version = 1;
)";

// Version 2 keeps a scan's children packed in one blob of the scan's row (record.h),
// with its total and their number beside it: a million rows cost seconds to write, one blob of
// a million records a fraction of one.
constexpr const char *schema_2_columns = R"(
ALTER TABLE scan ADD COLUMN total INTEGER NOT NULL DEFAULT 0;
ALTER TABLE scan ADD COLUMN child_count INTEGER NOT NULL DEFAULT 0;
ALTER TABLE scan ADD COLUMN children BLOB NOT NULL DEFAULT X'';
CREATE INDEX scan_of_folder ON scan(folder, time);
)";

// Version 3 keeps how each scan was made and whether it met folders it could not read; each
// child's record says the same of the child.
constexpr const char *schema_3_columns = R"(
ALTER TABLE scan ADD COLUMN one_file_system INTEGER NOT NULL DEFAULT 0;
ALTER TABLE scan ADD COLUMN incomplete INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 3;
)";
static_assert(schema_version == 3);

// Packs every scan's child rows of a version 1 database into the scan's own row.
int pack_children_of_version_1(sqlite3 *db)
{
    Statement scans(db, "SELECT scan.id, device FROM scan JOIN folder ON folder.id = scan.folder");
    Statement rows(db,
                   "SELECT name, kind, size, on_disk, device, inode FROM child "
                   "WHERE scan = ? ORDER BY rowid");
    Statement update(db, "UPDATE scan SET children = ?, total = ?, child_count = ? WHERE id = ?");
    std::vector<std::pair<sqlite3_int64, std::uint64_t>> ids;
    int code;
    while ((code = scans.step()) == SQLITE_ROW)
        ids.emplace_back(scans.integer(0), from_sql(scans.integer(1)));
    if (code != SQLITE_DONE)
        return code;
    for (const auto &[id, device] : ids) {
        std::string packed;
        std::uint64_t total = 0;
        std::uint64_t count = 0;
        rows.bind_int(1, id);
        while ((code = rows.step()) == SQLITE_ROW) {
            const std::uint64_t size = from_sql(rows.integer(2));
            record::pack(packed, device, rows.blob(0), static_cast<FileKind>(rows.integer(1)),
                         false, size, from_sql(rows.integer(3)), from_sql(rows.integer(4)),
                         from_sql(rows.integer(5)));
            total += size;
            ++count;
        }
        rows.reset();
        if (code != SQLITE_DONE)
            return code;
        update.bind_blob(1, packed).bind(2, total).bind(3, count).bind_int(4, id);
        if ((code = update.run()) != SQLITE_DONE)
            return code;
    }
    return SQLITE_OK;
}

} // namespace

int migrate(sqlite3 *db, std::string &message)
{
    int code = SQLITE_OK;
    const auto exec = [&](const char *sql) {
        code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        return code == SQLITE_OK;
    };
    bool done = exec("BEGIN IMMEDIATE");
    int version = 0;
    if (done) {
        // Another Clearloft may have brought it up to date meanwhile.
        Statement read(db, "PRAGMA user_version");
        read.step();
        version = static_cast<int>(read.integer(0));
    }
    if (done && version == 0)
        done = exec(schema_1), version = 1;
    if (done && version == 1) {
        done = exec(schema_2_columns);
        if (done)
            code = pack_children_of_version_1(db), done = code == SQLITE_OK;
        if (done)
            done = exec("DROP TABLE child; PRAGMA user_version = 2");
        version = 2;
    }
    if (done && version == 2)
        done = exec(schema_3_columns), version = 3;
    if (done)
        done = exec("COMMIT");
    if (done)
        return SQLITE_OK;
    // The first error is the one to tell: the rollback's own would hide it.
    const int failed = code;
    message = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
}

} // namespace history::schema
