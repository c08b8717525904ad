#pragma once
// Every finished scan kept: what each direct child of a folder measured, so that a later scan
// of the same folder can say what grew.
//
// One SQLite database, $XDG_DATA_HOME/clearloft/history.sqlite3, in WAL mode, each scan
// written in one transaction. A folder's scans are found only by its path together with its
// device and inode: another folder put in its place is a folder never scanned. The store
// keeps the last `scans_per_folder` scans of each folder and at most `total_bytes` in all,
// dropping the oldest first.
//
// Nothing another user planted is followed or believed: the folder and the files are opened
// without following links and must be this user's own, the folder writable by no one else, the
// files with one link and readable by their owner alone; anything else leaves the history
// unavailable, its file untouched. Every count, length and number read back is checked against
// the record it comes from, and a record that fails marks the database as damaged.
//
// No trouble with the database stops anything else: a store that cannot be used says why in
// problem() and does nothing. A damaged file is renamed aside with the date and time, never
// removed, and a new history begins beside it. A database written by a newer version of the
// program is left as it is.
//
// A Store is used by one thread at a time; several stores, in one process or in several, may
// use the same file.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/history/scan_comparison.h"
#include "core/scan/scan_report.h"
#include "core/scanner.h"

namespace history {

// False in a build without the store (CLEARLOFT_HISTORY off): nothing is kept or compared.
bool in_build();

struct Limits {
    std::size_t scans_per_folder = 20;
    std::uint64_t total_bytes = 200ull * 1024 * 1024; // of the database's pages in use
};

// How a scan was made, as far as it changes what the scan counts: scans made otherwise are not
// compared.
struct ScanSettings {
    bool one_file_system = false; // folders on other mounts were not entered
    bool operator==(const ScanSettings &) const = default;
};

// A scan kept, without its children.
struct StoredScan {
    std::int64_t id = 0;
    std::int64_t time = 0;         // seconds since 1970, UTC
    std::uint64_t min_size = 0;    // bytes
    std::uint64_t total = 0;       // bytes over every direct child
    std::uint64_t child_count = 0; // direct children measured
    ScanSettings settings;
    bool incomplete = false; // the scan met folders it could not read
    bool operator==(const StoredScan &) const = default;
};

// The schema this build writes; a database of a lower version is brought up to it. Scans kept
// before version 3 count as made without any setting, and complete.
inline constexpr int schema_version = 3;

// $XDG_DATA_HOME/clearloft/history.sqlite3, with ~/.local/share when XDG_DATA_HOME is unset
// or not absolute; empty when neither it nor HOME is usable.
std::string default_path();

class Store {
public:
    // Opens (and creates, with its folder) the database at `path`; nothing is read yet.
    explicit Store(std::string path = default_path(), Limits limits = {});
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    // Why the history cannot be used, in words for the user ("database is locked", ...);
    // empty while it can. Set by the call that met the trouble.
    const std::string &problem() const { return problem_; }

    // Keeps one scan of `folder` (its path, device and inode) with every direct child measured,
    // how it was made and whether it met folders it could not read, then drops the oldest
    // scans beyond the limits. Returns the scan's id, or 0 when it could not be kept
    // (problem() says why).
    std::int64_t add(const ScannedFolder &folder, std::int64_t time, std::uint64_t min_size,
                     const std::vector<MeasuredChild> &children, const ScanSettings &settings = {},
                     bool incomplete = false);

    // The scans kept of the very folder `folder` names (its path, device and inode as they are
    // now), newest first, whatever their settings.
    std::vector<StoredScan> scans_of(const ScannedFolder &folder);

    // The children a kept scan recorded, in the order measured; empty when none.
    std::vector<EarlierChild> children_of(std::int64_t scan);

    // The file a damaged database was renamed to by this store, if any.
    const std::string &kept_aside() const { return kept_aside_; }

private:
    struct Db;
    bool ready();
    bool fail(int code, std::string message = {});

    std::string path_;
    Limits limits_;
    std::unique_ptr<Db> db_;
    std::string problem_;
    std::string kept_aside_;
    bool opened_ = false;
};

} // namespace history

namespace history {

// What the history makes of one finished scan: the scans kept of its folder before it made with
// the same settings, newest first, and the children of the newest; the scan itself is kept
// after they are read.
struct Visit {
    std::vector<StoredScan> earlier;
    std::vector<EarlierChild> last_children;
    std::string problem; // the first trouble met, empty when none
};
Visit visit(Store &store, const ScannedFolder &folder, std::int64_t time, std::uint64_t min_size,
            const std::vector<MeasuredChild> &children, const ScanSettings &settings = {},
            bool incomplete = false);

// For tests: called with the database's path once its folder is opened and checked, before
// the database is opened, where another user could swap what the path names.
inline std::atomic<void (*)(const std::string &database)> folder_checked_hook{nullptr};

} // namespace history
