// The summary's builder: the folder table and name arenas the walk writes, each thread's
// candidates and type totals, and their merge into a TreeSummary.
#include "core/summary/builder.h"

#include "core/summary/summary_parts.h"

#include <algorithm>
#include <map>
#include <new>
#include <stdexcept>
#include <tuple>

#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

namespace summary {

namespace {

// Builds the summary of one tree while several threads walk it. Each thread works through its own
// Local, which has its own name arena, type totals and pending candidates, while the folder table,
// the type numbers and the lists of largest files are shared. Folders go straight into the table,
// and candidates are handed in batches to the shared lists by take(). finish() then links the
// folders, joins the totals by type name, picks the files to keep and hands table and arenas to
// the TreeSummary. It moves these out of the builder without locking most of them, so it has to
// run once, after the walking threads have stopped.
constexpr std::align_val_t record_alignment{64};

} // namespace

// On Linux the major number goes in the upper 32 bits and the minor in the lower, so major 8,
// minor 1 gives 34359738369. Device numbers from different sources compare equal only once both
// are in this form.
std::uint64_t examined_device(std::uint64_t device)
{
#if defined(__linux__)
    return (std::uint64_t(major(device)) << 32) | minor(device);
#else
    return device;
#endif
}

// Frees raw chunks without running any record destructor, so FolderRecord must not own anything.
// Chunks that were not allocated are null, which delete ignores. Relaxed loads are enough as no
// thread may still be adding.
FolderTable::~FolderTable()
{
    for (auto &chunk : chunks_)
        ::operator delete(chunk.load(std::memory_order_relaxed), record_alignment);
}

// Hands out indexes without a lock; grow_ is taken only when a chunk is missing. Chunks stay where
// they are once made, so a reference to a record stays good while other threads add more.
FolderIndex FolderTable::add()
{
    const std::uint32_t index = count_.fetch_add(1, std::memory_order_acq_rel);
    // The value no_folder marks the absence of a folder, so it cannot also be given out as an
    // index.
    if (index == no_folder)
        throw std::length_error("too many folders");
    const Place place = place_of(index);
    FolderRecord *chunk = chunks_[place.chunk].load(std::memory_order_acquire);
    if (!chunk) {
        const std::lock_guard lock(grow_);
        // Another thread may have made the chunk while this one waited for the lock. Without the
        // second look its chunk would be replaced, and the records in it lost.
        chunk = chunks_[place.chunk].load(std::memory_order_acquire);
        if (!chunk) {
            // Left untouched until used: a chunk's pages cost memory only once records fill them.
            // Each record on a cache line of its own, so that threads writing neighbours do not
            // take the line from each other.
            chunk = static_cast<FolderRecord *>(::operator new(
                sizeof(FolderRecord) * (first_chunk << place.chunk), record_alignment));
            // Release pairs with the acquire loads above, so a thread that sees the pointer also
            // sees the allocation behind it. Chunk k has room for first_chunk << k records, each
            // chunk twice the one before.
            chunks_[place.chunk].store(chunk, std::memory_order_release);
        }
    }
    // The chunk is raw memory, so the record must be constructed here before any field is read or
    // set.
    new (chunk + place.offset) FolderRecord();
    return index;
}

// Copies the name to the end of the last block and returns where it starts; no terminator is
// stored, so the caller keeps the length. Blocks are not moved when more are added, so earlier
// offsets stay good.
std::uint32_t NameArena::add(std::string_view name)
{
    // A name is not split between blocks: when it does not fit, the rest of the current block
    // stays unused and a new one starts, doubling from 4096 bytes up to max_block.
    if (blocks_.empty() || used_ + name.size() > block_size_) {
        block_size_ = blocks_.empty() ? 4096 : std::min(block_size_ * 2, max_block);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(block_size_));
        used_ = 0;
    }
    // The block's index sits above block_bits and the position inside the block below it: byte 100
    // of the third block gives (2 << block_bits) | 100. This holds while positions stay under 1 <<
    // block_bits.
    const std::uint32_t offset =
        std::uint32_t((blocks_.size() - 1) << block_bits) | std::uint32_t(used_);
    std::memcpy(blocks_.back().get() + used_, name.data(), name.size());
    used_ += name.size();
    return offset;
}

namespace {

// Largest first; equal sizes in a fixed order, so that the cut keeps the same files whichever
// order they came in.
bool before(const Candidate &a, const Candidate &b)
{
    if (a.size != b.size)
        return a.size > b.size;
    if (a.folder != b.folder)
        return a.folder < b.folder;
    return a.name < b.name;
}

} // namespace

// Reduces the list to its keep_ first items under before(), leaving them unsorted. It needs at
// least keep_ items, and keep_ above zero. With keep_ 3, sizes 9, 5, 7, 1, 5 become 9, 7 and one
// 5, and floor_ becomes 5.
void TopList::cut()
{
    std::nth_element(items_.begin(), items_.begin() + std::ptrdiff_t(keep_ - 1), items_.end(),
                     before);
    items_.resize(keep_);
    floor_ = items_[keep_ - 1].size;
    for (const Candidate &item : items_)
        floor_ = std::min(floor_, item.size);
    full_ = true;
}

// The two halves are copied back in memory order. A name shorter than max_length ends at its first
// zero byte; one that fills the array has no terminator, which is why strnlen is bounded.
std::string TypeKey::text() const
{
    char bytes[max_length];
    std::memcpy(bytes, &low, 8);
    std::memcpy(bytes + 8, &high, 8);
    return std::string(bytes, strnlen(bytes, max_length));
}

// Gives a type met for the first time by this thread a slot in types_. Slots 0 and 1 are the none
// and other totals, hence the "- 2" in the counts here and the loops that start at 2.
std::uint32_t Builder::Local::add_type(const TypeKey &key, std::uint32_t &entry)
{
    // With the thread's types used up, the file counts as other. The entry stays unset, so the key
    // is not remembered.
    if (types_.size() - 2 >= max_local_types)
        return other_slot;
    const auto slot = std::uint32_t(types_.size());
    const auto [shared, list] = owner_.type_number(key);
    types_.push_back({key, 0, 0, 0, shared, list});
    // Set before the table may grow, because growing replaces table_ and refills it from types_.
    entry = slot;
    // Kept at most half full, so that a probe ends soon.
    if ((types_.size() - 2) * 2 > table_.size()) {
        // Zero marks a free cell, which works because named slots start at 2. The size must be a
        // power of two for the mask, and doubling keeps it so.
        std::vector<std::uint32_t> grown(table_.size() * 2, 0);
        const std::size_t mask = grown.size() - 1;
        for (std::uint32_t s = 2; s < types_.size(); ++s) {
            const TypeKey &k = types_[s].key;
            // A lookup must use this same hash and step from cell to cell in the same way, or it
            // would miss the types placed here.
            std::size_t at =
                std::size_t((k.low * 0x9e3779b97f4a7c15ULL) ^ (k.high * 0xc2b2ae3d27d4eb4fULL)) >>
                7;
            while (grown[at & mask] != 0)
                ++at;
            grown[at & mask] = s;
        }
        table_ = std::move(grown);
    }
    return slot;
}

// Gives each type name one number for the whole builder, so that threads meeting the same type
// feed the same list. The returned pointer outlasts growth of owned_types_, as each SharedType is
// allocated on its own.
std::pair<std::uint32_t, SharedList *> Builder::type_number(const TypeKey &key)
{
    std::string name = key.text();
    const std::lock_guard lock(mutex_);
    if (const auto found = type_numbers_.find(name); found != type_numbers_.end())
        return {found->second, &shared_type(found->second).largest};
    // Past the limit a new name shares the list of other. Its byte and file totals are still kept
    // under its own name by the thread's Local.
    if (owned_types_.size() >= max_shared_types)
        return {other_type, other_list_};
    const auto number = std::uint32_t(owned_types_.size());
    SharedType &added = *owned_types_.emplace_back(std::make_unique<SharedType>(name));
    // Stored atomically because take() looks types up by number while holding lists_mutex_, not
    // mutex_.
    types_[number].store(&added, std::memory_order_release);
    type_numbers_.emplace(std::move(name), number);
    return {number, &added.largest};
}

// Moves a thread's waiting candidates into the shared lists. Without wait, a busy lock returns
// false and leaves pending as it was, so the thread can go on walking and offer the batch later.
bool Builder::take(std::vector<Pending> &pending, bool wait)
{
    std::unique_lock lock(lists_mutex_, std::defer_lock);
    if (wait)
        lock.lock();
    else if (!lock.try_lock())
        return false;
    // A candidate as large as the threshold still goes in, since folder and name decide between
    // equal sizes. A thread that reads an old threshold only queues a file that is dropped here.
    const auto offer = [](SharedList &shared, Candidate candidate) {
        // The threshold may have risen since the candidate was met.
        if (candidate.size < shared.list.threshold())
            return;
        shared.list.add(std::move(candidate));
        // Written only when it changes: every thread reads it for every file.
        if (const std::uint64_t now = shared.list.threshold();
            now != shared.threshold.load(std::memory_order_relaxed))
            shared.threshold.store(now, std::memory_order_relaxed);
    };
    for (Pending &item : pending) {
        if (item.every_level)
            offer(every_level_, item.candidate);
        if (item.above_limit)
            offer(above_limit_, item.candidate);
        // This offer must come last: it moves the candidate away, whereas the two before it take
        // copies.
        if (item.of_type)
            offer(shared_type(item.candidate.type).largest, std::move(item.candidate));
    }
    pending.clear();
    return true;
}

Builder::Builder(std::string_view name, std::uint64_t device, std::uint64_t inode)
    : folders_holder_(std::make_unique<FolderTable>()), folders_(*folders_holder_)
{
    // The two unnamed types are made first, so names registered later by type_number() get numbers
    // after theirs.
    for (const std::uint32_t number : {none_type, other_type}) {
        types_[number].store(owned_types_.emplace_back(std::make_unique<SharedType>("")).get(),
                             std::memory_order_release);
    }
    none_list_ = &shared_type(none_type).largest;
    other_list_ = &shared_type(other_type).largest;
    scanner_local_ = &local();
    // The scanned folder must be the first record: finish() reads it as scanned_folder and starts
    // its loop over the others at index 1.
    const FolderIndex root = folders_.add();
    FolderRecord &record = folders_[root];
    record.name_offset = scanner_local_->names().add(name);
    record.name_length = std::uint16_t(name.size());
    record.arena = scanner_local_->arena();
    record.device = device;
    record.inode = inode;
}

Builder::~Builder() = default;

// Makes the state for one more thread. The reference stays good while others are added, as each
// Local is allocated on its own.
Builder::Local &Builder::local()
{
    const std::lock_guard lock(mutex_);
    // The arena number is stored in a single byte, so 256 threads, numbered 0 to 255, are the most
    // that fit.
    if (locals_.size() > 255)
        throw std::length_error("too many threads for one summary");
    locals_.push_back(std::make_unique<Local>(*this, std::uint8_t(locals_.size())));
    return *locals_.back();
}

// The parent must have been added already, so its index is smaller than the child's; finish()
// relies on that order. The name goes into the calling thread's arena, whose number the record
// keeps so it can be found again.
FolderIndex Builder::add_folder(Local &local, FolderIndex parent, std::string_view name,
                                std::uint16_t depth, std::uint64_t device, std::uint64_t inode)
{
    const FolderIndex index = folders_.add();
    FolderRecord &record = folders_[index];
    record.parent = parent;
    record.name_offset = local.names().add(name);
    record.name_length = std::uint16_t(name.size());
    record.arena = local.arena();
    record.depth = depth;
    record.device = examined_device(device);
    record.inode = inode;
    return index;
}

// True for the first caller to bring this device and inode, whichever thread it is, and false
// afterwards, so a file with several links can be recognised as already met.
bool Builder::first_name(std::uint64_t device, std::uint64_t inode)
{
    const std::lock_guard lock(mutex_);
    return linked_.insert({device, inode}).second;
}

// Counts a file lying directly in the scanned folder. The sums and scanner_local_ are used without
// a lock, so calls must not overlap. The amount that file() returns is what gets added to the disk
// space.
void Builder::scanned_file(const char *name, std::uint64_t size, std::uint64_t allocated,
                           std::uint64_t links, std::uint64_t device, std::uint64_t inode)
{
    own_size_ += size;
    own_disk_ +=
        scanner_local_->file(scanned_folder, name, size, allocated, links, device, inode, false);
}

namespace {

struct Merged {
    TypeTotal total;
    std::vector<Candidate> largest;
};

// Names differ between named types, but none and other both have an empty one, so the kind settles
// a tie between those two.
bool bigger_type(const TypeTotal &a, const TypeTotal &b)
{
    if (a.bytes != b.bytes)
        return a.bytes > b.bytes;
    if (a.name != b.name)
        return a.name < b.name;
    return a.kind < b.kind;
}

} // namespace

std::unique_ptr<TreeSummary> Builder::finish()
{
    auto parts = std::make_unique<TreeSummary::Parts>();
    // Candidates still waiting in a thread's batch must reach the shared lists before these are
    // read below.
    for (auto &local : locals_)
        take(local->pending_);
    FolderTable &folders = folders_;
    const std::size_t count = folders.size();

    // Links, incompleteness and the scanned folder's sums, children before parents: a
    // record's parent always has a smaller index.
    FolderRecord &root = folders[scanned_folder];
    root.size = own_size_;
    root.all_levels = own_size_;
    root.disk = own_disk_;
    // Going down from the highest index, each folder is put in front of its parent's children, so
    // the list ends in rising order: 3, 5, 9 gives first_child 3, then 5, then 9. A folder's
    // incomplete flag is final before it is passed on, so it climbs to the root.
    for (std::size_t i = count; i-- > 1;) {
        FolderRecord &record = folders[FolderIndex(i)];
        FolderRecord &parent = folders[record.parent];
        record.next_sibling = parent.first_child;
        parent.first_child = FolderIndex(i);
        if (record.flags & FolderRecord::incomplete)
            parent.flags |= FolderRecord::incomplete;
        // Only direct children are added, their records being taken as sums of their own subtrees;
        // adding deeper folders too would count them twice.
        if (record.parent == scanned_folder) {
            root.size += record.size;
            root.all_levels += record.all_levels;
            root.disk += record.disk;
        }
    }

    // The types of every thread, by key; those past max_types named join other.
    std::map<std::string, Merged> named;
    Merged none{{TypeTotal::Kind::none, {}, 0, 0, 0}, {}};
    Merged other{{TypeTotal::Kind::other, {}, 0, 0, 0}, {}};
    const auto join = [](Merged &into, const Local::Type &type) {
        into.total.files += type.files;
        into.total.bytes += type.bytes;
        into.total.disk += type.disk;
    };
    const auto take_list = [](Merged &into, SharedList &shared) {
        for (Candidate &candidate : shared.list.items())
            into.largest.push_back(std::move(candidate));
        shared.list.items().clear();
    };
    take_list(none, shared_type(none_type).largest);
    take_list(other, shared_type(other_type).largest);
    for (auto &[name, number] : type_numbers_) {
        Merged &into = named[name];
        into.total.name = name;
        take_list(into, shared_type(number).largest);
    }
    for (auto &local : locals_) {
        join(none, local->types_[Local::none_slot]);
        join(other, local->types_[Local::other_slot]);
        // Threads may have met the same type under different slots, so the key's text is what
        // brings their totals together.
        for (std::size_t s = 2; s < local->types_.size(); ++s) {
            Local::Type &type = local->types_[s];
            Merged &into = named[type.key.text()];
            into.total.name = type.key.text();
            join(into, type);
        }
    }
    std::vector<Merged *> order;
    order.reserve(named.size());
    for (auto &[name, merged] : named)
        order.push_back(&merged);
    std::sort(order.begin(), order.end(),
              [](const Merged *a, const Merged *b) { return bigger_type(a->total, b->total); });
    // The smallest types give both their totals and their candidates to other, so the sums over
    // all types do not change.
    if (order.size() > TreeSummary::max_types) {
        for (std::size_t i = TreeSummary::max_types; i < order.size(); ++i) {
            Merged &past = *order[i];
            other.total.files += past.total.files;
            other.total.bytes += past.total.bytes;
            other.total.disk += past.total.disk;
            for (Candidate &candidate : past.largest)
                other.largest.push_back(std::move(candidate));
        }
        order.resize(TreeSummary::max_types);
    }
    // Added after the cut, so the result can hold up to two entries more than max_types. The
    // second sort then places them by size among the named ones.
    if (none.total.files > 0)
        order.push_back(&none);
    if (other.total.files > 0)
        order.push_back(&other);
    std::sort(order.begin(), order.end(),
              [](const Merged *a, const Merged *b) { return bigger_type(a->total, b->total); });

    // Kept in the order of locals_, because a record's arena number is its index in this list.
    // Arenas and folders must be in place before records() runs, which builds paths from them.
    for (auto &local : locals_)
        parts->arenas.push_back(std::move(local->names_));
    // Only the holder moves; the table stays at the same address, so the folders reference remains
    // good.
    parts->folders = std::move(folders_holder_);
    parts->folder_count = count;

    TreeSummary::Parts &made = *parts;
    const auto records = [&](std::vector<Candidate> &candidates, std::size_t keep,
                             std::vector<FileRecord> &into) {
        // Paths decide only between equal sizes: only the largest, and those as large as the
        // smallest of them, need one.
        if (candidates.size() > keep) {
            // Files as large as the last one kept all survive this cut. With keep 3 and sizes 9,
            // 7, 5, 5, 2 the edge is 5, four files remain, and the paths decide which of the two
            // 5s is dropped.
            std::nth_element(candidates.begin(), candidates.begin() + std::ptrdiff_t(keep - 1),
                             candidates.end(), before);
            const std::uint64_t edge = candidates[keep - 1].size;
            candidates.erase(std::partition(candidates.begin(), candidates.end(),
                                            [edge](const Candidate &c) { return c.size >= edge; }),
                             candidates.end());
        }
        std::sort(candidates.begin(), candidates.end(), before);
        // Equal sizes by path: built only for a run of equal sizes.
        std::vector<std::pair<std::string, Candidate *>> keyed;
        for (std::size_t i = 0; i < candidates.size();) {
            std::size_t end = i + 1;
            while (end < candidates.size() && candidates[end].size == candidates[i].size)
                ++end;
            const std::size_t first = keyed.size();
            for (std::size_t k = i; k < end; ++k) {
                std::string path;
                if (end - i > 1) {
                    path = folder_path(made, candidates[k].folder);
                    if (!path.empty())
                        path += '/';
                    path += candidates[k].name;
                }
                // Points into candidates, which must not grow or be reordered until the records
                // are made from it.
                keyed.emplace_back(std::move(path), &candidates[k]);
            }
            if (end - i > 1)
                std::sort(keyed.begin() + std::ptrdiff_t(first), keyed.end(),
                          [](const auto &x, const auto &y) { return x.first < y.first; });
            i = end;
            // A run of equal sizes is taken whole before stopping, so the list may exceed keep
            // until it is trimmed below.
            if (keyed.size() >= keep)
                break;
        }
        if (keyed.size() > keep)
            keyed.resize(keep);
        into.reserve(keyed.size());
        for (auto &[path, candidate] : keyed)
            into.push_back({std::move(candidate->name), candidate->size, candidate->disk,
                            examined_device(candidate->device), candidate->inode, candidate->folder,
                            candidate->type});
    };

    // Type indexes of the kept types; a file's own slot is resolved through its type's key.
    made.types.reserve(order.size());
    made.largest_of_type.resize(order.size());
    for (std::size_t t = 0; t < order.size(); ++t) {
        made.types.push_back(order[t]->total);
        // Types past types_with_files keep an empty list, so both vectors still share one index.
        if (t < TreeSummary::types_with_files) {
            records(order[t]->largest, TreeSummary::files_per_type, made.largest_of_type[t]);
            for (FileRecord &file : made.largest_of_type[t])
                file.type = std::uint32_t(t);
        }
    }
    std::map<std::string, std::uint32_t> type_index;
    std::uint32_t none_index = 0, other_index = 0;
    for (std::uint32_t t = 0; t < made.types.size(); ++t) {
        const TypeTotal &type = made.types[t];
        if (type.kind == TypeTotal::Kind::named)
            type_index[type.name] = t;
        else if (type.kind == TypeTotal::Kind::none)
            none_index = t;
        else
            other_index = t;
    }
    // A file's type, from its shared list's number.
    const auto resolve = [&](std::vector<Candidate> &candidates) {
        for (Candidate &candidate : candidates) {
            if (candidate.type == none_type) {
                candidate.type = none_index;
            } else if (candidate.type == other_type) {
                candidate.type = other_index;
            } else {
                const auto found = type_index.find(shared_type(candidate.type).name);
                candidate.type = found != type_index.end() ? found->second : other_index;
            }
        }
        return std::move(candidates);
    };
    std::vector<Candidate> every = resolve(every_level_.list.items());
    std::vector<Candidate> above = resolve(above_limit_.list.items());
    records(every, TreeSummary::max_largest, made.largest_every_level);
    records(above, TreeSummary::max_largest, made.largest_above_limit);
    // The name arenas were moved out above, so dropping the threads' state here leaves the stored
    // names intact.
    locals_.clear();
    return std::make_unique<TreeSummary>(std::move(parts));
}

} // namespace summary
