/*
 * Keeps finished scans in SQLite: a row for each folder, a row for each scan, and the scan's
 * children packed into one blob of that row. add(), scans_of() and children_of() clear the last
 * problem and go through ready(), which opens and migrates the database on first use. SQLite
 * errors there end in fail(), which words the problem or sets a damaged file aside for the next
 * call to start afresh. Unsigned numbers pass through as_sql and from_sql, and pack and unpack
 * must agree byte for byte.
 */
#include "core/history.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

namespace history {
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

// Version 2 keeps a scan's children packed in one blob of the scan's row, with its total and
// their number beside it: a million rows cost seconds to write, one blob of a million records a
// fraction of one. Each record: the name's length, the name's bytes, the kind (one byte), then
// size, size on disk, device and inode, every number as an unsigned LEB128 varint. The device
// is written XOR the folder's, so that the usual one, the folder's own, takes one byte.
constexpr const char *schema_2_columns = R"(
ALTER TABLE scan ADD COLUMN total INTEGER NOT NULL DEFAULT 0;
ALTER TABLE scan ADD COLUMN child_count INTEGER NOT NULL DEFAULT 0;
ALTER TABLE scan ADD COLUMN children BLOB NOT NULL DEFAULT X'';
CREATE INDEX scan_of_folder ON scan(folder, time);
)";
// Raising schema_version stops the build here: ready() then needs a further migration step as
// well.
static_assert(schema_version == 2);

// Seven bits a byte, lowest first, the top bit set on all but the last: 300 becomes 0xac 0x02, 0
// takes one byte, and the largest value takes ten.
void put_number(std::string &out, std::uint64_t value)
{
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// Moves `at` past the bytes read, even on failure. False means the input ended, or ten bytes went
// by, before one without the top bit; a shift of 64 or more would be undefined.
bool get_number(const std::string &in, std::size_t &at, std::uint64_t &value)
{
    value = 0;
    for (int shift = 0; at < in.size() && shift < 64; shift += 7) {
        const auto byte = static_cast<unsigned char>(in[at++]);
        value |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// Appends one record in the order unpack reads it. A child `src` of 300 bytes, 4096 on disk, on
// the folder's device, with inode 1000 takes 1 + 3 + 1 + 2 + 2 + 1 + 2 = 12 bytes. `folder_device`
// must equal the device in the folder's row, with which children_of undoes the XOR.
void pack(std::string &out, std::uint64_t folder_device, const std::string &name, FileKind kind,
          std::uint64_t size, std::uint64_t on_disk, std::uint64_t device, std::uint64_t inode)
{
    put_number(out, name.size());
    out += name;
    // The enumerator's number is what lies on disk, so reordering FileKind would change what
    // stored scans mean.
    out += static_cast<char>(kind);
    put_number(out, size);
    put_number(out, on_disk);
    put_number(out, device ^ folder_device);
    put_number(out, inode);
}

// False when the blob ends inside a record, which then is not added.
bool unpack(const std::string &in, std::uint64_t folder_device, std::vector<EarlierChild> &children)
{
    std::size_t at = 0;
    while (at < in.size()) {
        EarlierChild child;
        std::uint64_t length = 0;
        // `at` never exceeds in.size(), so the subtraction cannot wrap, as `at + length` could
        // with a huge length.
        if (!get_number(in, at, length) || length > in.size() - at)
            return false;
        child.name.assign(in, at, length);
        at += length;
        if (at >= in.size())
            return false;
        child.kind = static_cast<FileKind>(in[at++]);
        if (!get_number(in, at, child.size) || !get_number(in, at, child.on_disk) ||
            !get_number(in, at, child.device) || !get_number(in, at, child.inode))
            return false;
        child.device ^= folder_device;
        children.push_back(std::move(child));
    }
    return true;
}

// SQLite keeps signed 64-bit integers; byte counts and inode numbers go through unchanged.
sqlite3_int64 as_sql(std::uint64_t value) { return static_cast<sqlite3_int64>(value); }
// Undoes as_sql: 2^64 - 1 is stored as -1 and comes back whole. Equality holds in SQL, but values
// from 2^63 up would sort as negative.
std::uint64_t from_sql(sqlite3_int64 value) { return static_cast<std::uint64_t>(value); }

// Owns one prepared statement and finalizes it at the end of its scope. If preparing fails, stmt_
// stays null: binding does nothing, and step() gives SQLITE_MISUSE, so a caller that skips
// prepared() still sees an error, though not the real one. Parameters count from 1, columns from
// 0.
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
    // SQLite keeps only the pointer, so `bytes` must stay alive and unchanged until the last step
    // that uses it. Paths are bound as blobs for storing and searching alike, because a blob never
    // equals text in SQLite.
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
    std::string blob(int column) const
    {
        // The pointer is good only until the next step or reset, hence the copy. SQLite gives null
        // for a zero-length blob.
        const auto *data = static_cast<const char *>(sqlite3_column_blob(stmt_, column));
        return data
            ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
            : std::string();
    }

private:
    sqlite3_stmt *stmt_ = nullptr;
    int code_ = SQLITE_OK;
};

// "2026-12-15-193610": when a damaged file was set aside, in local time.
std::string timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    return text;
}

// Makes the folders above `file`, the topmost missing one first: each level strips the last part
// and recurses until stat finds something or no parent is left. EEXIST is success, as another
// program may have made the folder in between.
int make_folders(const std::string &file)
{
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return 0;
    const std::string folder = file.substr(0, slash);
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (const int error = make_folders(folder))
        return error;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// ready() turns on extended codes, which keep the primary one in the low byte:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool is_busy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

bool is_damage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Packs every scan's child rows of a version 1 database into the scan's own row.
int pack_children_of_version_1(sqlite3 *db)
{
    Statement scans(db, "SELECT scan.id, device FROM scan JOIN folder ON folder.id = scan.folder");
    Statement rows(db,
                   "SELECT name, kind, size, on_disk, device, inode FROM child "
                   "WHERE scan = ? ORDER BY rowid");
    // Can be prepared only once ready() has added the version 2 columns.
    Statement update(db, "UPDATE scan SET children = ?, total = ?, child_count = ? WHERE id = ?");
    // Read out in full first, so that no query is walking scan while `update` changes it.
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
            pack(packed, device, rows.blob(0), static_cast<FileKind>(rows.integer(1)), size,
                 from_sql(rows.integer(3)), from_sql(rows.integer(4)), from_sql(rows.integer(5)));
            total += size;
            ++count;
        }
        // SQLite refuses new values on a statement that was stepped and not reset, so the next
        // scan's id could not be bound.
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

bool in_build() { return true; }

std::string default_path()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (data && data[0] == '/') {
        base = data;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || home[0] != '/')
            return {};
        base = std::string(home) + "/.local/share";
    }
    return base + "/clearloft/history.sqlite3";
}

struct Store::Db {
    sqlite3 *handle = nullptr;
    // close_v2 rather than close, because fail() can drop the Db while a caller's Statement is
    // still alive; the connection then lasts until that statement is finalized.
    ~Db() { sqlite3_close_v2(handle); }
};

Store::Store(std::string path, Limits limits) : path_(std::move(path)), limits_(limits) {}

Store::~Store() = default;

// Returns false in each case. The call that met a damaged file gets nothing from it; in visit(), a
// scans_of() that fails this way is followed by an add() that already writes to the new database.
bool Store::fail(int code, const char *what)
{
    if (is_damage(code)) {
        db_.reset();
        const std::string aside = path_ + ".damaged-" + timestamp();
        if (std::rename(path_.c_str(), aside.c_str()) != 0) {
            problem_ = "the history file is damaged and could not be set aside: " +
                std::generic_category().message(errno);
            opened_ = true; // not tried again: it would only fail again
            return false;
        }
        // Its journal belongs to it; a new database must not pick it up.
        for (const char *suffix : {"-wal", "-shm"})
            std::rename((path_ + suffix).c_str(), (aside + suffix).c_str());
        kept_aside_ = aside;
        problem_ =
            "the history file was damaged; it was kept as " + aside + " and a new history begins";
        opened_ = false; // the next call starts a new one
        return false;
    }
    problem_ = what ? what : (db_ ? sqlite3_errmsg(db_->handle) : sqlite3_errstr(code));
    if (is_busy(code))
        problem_ = "it is in use by another Clearloft";
    return false;
}

// Two members hold the state: opened_ false means to try on the next call, opened_ true with db_
// set means usable, and opened_ true with db_ null means given up for this Store's life. An early
// return must therefore leave db_ null.
bool Store::ready()
{
    if (opened_)
        return db_ != nullptr;
    opened_ = true;
    if (path_.empty()) {
        problem_ = "neither XDG_DATA_HOME nor HOME names a folder for it";
        return false;
    }
    if (const int error = make_folders(path_)) {
        problem_ = std::generic_category().message(error);
        return false;
    }
    // Local until the open succeeds: SQLite usually hands out a handle even on failure, and this
    // closes it while db_ stays null.
    auto db = std::make_unique<Db>();
    int code =
        sqlite3_open_v2(path_.c_str(), &db->handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        problem_ = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(code);
        return false;
    }
    db_ = std::move(db);
    sqlite3 *handle = db_->handle;
    // fail() comes first because it reads the message from db_. After this, `handle` must not be
    // used.
    const auto not_opened = [this](int failed) {
        fail(failed);
        db_.reset();
        if (is_busy(failed))
            opened_ = false; // in use: tried again next time
        return false;
    };
    sqlite3_busy_timeout(handle, 1000);
    sqlite3_extended_result_codes(handle, 1);
    // SQLite opens a write-protected file read-only instead of failing, so a successful open does
    // not prove that scans can be written.
    if (sqlite3_db_readonly(handle, "main") == 1) {
        db_.reset();
        problem_ = "the history file is read-only";
        return false;
    }
    int version = 0;
    {
        // The block finalizes the statement: left on its row, it would hold a read transaction
        // open, and the journal mode cannot change inside one.
        Statement read(handle, "PRAGMA user_version");
        if ((code = read.prepared()) != SQLITE_OK || (code = read.step()) != SQLITE_ROW)
            return not_opened(code);
        version = static_cast<int>(read.integer(0));
    }
    if (version > schema_version) {
        db_.reset();
        problem_ = "it was written by a newer version of Clearloft (schema " +
            std::to_string(version) + ")";
        return false;
    }
    const auto exec = [&](const char *sql) {
        code = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        return code == SQLITE_OK;
    };
    // Before any table exists, or it has no effect: lets pages freed by dropped scans go back.
    if (version == 0 && !exec("PRAGMA auto_vacuum = INCREMENTAL"))
        return not_opened(code);
    {
        Statement wal(handle, "PRAGMA journal_mode = WAL");
        if ((code = wal.prepared()) != SQLITE_OK || (code = wal.step()) != SQLITE_ROW)
            return not_opened(code);
    }
    // In WAL mode NORMAL skips the sync at each commit: a power cut may lose the latest scans but
    // does not corrupt the file.
    exec("PRAGMA synchronous = NORMAL");
    if (version < schema_version) {
        // IMMEDIATE takes the write lock before the version is read again. Of two programs
        // starting on an empty file, the second waits, finds version 2 and only commits.
        bool done = exec("BEGIN IMMEDIATE");
        if (done) {
            // Another Clearloft may have brought it up to date meanwhile.
            Statement read(handle, "PRAGMA user_version");
            read.step();
            version = static_cast<int>(read.integer(0));
        }
        if (done && version == 0)
            done = exec(schema_1), version = 1;
        if (done && version == 1) {
            done = exec(schema_2_columns);
            if (done)
                code = pack_children_of_version_1(handle), done = code == SQLITE_OK;
            if (done)
                done = exec("DROP TABLE child; PRAGMA user_version = 2");
            version = 2;
        }
        // The tables, the packed rows and user_version change in one transaction, so an
        // interrupted migration leaves the database at its earlier version.
        if (done)
            done = exec("COMMIT");
        if (!done) {
            const int failed = code;
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return not_opened(failed);
        }
    }
    return true;
}

// One transaction covers the folder's row, the new scan and the dropping of old ones, so other
// readers see all of it or none. A folder whose identity is not that of a folder is not stored,
// and the database is not even opened for it.
std::int64_t Store::add(const ScannedFolder &folder, std::int64_t time, std::uint64_t min_size,
                        const std::vector<MeasuredChild> &children)
{
    problem_.clear();
    if (folder.identity.kind != FileKind::folder || !ready())
        return 0;
    sqlite3 *handle = db_->handle;
    int code = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return fail(code), 0;
    const auto give_up = [&](int failed) {
        // The result is ignored: after some errors, such as a full disk, SQLite may have rolled
        // back already.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(failed);
        return std::int64_t(0);
    };

    std::int64_t folder_id = 0;
    {
        Statement insert(handle,
                         "INSERT OR IGNORE INTO folder(path, device, inode) VALUES(?, ?, ?)");
        insert.bind_blob(1, folder.path)
            .bind(2, folder.identity.device)
            .bind(3, folder.identity.inode);
        if ((code = insert.prepared()) != SQLITE_OK || (code = insert.run()) != SQLITE_DONE)
            return give_up(code);
        // Looked up rather than taken from last_insert_rowid, which an ignored insert leaves
        // unchanged when the folder is already known.
        Statement find(handle, "SELECT id FROM folder WHERE path = ? AND device = ? AND inode = ?");
        find.bind_blob(1, folder.path)
            .bind(2, folder.identity.device)
            .bind(3, folder.identity.inode);
        if ((code = find.step()) != SQLITE_ROW)
            return give_up(code);
        folder_id = find.integer(0);
    }
    std::uint64_t total = 0;
    std::string packed;
    packed.reserve(children.size() * 32);
    for (const MeasuredChild &child : children) {
        total += child.size;
        pack(packed, folder.identity.device, child.name, child.identity.kind, child.size,
             child.disk.allocated, child.identity.device, child.identity.inode);
    }
    std::int64_t scan_id = 0;
    {
        Statement insert(handle,
                         "INSERT INTO scan(folder, time, min_size, total, child_count, "
                         "children) VALUES(?, ?, ?, ?, ?, ?)");
        insert.bind_int(1, folder_id)
            .bind_int(2, time)
            .bind(3, min_size)
            .bind(4, total)
            .bind(5, children.size())
            .bind_blob(6, packed);
        if ((code = insert.prepared()) != SQLITE_OK || (code = insert.run()) != SQLITE_DONE)
            return give_up(code);
        scan_id = sqlite3_last_insert_rowid(handle);
    }

    // The oldest go first: this folder's beyond its count, then any beyond the size.
    const auto drop = [&](sqlite3_int64 id) {
        Statement scan(handle, "DELETE FROM scan WHERE id = ?");
        scan.bind_int(1, id);
        return scan.run();
    };
    {
        std::vector<sqlite3_int64> old;
        // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. With 20 scans allowed,
        // the 20 newest are skipped and the rest listed, then deleted once the query has ended.
        Statement find(handle,
                       "SELECT id FROM scan WHERE folder = ? "
                       "ORDER BY time DESC, id DESC LIMIT -1 OFFSET ?");
        find.bind_int(1, folder_id).bind(2, limits_.scans_per_folder);
        while ((code = find.step()) == SQLITE_ROW)
            old.push_back(find.integer(0));
        if (code != SQLITE_DONE)
            return give_up(code);
        for (const sqlite3_int64 id : old)
            if ((code = drop(id)) != SQLITE_DONE)
                return give_up(code);
    }
    for (;;) {
        // Counts pages in use, since a delete only moves pages to the free list: 60,000 pages of
        // 4096 bytes with 10,000 free make 204,800,000 bytes, under the default 209,715,200. Each
        // further round deletes one scan, of whichever folder has the oldest, so the loop ends.
        Statement pages(handle,
                        "SELECT (page_count - freelist_count) * page_size "
                        "FROM pragma_page_count, pragma_freelist_count, pragma_page_size");
        if ((code = pages.step()) != SQLITE_ROW)
            return give_up(code);
        if (from_sql(pages.integer(0)) <= limits_.total_bytes)
            break;
        Statement oldest(handle, "SELECT id FROM scan WHERE id != ? ORDER BY time, id LIMIT 1");
        oldest.bind_int(1, scan_id);
        if ((code = oldest.step()) != SQLITE_ROW)
            break; // this scan alone is larger: it is kept all the same
        if ((code = drop(oldest.integer(0))) != SQLITE_DONE)
            return give_up(code);
    }
    // Runs after the drops, which may have left folders without scans. sqlite3_exec stops at the
    // first error, so a failed DELETE never reaches COMMIT and everything is rolled back.
    code =
        sqlite3_exec(handle, "DELETE FROM folder WHERE id NOT IN (SELECT folder FROM scan); COMMIT",
                     nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return give_up(code);
    // Outside the transaction and unchecked: the scan is already kept, and a failure only leaves
    // the file larger.
    sqlite3_exec(handle, "PRAGMA incremental_vacuum", nullptr, nullptr, nullptr);
    return scan_id;
}

std::vector<StoredScan> Store::scans_of(const ScannedFolder &folder)
{
    problem_.clear();
    std::vector<StoredScan> scans;
    if (folder.identity.kind != FileKind::folder || !ready())
        return scans;
    Statement find(db_->handle,
                   "SELECT scan.id, time, min_size, total, child_count FROM scan "
                   "JOIN folder ON folder.id = scan.folder "
                   "WHERE path = ? AND device = ? AND inode = ? ORDER BY time DESC, scan.id DESC");
    find.bind_blob(1, folder.path).bind(2, folder.identity.device).bind(3, folder.identity.inode);
    int code = find.prepared();
    while (code == SQLITE_OK && (code = find.step()) == SQLITE_ROW) {
        scans.push_back({find.integer(0), find.integer(1), from_sql(find.integer(2)),
                         from_sql(find.integer(3)), from_sql(find.integer(4))});
        code = SQLITE_OK;
    }
    // A list cut short by an error is not handed out as if it were complete.
    if (code != SQLITE_DONE) {
        fail(code);
        scans.clear();
    }
    return scans;
}

// Joins the folder's row for its device, which unpack needs to restore each child's own. An id
// that is not kept gives an empty list and no problem.
std::vector<EarlierChild> Store::children_of(std::int64_t scan)
{
    problem_.clear();
    std::vector<EarlierChild> children;
    if (!ready())
        return children;
    Statement find(db_->handle,
                   "SELECT children, child_count, device FROM scan "
                   "JOIN folder ON folder.id = scan.folder WHERE scan.id = ?");
    find.bind_int(1, scan);
    int code = find.prepared();
    if (code == SQLITE_OK && (code = find.step()) == SQLITE_ROW) {
        children.reserve(static_cast<std::size_t>(find.integer(1)));
        if (!unpack(find.blob(0), from_sql(find.integer(2)), children)) {
            // Only this scan is given up: the database itself read well, so fail() is not called
            // and the file stays in place.
            problem_ = "a scan in the history is damaged";
            children.clear();
        }
        return children;
    }
    if (code != SQLITE_DONE)
        fail(code);
    return children;
}

} // namespace history
