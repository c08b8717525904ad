// clearloft_scan FOLDER: measures every direct child of FOLDER with no threshold and no cap,
// and prints one line per item, largest first: the size in bytes, a tab, the name's raw bytes.
// It exists to be timed and to have its figures checked, so it does nothing else; it keeps the
// running counts and the report the window asks for, so that their cost is timed too.

#include "core/scanner.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: clearloft_scan FOLDER\n", stderr);
        return 2;
    }
    // An unlistable root and an empty folder both give an empty list; tell them apart here
    // so that a mistyped path fails loudly instead of printing nothing.
    struct stat st;
    if (stat(argv[1], &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "clearloft_scan: %s: not a folder\n", argv[1]);
        return 1;
    }

    FileScanner scanner(0);
    ScanActivity activity;
    ScanReport report;
    ScanOptions options;
    options.activity = &activity;
    options.report = &report;
    const auto items = scanner.scan_directory(argv[1], {}, SIZE_MAX, 0.0, {}, options);

    std::string out;
    out.reserve(items.size() * 48);
    char digits[24];
    for (const auto &item : items) {
        const auto end = std::to_chars(digits, digits + sizeof digits, item.size).ptr;
        out.append(digits, end);
        out.push_back('\t');
        out.append(item.name);
        out.push_back('\n');
    }
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "clearloft_scan: cannot write the results: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}
