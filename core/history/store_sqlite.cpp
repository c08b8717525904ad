// The history's store: opening the database through its checked folder, keeping a scan and
// dropping the oldest beyond the limits, reading the scans and children kept, and what a damaged,
// full, busy or refused database makes of each call.
#include "core/history/history.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/system/data_home.h"
#include "core/history/files.h"
#include "core/history/record.h"
#include "core/history/schema.h"
#include "core/history/statement.h"

namespace history {
namespace {

// Beyond the year 9999 no date can be shown: such a time is damage.
constexpr std::int64_t latest_time = 253402300799;

// "2026-12-15-193610": when a damaged file was set aside, in local time.
std::string timestamp()
{
    // localtime_r fills a tm of this call's own, where localtime would share one between threads.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
    return text;
}

// Extended codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool is_busy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

bool is_damage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

} // namespace

bool in_build() { return true; }

// A relative HOME counts as none. An empty result is not an error here: ready() turns an empty
// path into a problem to show.
std::string default_path()
{
    const char *home = std::getenv("HOME");
    const std::string base = clearloft::data_home(
        home && home[0] == '/' ? std::optional<std::string_view>(home) : std::nullopt);
    if (base.empty())
        return {};
    return base + "/clearloft/history.sqlite3";
}

// One open connection together with the folder its file calls go through. The folder is held here
// so that it is still there when the destructor closes the database.
struct Store::Db {
    std::shared_ptr<files::Folder> folder;
    sqlite3 *handle = nullptr;
    ~Db()
    {
        // Its last write and the journal's removal go through the folder as every other call.
        const files::Folder::Use use(folder);
        // The v2 close accepts a connection with statements still alive, as when ready() gives up
        // inside a statement's block; the connection then ends with the last of them. A null
        // handle is ignored.
        sqlite3_close_v2(handle);
    }
};

// Opens nothing: the first call that needs the database does so through ready(), which also checks
// the result of install() that is passed over here.
Store::Store(std::string path, Limits limits) : path_(std::move(path)), limits_(limits)
{
    // Here, where a store is made, rather than on the thread that first uses it, while others
    // may be running SQLite.
    files::install();
}

Store::~Store() = default;

// Turns an error code into problem_ and returns false on every path, so callers can return its
// result. A refusal by the folder is looked for first, then damage, and only then the plainer
// errors. The first two close the database, so a handle taken from db_ earlier must not be used
// after this call.
bool Store::fail(int code, std::string message)
{
    // A copy of the pointer, because db_.reset() below would otherwise take the folder away while
    // its name and rename are still needed.
    const std::shared_ptr<files::Folder> folder = db_ ? db_->folder : nullptr;
    if (folder) {
        // A file refused while SQLite opened it: the history is not used, the file not touched.
        if (std::string refused = folder->take_refusal(); !refused.empty()) {
            db_.reset();
            problem_ = std::move(refused);
            return false;
        }
    }
    if (is_damage(code) && folder) {
        db_.reset();
        const std::string stamp = ".damaged-" + timestamp();
        const std::string &name = folder->file_name();
        if (!folder->rename(name, name + stamp)) {
            problem_ = "the history file is damaged and could not be set aside: " +
                std::generic_category().message(errno);
            opened_ = true; // not tried again: it would only fail again
            return false;
        }
        // Its journal belongs to it; a new database must not pick it up.
        for (const char *suffix : {"-wal", "-shm"})
            folder->rename(name + suffix, name + stamp + suffix);
        kept_aside_ = path_ + stamp;
        problem_ = "the history file was damaged; it was kept as " + kept_aside_ +
            " and a new history begins";
        opened_ = false; // the next call starts a new one
        return false;
    }
    // A full disk can come as SQLITE_FULL or as an I/O error whose system errno is ENOSPC; both
    // get the same message.
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL ||
        (primary == SQLITE_IOERR && db_ && sqlite3_system_errno(db_->handle) == ENOSPC))
        problem_ = files::no_space;
    else if (is_busy(code))
        problem_ = "it is in use by another Clearloft";
    else if (!message.empty())
        problem_ = std::move(message);
    else
        problem_ = db_ ? sqlite3_errmsg(db_->handle) : sqlite3_errstr(code);
    return false;
}

// Opens the database on first use and afterwards only reports whether there is one. opened_ is set
// before the first attempt, so a lasting failure is not tried at every call. It is cleared again
// in two cases: a busy database, and a damaged one that was set aside.
bool Store::ready()
{
    if (opened_)
        return db_ != nullptr;
    opened_ = true;
    if (path_.empty()) {
        problem_ = "neither XDG_DATA_HOME nor HOME names a folder for it";
        return false;
    }
    if (!files::install()) {
        problem_ = "it could not be opened safely";
        return false;
    }
    auto folder = std::make_shared<files::Folder>();
    if (!folder->open(path_, problem_))
        return false;
    if (const auto hook = folder_checked_hook.load())
        hook(folder->database());
    // Asked before SQLite gets the path, so that a refused file is never opened by it.
    if (std::string refused = folder->refusal_of(folder->file_name()); !refused.empty()) {
        problem_ = std::move(refused);
        return false;
    }
    const files::Folder::Use use(folder);
    // Owned from the start, since sqlite3_open_v2 can leave a handle to close even when it fails.
    // Being declared after the Use, it is also destroyed before it on an early return.
    auto db = std::make_unique<Db>();
    db->folder = folder;
    // NOMUTEX leaves the connection without a lock of its own, so two threads must not use it at
    // once. EXRESCODE makes the open itself return extended codes, without which
    // SQLITE_CANTOPEN_SYMLINK could not be told from another SQLITE_CANTOPEN.
    int code = sqlite3_open_v2(folder->database().c_str(), &db->handle,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                                   SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_EXRESCODE,
                               "unix");
    // SQLITE_OK alone is not enough: if the folder does not confirm the opening, the connection is
    // given up as well.
    const bool through_folder = folder->take_database_opened();
    if (code != SQLITE_OK || !through_folder) {
        if (std::string refused = folder->take_refusal(); !refused.empty())
            problem_ = std::move(refused);
        else if (code == SQLITE_CANTOPEN_SYMLINK)
            problem_ = "its path holds a symbolic link";
        else if (db->handle && sqlite3_system_errno(db->handle) == ENOSPC)
            problem_ = files::no_space;
        else if (code != SQLITE_OK)
            problem_ = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(code);
        else
            problem_ = "it could not be opened safely";
        return false;
    }
    // Handed over before the first query, because fail() finds the handle and the folder through
    // db_.
    db_ = std::move(db);
    sqlite3 *handle = db_->handle;
    // fail() comes before the reset, as it may read the error from the open handle.
    const auto not_opened = [this](int failed, std::string message = {}) {
        fail(failed, std::move(message));
        db_.reset();
        if (is_busy(failed))
            opened_ = false; // in use: tried again next time
        return false;
    };
    // Waits up to a second for another connection's lock before a call returns SQLITE_BUSY.
    sqlite3_busy_timeout(handle, 1000);
    sqlite3_extended_result_codes(handle, 1);
    // SQLite falls back to reading alone when it may not write the file, even though READWRITE was
    // asked for.
    if (sqlite3_db_readonly(handle, "main") == 1) {
        db_.reset();
        problem_ = "the history file is read-only";
        return false;
    }
    // The first real read of the file, so one that is no database shows itself here and not at the
    // open. A new file reads as 0, SQLite's default.
    int version = 0;
    {
        // The block finalizes the statement, so that no read is still pending when the journal
        // mode changes below.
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
    // With a write-ahead log, this level syncs at checkpoints rather than at every commit: a power
    // cut may lose the latest scans but does not corrupt the file.
    exec("PRAGMA synchronous = NORMAL");
    if (version < schema_version) {
        std::string message;
        // The message comes from migrate() itself, because its rollback has since replaced the
        // error text the connection holds.
        if ((code = schema::migrate(handle, message)) != SQLITE_OK)
            return not_opened(code, std::move(message));
    }
    return true;
}

// Stores the scan, drops old ones and commits in a single transaction, so a failure on the way
// leaves the history as it was. Returns the new scan's id, or 0 when nothing was kept.
std::int64_t Store::add(const ScannedFolder &folder, std::int64_t time, std::uint64_t min_size,
                        const std::vector<MeasuredChild> &children, const ScanSettings &settings,
                        bool incomplete)
{
    problem_.clear();
    // The kind is tested first, so a target that is not a folder neither opens the database nor
    // sets a problem.
    if (folder.identity.kind != FileKind::folder || !ready())
        return 0;
    const files::Folder::Use use(db_->folder);
    sqlite3 *handle = db_->handle;
    // IMMEDIATE takes the write lock at once, so a busy database shows here, before any work and
    // with nothing to roll back.
    int code = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return fail(code), 0;
    const auto give_up = [&](int failed) {
        // The first error is the one to tell: a rollback after it (perhaps of a transaction
        // SQLite already ended) would put its own in its place.
        std::string message = sqlite3_errmsg(handle);
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        fail(failed, std::move(message));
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
        // Looked up rather than taken from sqlite3_last_insert_rowid, which an ignored insert
        // leaves at some earlier row.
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
    // An estimate only; longer records make the string grow.
    packed.reserve(children.size() * 32);
    for (const MeasuredChild &child : children) {
        // Must be the plain 64-bit sum of the sizes packed, since unpack refuses a blob whose
        // sizes add up to anything else.
        total += child.size;
        record::pack(packed, folder.identity.device, child.name, child.identity.kind,
                     child.incomplete, child.size, child.disk.allocated, child.identity.device,
                     child.identity.inode);
    }
    std::int64_t scan_id = 0;
    {
        Statement insert(handle,
                         "INSERT INTO scan(folder, time, min_size, total, child_count, children, "
                         "one_file_system, incomplete) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
        // The blob is bound without a copy, so packed must stay alive and unchanged until the
        // insert has run.
        insert.bind_int(1, folder_id)
            .bind_int(2, time)
            .bind(3, min_size)
            .bind(4, total)
            .bind(5, children.size())
            .bind_blob(6, packed)
            .bind_int(7, settings.one_file_system)
            .bind_int(8, incomplete);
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
        // LIMIT -1 means no limit, so the offset alone skips the newest scans and the rest come
        // back: with 3 allowed and 5 stored, the 2 oldest. Equal times are ordered by id.
        Statement find(handle,
                       "SELECT id FROM scan WHERE folder = ? "
                       "ORDER BY time DESC, id DESC LIMIT -1 OFFSET ?");
        find.bind_int(1, folder_id).bind(2, limits_.scans_per_folder);
        // The ids are gathered first, so that no row is deleted while this query still walks the
        // table.
        while ((code = find.step()) == SQLITE_ROW)
            old.push_back(find.integer(0));
        if (code != SQLITE_DONE)
            return give_up(code);
        for (const sqlite3_int64 id : old)
            if ((code = drop(id)) != SQLITE_DONE)
                return give_up(code);
    }
    for (;;) {
        // Counts pages in use, not the file's size: dropped scans only move their pages to the
        // free list, and the file would seem never to shrink in this loop. With 1000 pages of 4096
        // bytes, 200 of them free, it gives 3276800.
        Statement pages(handle,
                        "SELECT (page_count - freelist_count) * page_size "
                        "FROM pragma_page_count, pragma_freelist_count, pragma_page_size");
        if ((code = pages.step()) != SQLITE_ROW)
            return give_up(code);
        if (from_sql(pages.integer(0)) <= limits_.total_bytes)
            break;
        // Looks across every folder's scans, sparing only the one just added. One is dropped per
        // round and the size measured again.
        Statement oldest(handle, "SELECT id FROM scan WHERE id != ? ORDER BY time, id LIMIT 1");
        oldest.bind_int(1, scan_id);
        if ((code = oldest.step()) != SQLITE_ROW)
            break; // this scan alone is larger: it is kept all the same
        if ((code = drop(oldest.integer(0))) != SQLITE_DONE)
            return give_up(code);
    }
    // Runs after the drops, which may have left folders without a scan. If the DELETE fails,
    // sqlite3_exec stops before the COMMIT and the transaction can still be rolled back. NOT IN
    // relies on scan.folder never being NULL, since one NULL would keep it from matching any row.
    code =
        sqlite3_exec(handle, "DELETE FROM folder WHERE id NOT IN (SELECT folder FROM scan); COMMIT",
                     nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return give_up(code);
    // After the commit, so its result is ignored: the scan is already kept, and a failure only
    // leaves free pages in the file.
    sqlite3_exec(handle, "PRAGMA incremental_vacuum", nullptr, nullptr, nullptr);
    return scan_id;
}

// Lists the folder's scans, newest first. One damaged row discards the whole list and has the file
// set aside. An empty list with no problem set means that none is kept, or that the target is not
// a folder.
std::vector<StoredScan> Store::scans_of(const ScannedFolder &folder)
{
    problem_.clear();
    std::vector<StoredScan> scans;
    if (folder.identity.kind != FileKind::folder || !ready())
        return scans;
    const files::Folder::Use use(db_->folder);
    int code;
    bool damaged = false;
    {
        // The row's own path, device and inode are read back because the search may go through an
        // index that no longer agrees with the table. length(children) lets the count be checked
        // without fetching the records: 70 bytes can hold at most 10.
        Statement find(db_->handle,
                       "SELECT scan.id, time, min_size, total, child_count, one_file_system, "
                       "scan.incomplete, length(children), path, device, inode FROM scan "
                       "JOIN folder ON folder.id = scan.folder "
                       "WHERE path = ? AND device = ? AND inode = ? "
                       "ORDER BY time DESC, scan.id DESC");
        find.bind_blob(1, folder.path)
            .bind(2, folder.identity.device)
            .bind(3, folder.identity.inode);
        code = find.prepared();
        while (code == SQLITE_OK && (code = find.step()) == SQLITE_ROW) {
            // Set back so that the loop steps again; after the last row it holds SQLITE_DONE, or
            // else the error that ended it.
            code = SQLITE_OK;
            const sqlite3_int64 count = find.integer(4);
            const sqlite3_int64 flags[] = {find.integer(5), find.integer(6)};
            // A row of another folder, a count its blob cannot hold, a time no date shows or a
            // flag neither 0 nor 1 is damage.
            if (find.blob(8) != folder.path ||
                from_sql(find.integer(9)) != folder.identity.device ||
                from_sql(find.integer(10)) != folder.identity.inode || count < 0 ||
                !record::plausible_count(from_sql(count), from_sql(find.integer(7))) ||
                find.integer(1) < 0 || find.integer(1) > latest_time || flags[0] < 0 ||
                flags[0] > 1 || flags[1] < 0 || flags[1] > 1) {
                damaged = true;
                break;
            }
            StoredScan scan;
            scan.id = find.integer(0);
            scan.time = find.integer(1);
            scan.min_size = from_sql(find.integer(2));
            scan.total = from_sql(find.integer(3));
            scan.child_count = from_sql(count);
            scan.settings.one_file_system = flags[0] == 1;
            scan.incomplete = flags[1] == 1;
            scans.push_back(scan);
        }
    }
    // Outside the block, so the statement is finalized before fail() closes the database and
    // renames its file.
    if (damaged || code != SQLITE_DONE) {
        scans.clear();
        fail(damaged ? SQLITE_CORRUPT : code);
    }
    return scans;
}

// An id that is no longer stored gives an empty list and no problem, just like a scan without
// children.
std::vector<EarlierChild> Store::children_of(std::int64_t scan)
{
    problem_.clear();
    std::vector<EarlierChild> children;
    if (!ready())
        return children;
    const files::Folder::Use use(db_->folder);
    int code;
    bool damaged = false;
    {
        Statement find(db_->handle,
                       "SELECT children, child_count, total, device FROM scan "
                       "JOIN folder ON folder.id = scan.folder WHERE scan.id = ?");
        find.bind_int(1, scan);
        code = find.prepared();
        if (code == SQLITE_OK && (code = find.step()) == SQLITE_ROW) {
            // The id is a primary key, so there is no second row to step to, and stepping would
            // invalidate the bytes read below.
            code = SQLITE_DONE;
            const sqlite3_int64 count = find.integer(1);
            // SQLite columns can hold other types than declared, so the type is checked, and
            // before the value is read, as a conversion could change it. A negative count would
            // turn into a huge unsigned one.
            damaged = find.type(0) != SQLITE_BLOB || count < 0 ||
                !record::unpack(find.bytes(0), from_sql(find.integer(3)), from_sql(count),
                                from_sql(find.integer(2)), children);
        }
    }
    if (damaged || code != SQLITE_DONE) {
        children.clear();
        fail(damaged ? SQLITE_CORRUPT : code);
    }
    return children;
}

} // namespace history
