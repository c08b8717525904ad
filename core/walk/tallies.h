#pragma once
// What a walk counts besides bytes, for whoever runs it to read: running counts while it walks,
// and the folders it could not read.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// Regular files counted so far beneath one direct child, and their bytes. The walk adds to
// them once per folder it lists (and every few thousand files within a large one), never per
// file, so a reader sees them grow in steps; any thread may read them meanwhile.
struct RunningCount {
    std::atomic<std::uint64_t> files{0};
    std::atomic<std::uint64_t> bytes{0};
    void add(std::uint64_t more_files, std::uint64_t more_bytes)
    {
        files.fetch_add(more_files, std::memory_order_relaxed);
        bytes.fetch_add(more_bytes, std::memory_order_relaxed);
    }
};

// A folder that could not be read, and why, in the system's words.
struct UnreadableFolder {
    std::string path; // bytes; absolute where the system can say it
    std::string reason;
    bool operator==(const UnreadableFolder &) const = default;
};

// Folders a walk could not open or list: every one counted, the first `max_listed` kept (every
// one once list_every_one() was called). The threads of one walk share one; it is only touched
// when something fails.
class UnreadableFolders {
public:
    static constexpr std::size_t max_listed = 20;

    // From now on, every record in this process keeps every folder, not the first max_listed:
    // for a program that names each one (the export, as du does), not for a window that
    // shows a few.
    static void list_every_one();

    // `error` is the errno of the failure.
    void add(std::string path, int error);
    // A folder with the reason in words (empty for none).
    void add(std::string path, std::string reason);
    // Another record's folders, after this one's.
    void merge(std::uint64_t count, std::vector<UnreadableFolder> listed);
    std::uint64_t count() const;
    std::vector<UnreadableFolder> listed() const;

private:
    mutable std::mutex mutex_;
    std::uint64_t count_ = 0;
    std::vector<UnreadableFolder> listed_;
};
