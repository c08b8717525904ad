#pragma once
// The results as CSV or JSON, for other programs to read.
//
// CSV: a header row "name,type,bytes,bytes on disk,change in bytes,path", then a row per item,
// fields quoted as RFC 4180 says, lines ending in LF. "change in bytes" is the signed change
// since the earlier scan, "new" for an item it did not have, "incomplete" for one beneath which
// a folder could not be read then or now (its change may be none at all), and empty when there
// is no earlier scan. JSON: an array of one object per item with the keys name, type, bytes,
// bytes_on_disk, change_bytes (a number, or null for a new item, an incomplete one or with no
// earlier scan), new, incomplete, path and path_base64 (the path's exact bytes). A name or path
// that is not valid UTF-8 is written in its shell-quoted form (shell_quote.h), in both.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/history/scan_comparison.h"

struct ExportRow {
    std::string name; // bytes
    std::string type; // "file" or "folder"
    std::uint64_t bytes = 0;
    std::uint64_t on_disk = 0;
    std::optional<ChildChange> change; // none when there is no earlier scan
    std::string path;                  // bytes
};

enum class ExportFormat { csv, json };

std::string export_rows(const std::vector<ExportRow> &rows, ExportFormat format);

// One of the largest files of the tree: CSV "name,bytes,bytes on disk,path"; JSON objects with
// name, bytes, bytes_on_disk, path and path_base64. Names and paths as export_rows writes them.
struct LargestFileRow {
    std::string name; // bytes
    std::uint64_t bytes = 0;
    std::uint64_t on_disk = 0;
    std::string path; // bytes
};

std::string export_largest_files(const std::vector<LargestFileRow> &rows, ExportFormat format);

// One file type: CSV "type,files,bytes,bytes on disk"; JSON objects with type, files, bytes and
// bytes_on_disk. The type as export_rows writes a name.
struct FileTypeRow {
    std::string type; // bytes: an extension, "no extension" or "other"
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
    std::uint64_t on_disk = 0;
};

std::string export_file_types(const std::vector<FileTypeRow> &rows, ExportFormat format);

// Standard base64 with padding.
std::string base64(const std::string &bytes);
