#pragma once
// What the walk fills while it measures, to become a TreeSummary once it has ended; private to
// the core.
//
// Folders get their record when the walk discovers them, from any thread: an index drawn from
// one atomic counter into a table of chunks that never move, so a record's place is stable
// while other threads add theirs. Everything kept per file lives in a Local, one per thread,
// so no lock is taken per file: the type totals, and the candidates for the largest files
// (each list a buffer that is cut to its length once it holds twice as many, after which only
// a file larger than the smallest kept may enter). finish() links the folders, merges the
// Locals and sorts.

#include "core/summary/tree_summary.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace summary {

// The device number as clearloft::examine gives it, from the one a stat gives.
std::uint64_t examined_device(std::uint64_t device);

// The folder records, in chunks that double in size and never move once made.
class FolderTable {
public:
    FolderTable() = default;
    ~FolderTable();
    FolderTable(const FolderTable &) = delete;
    FolderTable &operator=(const FolderTable &) = delete;

    // A new record, default-valued; any thread.
    FolderIndex add();
    std::size_t size() const { return count_.load(std::memory_order_acquire); }
    FolderRecord &operator[](FolderIndex index)
    {
        const Place place = place_of(index);
        return chunks_[place.chunk].load(std::memory_order_acquire)[place.offset];
    }
    const FolderRecord &operator[](FolderIndex index) const
    {
        const Place place = place_of(index);
        return chunks_[place.chunk].load(std::memory_order_acquire)[place.offset];
    }

private:
    static constexpr std::size_t first_chunk = 1024;
    static constexpr std::size_t chunk_count = 23; // first_chunk x (2^23 - 1) > UINT32_MAX
    struct Place {
        std::size_t chunk;
        std::size_t offset;
    };
    static Place place_of(FolderIndex index)
    {
        const std::size_t k = std::size_t(index) / first_chunk + 1;
        const std::size_t chunk = std::size_t(std::bit_width(k)) - 1;
        return {chunk, std::size_t(index) - first_chunk * ((std::size_t(1) << chunk) - 1)};
    }
    std::array<std::atomic<FolderRecord *>, chunk_count> chunks_{};
    // Apart from the chunks, which every thread reads.
    alignas(64) std::atomic<std::uint32_t> count_{0};
    std::mutex grow_;
};

// Names one after another in blocks that never move; a name never spans two blocks.
class NameArena {
public:
    // Where the name went: block << block_bits | offset within it.
    std::uint32_t add(std::string_view name);
    std::string_view at(std::uint32_t offset, std::size_t length) const
    {
        return {blocks_[offset >> block_bits].get() + (offset & (max_block - 1)), length};
    }

private:
    static constexpr unsigned block_bits = 20;
    static constexpr std::size_t max_block = std::size_t(1) << block_bits;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t block_size_ = 0;
    std::size_t used_ = 0;
};

// A file that may be among the largest of a list.
struct Candidate {
    std::uint64_t size = 0;
    std::uint64_t disk = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    FolderIndex folder = scanned_folder;
    std::uint32_t type = 0; // the builder's type number until finish()
    std::string name;
};

// The largest of what is offered, `keep` of them, in at most twice as much room.
class TopList {
public:
    explicit TopList(std::size_t keep) : keep_(keep) {}
    static constexpr std::size_t short_list = 100;
    void add(Candidate candidate)
    {
        // A long list gets its whole room at once: growing by halves would copy and free as
        // often, and large blocks come and go through the system. A short one grows, since
        // there may be a list for each of thousands of types of one file each.
        if (items_.capacity() == 0 && keep_ > short_list)
            items_.reserve(2 * keep_);
        items_.push_back(std::move(candidate));
        if (items_.size() >= 2 * keep_)
            cut();
    }
    // What a file must reach to be wanted: 0 until the list is full, then more than the
    // smallest kept (of equal sizes, the first met are kept).
    std::uint64_t threshold() const { return full_ ? floor_ + (floor_ < UINT64_MAX) : 0; }
    std::vector<Candidate> &items() { return items_; }

private:
    void cut();
    std::size_t keep_;
    std::vector<Candidate> items_;
    std::uint64_t floor_ = 0;
    bool full_ = false;
};

// A list that every thread offers to, under the builder's lock, and the threshold they read
// without it, so that a file too small for it costs one comparison.
struct SharedList {
    explicit SharedList(std::size_t keep) : list(keep) {}
    bool wants(std::uint64_t size) const
    {
        return size >= threshold.load(std::memory_order_relaxed);
    }
    TopList list;
    alignas(64) std::atomic<std::uint64_t> threshold{0};
};

struct TypeKey;

class Builder {
public:
    // The scanned folder becomes record 0: `name` is its own name, its identity as examined.
    Builder(std::string_view name, std::uint64_t device, std::uint64_t inode);
    ~Builder();
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    class Local;
    // State for one thread of the walk, kept until finish().
    Local &local();

    // A folder met beneath `parent` (device as a stat gives it): its new record's index.
    FolderIndex add_folder(Local &local, FolderIndex parent, std::string_view name,
                           std::uint16_t depth, std::uint64_t device, std::uint64_t inode);
    // The sums of a folder whose walk has ended, as they join its parent's.
    void set_sums(FolderIndex index, std::uint64_t size, std::uint64_t all_levels,
                  std::uint64_t disk)
    {
        FolderRecord &record = folders_[index];
        record.size = size;
        record.all_levels = all_levels;
        record.disk = disk;
    }
    // The folder, or one beneath it, could not be read whole. Any thread.
    void mark_incomplete(FolderIndex index) { set_flag(index, FolderRecord::incomplete); }
    void add_evidence(FolderIndex index, std::uint16_t bits)
    {
        std::atomic_ref<std::uint16_t>(folders_[index].evidence)
            .fetch_or(bits, std::memory_order_relaxed);
    }
    // Whether this is the first name met of a file with several links (device and inode as a
    // stat gives them), whose space on disk goes to the first folder counting it.
    bool first_name(std::uint64_t device, std::uint64_t inode);

    // The number of the shared list of the largest files of type `key` (other's past the first
    // few thousand types).
    std::pair<std::uint32_t, SharedList *> type_number(const TypeKey &key);

    // The scanned folder's own regular files, which the scanner measures itself.
    void scanned_file(const char *name, std::uint64_t size, std::uint64_t allocated,
                      std::uint64_t links, std::uint64_t device, std::uint64_t inode);

    // Once the walk has ended: the summary, and this builder is spent.
    std::unique_ptr<TreeSummary> finish();

private:
    void set_flag(FolderIndex index, std::uint8_t flag)
    {
        std::atomic_ref<std::uint8_t>(folders_[index].flags)
            .fetch_or(flag, std::memory_order_relaxed);
    }

    std::unique_ptr<FolderTable> folders_holder_;
    FolderTable &folders_;
    std::mutex mutex_; // locals_ and linked_
    std::deque<std::unique_ptr<Local>> locals_;
    struct Key {
        std::uint64_t device;
        std::uint64_t inode;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const noexcept
        {
            return std::size_t(key.inode * 0x9e3779b97f4a7c15ULL ^ key.device);
        }
    };
    std::unordered_set<Key, KeyHash> linked_;
    Local *scanner_local_ = nullptr;
    // The scanned folder's own files.
    std::uint64_t own_size_ = 0;
    std::uint64_t own_disk_ = 0;
    // The lists of the largest files, and of each type, that every thread offers to.
    struct SharedType {
        explicit SharedType(std::string type) : name(std::move(type)) {}
        std::string name;
        SharedList largest{TreeSummary::files_per_type};
    };
    static constexpr std::uint32_t none_type = 0, other_type = 1;
    // Types with a list of their own; the rest offer theirs to other's.
    static constexpr std::size_t max_shared_types = 4096;
    struct Pending;
    // Takes a thread's candidates into the lists, under lists_mutex_; without `wait`, only if
    // no other thread holds it. Whether it took them.
    bool take(std::vector<Pending> &pending, bool wait = true);
    std::mutex lists_mutex_;
    SharedList every_level_{TreeSummary::max_largest};
    SharedList above_limit_{TreeSummary::max_largest};
    // By number: none, other, then the named ones met; each made once under mutex_, read
    // by any thread, never moved.
    std::array<std::atomic<SharedType *>, max_shared_types> types_{};
    std::vector<std::unique_ptr<SharedType>> owned_types_; // under mutex_
    SharedType &shared_type(std::uint32_t number)
    {
        return *types_[number].load(std::memory_order_acquire);
    }
    SharedList *none_list_ = nullptr;
    SharedList *other_list_ = nullptr;
    std::unordered_map<std::string, std::uint32_t> type_numbers_; // under mutex_
};

// The names whose presence a folder's Evidence tells; 0 for any other.
inline std::uint16_t evidence_of(const char *name, std::size_t length)
{
    switch (length) {
    case 7:
        return std::memcmp(name, "tox.ini", 7) == 0 ? tox_ini : 0;
    case 10:
        if (name[0] == 'C')
            return std::memcmp(name, "Cargo.toml", 10) == 0 ? cargo_toml : 0;
        if (name[0] == 'p')
            return std::memcmp(name, "pyvenv.cfg", 10) == 0 ? pyvenv_cfg : 0;
        if (name[0] == 'n')
            return std::memcmp(name, "noxfile.py", 10) == 0 ? noxfile : 0;
        return 0;
    case 12:
        if (name[0] == 'p')
            return std::memcmp(name, "package.json", 12) == 0 ? package_json : 0;
        if (name[0] == 'b')
            return std::memcmp(name, "build.gradle", 12) == 0 ? build_gradle : 0;
        return 0;
    case 14:
        return std::memcmp(name, "CMakeCache.txt", 14) == 0 ? cmake_cache : 0;
    case 16:
        return std::memcmp(name, "build.gradle.kts", 16) == 0 ? build_gradle : 0;
    default:
        return 0;
    }
}

// A file type's key: its extension in ASCII lower case, padded with zeros; none when the name
// has no extension by TypeTotal's rules.
struct TypeKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool operator==(const TypeKey &) const = default;
    static constexpr std::size_t max_length = 16;
    std::string text() const;
};

// The type of the name `name` of `length` bytes; false for "no extension".
inline bool type_of(const char *name, std::size_t length, TypeKey &key)
{
    const void *found = length > 0 ? std::memchr(name, '.', length) : nullptr;
    if (!found)
        return false;
    // The last dot: found from the end, at most max_length + 1 bytes back.
    std::size_t dot = length;
    const std::size_t lowest =
        length > TypeKey::max_length + 1 ? length - TypeKey::max_length - 1 : 0;
    for (std::size_t i = length; i-- > lowest;) {
        if (name[i] == '.') {
            dot = i;
            break;
        }
    }
    if (dot == length) // longer than max_length
        return false;
    const std::size_t ext = length - dot - 1;
    if (ext == 0)
        return false;
    if (dot == 0) // the name's only dot is its first byte (a later one would have been found)
        return false;
    char bytes[TypeKey::max_length] = {};
    for (std::size_t i = 0; i < ext; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[dot + 1 + i]);
        bytes[i] = static_cast<char>(unsigned(c - 'A') < 26u ? c + 32 : c);
    }
    std::memcpy(&key.low, bytes, 8);
    std::memcpy(&key.high, bytes + 8, 8);
    return true;
}

// A candidate waiting to join the shared lists: which of them want it.
struct Builder::Pending {
    Candidate candidate;
    bool every_level;
    bool above_limit;
    bool of_type;
};

class Builder::Local {
public:
    Local(Builder &owner, std::uint8_t arena) : owner_(owner), arena_(arena)
    {
        types_.resize(2);
        types_[none_slot].shared = none_type;
        types_[none_slot].list = owner.none_list_;
        types_[other_slot].shared = other_type;
        types_[other_slot].list = owner.other_list_;
    }

    // A regular file of the folder `folder`; `deep` when that folder lies at or below the depth
    // limit. Returns its share of space on disk for its folder: all of it, unless it has
    // several links and another name of it was counted first.
    std::uint64_t file(FolderIndex folder, const char *name, std::uint64_t size,
                       std::uint64_t allocated, std::uint64_t links, std::uint64_t device,
                       std::uint64_t inode, bool deep)
    {
        const std::size_t length = std::strlen(name);
        if (const std::uint16_t bits = evidence_of(name, length)) [[unlikely]]
            owner_.add_evidence(folder, bits);
        TypeKey key;
        std::uint32_t slot = none_slot;
        if (type_of(name, length, key)) {
            slot = slot_of(key);
            if (key.high == 0 && key.low == 0x637970) [[unlikely]] // "pyc"
                owner_.add_evidence(folder, pyc_files);
        }
        const std::uint64_t share = links > 1 && !owner_.first_name(device, inode) ? 0 : allocated;
        Type &type = types_[slot];
        // The shared thresholds, read again every so many files: one a little old only lets
        // a candidate more through, which take() then turns away.
        if ((type.files & (refresh_every - 1)) == 0) [[unlikely]]
            type.threshold = type.list->threshold.load(std::memory_order_relaxed);
        if ((++files_ & (refresh_every - 1)) == 0) [[unlikely]]
            refresh();
        ++type.files;
        type.bytes += size;
        type.disk += share;
        const bool every = size >= every_level_threshold_;
        const bool above = !deep && size >= above_limit_threshold_;
        const bool of_type = size >= type.threshold;
        if (every || above || of_type) [[unlikely]]
            offer({{size, allocated, device, inode, folder, type.shared, std::string(name, length)},
                   every,
                   above,
                   of_type});
        return share;
    }

    std::uint8_t arena() const { return arena_; }
    NameArena &names() { return names_; }

private:
    friend class Builder;
    static constexpr std::uint32_t none_slot = 0, other_slot = 1;
    // Types told apart by one thread before the rest join `other`: twice as many as are kept
    // by name, so that which are kept depends on their sizes unless a tree has thousands.
    static constexpr std::size_t max_local_types = 2 * TreeSummary::max_types;
    // Candidates handed to the shared lists together, so that the lock is taken once for many.
    static constexpr std::size_t pending_batch = 32;
    static constexpr std::size_t max_pending = 8 * pending_batch;

    struct Type {
        TypeKey key;
        std::uint64_t files = 0;
        std::uint64_t bytes = 0;
        std::uint64_t disk = 0;
        std::uint32_t shared = other_type; // its shared list's number
        SharedList *list = nullptr;        // and that list
        std::uint64_t threshold = 0;       // that list's, as last read
    };
    static constexpr std::uint64_t refresh_every = 64;
    void refresh()
    {
        every_level_threshold_ = owner_.every_level_.threshold.load(std::memory_order_relaxed);
        above_limit_threshold_ = owner_.above_limit_.threshold.load(std::memory_order_relaxed);
    }

    std::uint32_t slot_of(const TypeKey &key)
    {
        if (table_.empty())
            table_.assign(64, 0);
        const std::size_t mask = table_.size() - 1;
        std::size_t at =
            std::size_t((key.low * 0x9e3779b97f4a7c15ULL) ^ (key.high * 0xc2b2ae3d27d4eb4fULL)) >>
            7;
        for (;; ++at) {
            std::uint32_t &entry = table_[at & mask];
            if (entry == 0)
                return add_type(key, entry);
            if (types_[entry].key == key)
                return entry;
        }
    }
    std::uint32_t add_type(const TypeKey &key, std::uint32_t &entry);
    void offer(Pending pending)
    {
        if (pending_.capacity() == 0)
            pending_.reserve(2 * pending_batch);
        pending_.push_back(std::move(pending));
        // While another thread holds the lists, this one walks on and tries again later; it
        // waits only once it holds many.
        if (pending_.size() % pending_batch == 0 &&
            owner_.take(pending_, pending_.size() >= max_pending))
            refresh();
    }

    Builder &owner_;
    const std::uint8_t arena_;
    NameArena names_;
    std::vector<Type> types_;          // slots: none, other, then the named ones met
    std::vector<std::uint32_t> table_; // open addressing into types_, 0 for free
    std::vector<Pending> pending_;
    std::uint64_t files_ = 0;
    std::uint64_t every_level_threshold_ = 0;
    std::uint64_t above_limit_threshold_ = 0;
};

} // namespace summary
