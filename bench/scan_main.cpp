// clearloft_scan FOLDER: measures every direct child of FOLDER with no threshold and no cap,
// and prints one line per item, largest first: the size in bytes, a tab, the name's raw bytes.
// It exists to be timed and to have its figures checked, so it does nothing else; it keeps the
// running counts, the report and the summary of the tree the window asks for, so that their cost
// is timed too.

#include "core/scanner.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include "core/system/windows_system.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: clearloft_scan FOLDER\n", stderr);
        return 2;
    }
#ifdef _WIN32
    // The folder as typed, in UTF-16 (argv holds it in the ANSI code page, which cannot spell
    // every name), and in the core's WTF-8.
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide || count != 2) {
        std::fputs("usage: clearloft_scan FOLDER\n", stderr);
        return 2;
    }
    (void)argv;
    const std::string folder = clearloft::windows::narrow(wide[1]);
    const DWORD attributes = ::GetFileAttributesW(wide[1]);
    ::LocalFree(wide);
    const bool is_folder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    // Lines end in "\n" alone, byte for byte as on Linux: no "\r\n" of a text stream.
    _setmode(_fileno(stdout), _O_BINARY);
#else
    const std::string folder = argv[1];
    struct stat st;
    const bool is_folder = stat(argv[1], &st) == 0 && S_ISDIR(st.st_mode);
#endif
    // An unlistable root and an empty folder both give an empty list; tell them apart here
    // so that a mistyped path fails loudly instead of printing nothing.
    if (!is_folder) {
        std::fprintf(stderr, "clearloft_scan: %s: not a folder\n", folder.c_str());
        return 1;
    }

    FileScanner scanner(0);
    ScanActivity activity;
    ScanReport report;
    ScanOptions options;
    options.activity = &activity;
    options.report = &report;
    options.keep_summary = true;
    const auto items = scanner.scan_directory(folder, {}, SIZE_MAX, 0.0, {}, options);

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
