/*
 * Turns a command line into one scan without a window and writes the result as CSV or JSON. The
 * arguments become a Command, the folder is checked, and the scan fills a report, a list of
 * measured children and the items. The items are narrowed to the size chosen and compared with the
 * last scan in the history, when there is one. Rows go to one stream, messages to another, so the
 * output can be piped while problems stay readable. The order in the run matters: unreadable
 * folders are reported before the rows, and a root that cannot be scanned ends it before the
 * history is touched.
 */
#include "cli/export_cli.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/export/export_rows.h"
#include "core/export/shell_quote.h"
#include "core/history/history.h"
#include "core/scan/shown_rows.h"
#include "core/scanner.h"
#include "core/summary/tree_summary.h"

namespace export_cli {
namespace {

// Printed to the output stream for --help and to the error stream after a command line that is not
// understood. The limit of 1000 files is typed out here and in the message of parse, while the
// check uses TreeSummary::max_largest, so the three must change together.
constexpr const char *usage = R"(Usage: clearloft [--export FOLDER [options]]

Without arguments, opens the window.

  --export FOLDER      scan FOLDER without a window and write one row per item to standard
                       output, largest first: its direct children of at least the minimum size,
                       and, when FOLDER was scanned before, those below it that grew by at least
                       half the minimum since
  --min-size MB        the minimum size in megabytes (default 100; 0 lists every child)
  --format csv|json    csv (default): a header row "name,type,bytes,bytes on disk,change in
                       bytes,path", then one row per item; "change in bytes" is the signed
                       change since the last scan of FOLDER, "new" for an item it did not have,
                       "incomplete" when a folder beneath it could not be read then or now,
                       empty when FOLDER was never scanned. json: an array of one object per
                       item with name, type, bytes, bytes_on_disk, change_bytes (null for a new
                       item, an incomplete one or a first scan), new, incomplete, path, and
                       path_base64 (the path's bytes).
                       A name or path that is not valid UTF-8 is written as the shell reads it
                       back, $'caf\351'.
  --one-file-system    do not enter folders on other mounted file systems
  --all-levels         sizes that count the files at every depth below each item, not only
                       ten levels down; the minimum and the order follow them. With --view
                       largest: files at every depth, not only those ten levels down
  --view VIEW          what the rows are: children (default), the items above; largest, the
                       largest regular files below FOLDER, ten levels down (at every depth
                       with --all-levels), largest first, as CSV
                       "name,bytes,bytes on disk,path" or JSON objects with name, bytes,
                       bytes_on_disk, path and path_base64 (the minimum does not apply);
                       types, the totals per file type (a name's last extension, in lower
                       case), files at every depth, largest first, as CSV "type,files,bytes,
                       bytes on disk" or JSON objects with type, files, bytes and
                       bytes_on_disk, "no extension" and "other" (the types past the 1000
                       largest) among them
  --count N            with --view largest, how many files: 1 to 1000 (default 1000)
  --help               show this text

The scan is kept in the history ($XDG_DATA_HOME/clearloft/history.sqlite3) like a scan in the
window. Each folder beneath FOLDER that could not be read is named on standard error, one line
each: clearloft: cannot read folder '...': reason. Exit status: 0 when the rows were written
and every folder was read, 1 when FOLDER could not be scanned (the reason on standard error)
or a folder beneath it could not be read (the rows are still written, their sizes without
it), 2 for a command line that is not understood.
)";

enum class View { children, largest, types };

// The defaults are what a bare "--export FOLDER" gets. An option given twice keeps its last value,
// since parse just overwrites the field.
struct Command {
    std::string folder;
    View view = View::children;
    std::size_t count = summary::TreeSummary::max_largest;
    double min_size_mb = 100;
    ExportFormat format = ExportFormat::csv;
    bool one_file_system = false;
    bool all_levels = false;
    bool help = false;
};

// An empty text when the command line is understood, else what is wrong with it.
std::string parse(int argc, char **argv, Command &command)
{
    // Looked at only after the loop, so that --export may stand anywhere among the options.
    bool export_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. At the last
        // argument it returns null and leaves i alone. The next argument is taken as it is, even
        // when it begins with dashes.
        const auto value = [&]() -> const char * { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            command.help = true;
        } else if (arg == "--export") {
            const char *folder = value();
            if (!folder || !*folder)
                return "--export needs a folder";
            command.folder = folder;
            export_given = true;
        } else if (arg == "--min-size") {
            const char *text = value();
            if (!text)
                return "--min-size needs a number of megabytes";
            const std::string_view number = text;
            double mb = -1;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), mb);
            // from_chars stops at the first character that does not fit, so "10x" gives 10 with
            // end at the x, and the comparison with the end of the text refuses it. It also
            // accepts "inf" and "nan", which isfinite refuses. An empty text is an error of its
            // own.
            if (error != std::errc() || end != number.data() + number.size() ||
                !std::isfinite(mb) || mb < 0)
                return "--min-size takes a number of megabytes, 0 or more, not \"" +
                    std::string(number) + "\"";
            // The minimum in bytes must fit the byte count that sizes are compared with.
            if (!(std::ceil(mb * FileScanner::bytes_per_mb) < 0x1p64))
                return "--min-size takes a number of megabytes below 17592186044416, not \"" +
                    std::string(number) + "\"";
            // From here on the minimum, rounded up to whole bytes, is below 2^64. The cast to a
            // 64-bit count in run relies on this, as a double outside that range has no defined
            // conversion.
            command.min_size_mb = mb;
        } else if (arg == "--format") {
            const char *text = value();
            // A missing value becomes an empty text, which matches no format, so it gets the same
            // message as a wrong one.
            const std::string_view format = text ? text : "";
            if (format == "csv")
                command.format = ExportFormat::csv;
            else if (format == "json")
                command.format = ExportFormat::json;
            else
                return "--format takes csv or json";
        } else if (arg == "--view") {
            const char *text = value();
            const std::string_view view = text ? text : "";
            if (view == "children")
                command.view = View::children;
            else if (view == "largest")
                command.view = View::largest;
            else if (view == "types")
                command.view = View::types;
            else
                return "--view takes children, largest or types";
        } else if (arg == "--count") {
            const char *text = value();
            const std::string_view number = text ? text : "";
            // Signed, so that "-5" is read as a number and then refused by the lower bound; a
            // number too long for the type comes back as an error from from_chars.
            long long count = 0;
            const auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), count);
            if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
                count < 1 || count > std::int64_t(summary::TreeSummary::max_largest))
                return "--count takes a number of files from 1 to 1000, not \"" +
                    std::string(number) + "\"";
            command.count = std::size_t(count);
        } else if (arg == "--one-file-system") {
            command.one_file_system = true;
        } else if (arg == "--all-levels") {
            command.all_levels = true;
        } else {
            return "unknown argument \"" + std::string(arg) + "\"";
        }
    }
    // --help needs no folder, but an argument that is wrong beside it has already returned from
    // the loop, so "--help --other" is still an error.
    if (!command.help && !export_given)
        return "--export FOLDER is missing";
    return {};
}

// `path` for a line of its own: in single quotes, or in the shell's $'...' form when it holds
// a control character (a newline would start a line of its own) or is not valid UTF-8.
std::string quoted(const std::string &path)
{
    // A path that comes back bare gets its quotes here, so /srv/data is shown as '/srv/data'; one
    // already in either quoted form is left alone. Calling front() needs a text that is not empty.
    std::string text = shell_quote(path);
    if (text.front() != '\'' && text.front() != '$')
        text = '\'' + text + '\'';
    return text;
}

// The largest files of the tree, their paths joined to the folder as the items' are.
std::string largest_files(const summary::TreeSummary &tree, const std::string &folder,
                          const Command &command)
{
    // A folder that already ends in a separator gets no second one: "/" gives "/usr/a", and
    // "/data" gives "/data/usr/a".
    std::string prefix = folder;
#ifdef _WIN32
    if (!prefix.ends_with('\\') && !prefix.ends_with('/'))
#else
    if (!prefix.ends_with('/'))
#endif
        prefix += '/';
    // The flag picks which list is read, and its order is kept, so the rows are cut from the front
    // of the list. The loop ends at the shorter of the list and --count.
    const std::vector<summary::FileRecord> &files = tree.largest(command.all_levels);
    std::vector<LargestFileRow> rows;
    for (std::size_t i = 0; i < files.size() && i < command.count; ++i)
        rows.push_back(
            {files[i].name, files[i].size, files[i].disk, prefix + tree.relative_path(files[i])});
    return export_largest_files(rows, command.format);
}

// The kind, not the name, decides which rows get the two fixed labels. The order is the one the
// summary gives.
std::string file_types(const summary::TreeSummary &tree, ExportFormat format)
{
    std::vector<FileTypeRow> rows;
    for (const summary::TypeTotal &type : tree.types()) {
        const std::string name = type.kind == summary::TypeTotal::Kind::none ? "no extension"
            : type.kind == summary::TypeTotal::Kind::other                   ? "other"
                                                                             : type.name;
        rows.push_back({name, type.files, type.bytes, type.disk});
    }
    return export_file_types(rows, format);
}

} // namespace

// A quick look for the arguments that call for this mode, with no check of the rest; parse does
// that later. "--format csv --export /data" is found as well, because every position is tried.
bool wanted(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--export" || arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

// Returns the exit status: 2 for a command line that is not understood, 1 for a failure or an
// incomplete scan, 0 otherwise.
int run(int argc, char **argv, std::ostream &out, std::ostream &err)
{
    Command command;
    if (const std::string problem = parse(argc, argv, command); !problem.empty()) {
        err << "clearloft: " << problem << "\n" << usage;
        return 2;
    }
    if (command.help) {
        out << usage;
        return 0;
    }
    struct stat st {};
    // errno is read only when stat has failed. A path that exists but is no folder becomes
    // ENOTDIR, so both cases share one message. stat follows symbolic links, so a link to a folder
    // is accepted.
    const int error = ::stat(command.folder.c_str(), &st) != 0 ? errno
        : S_ISDIR(st.st_mode)                                  ? 0
                                                               : ENOTDIR;
    if (error != 0) {
        err << "clearloft: cannot scan " << command.folder << ": "
            << std::generic_category().message(error) << "\n";
        return 1;
    }

    // Each folder that cannot be read gets its line, not only the first few.
    UnreadableFolders::list_every_one();
    FileScanner scanner(command.min_size_mb);
    ScanReport report;
    std::vector<MeasuredChild> children;
    ScanOptions options;
    options.one_file_system = command.one_file_system;
    // The options hold plain pointers to report and children, so both must live until the scan
    // returns.
    options.report = &report;
    options.children = &children;
    options.both_sizes = command.all_levels;
    // Only the two views that read the summary ask for it.
    options.keep_summary = command.view != View::children;
    std::vector<ScanItem> scanned =
        scanner.scan_directory(command.folder, {}, std::numeric_limits<std::size_t>::max(),
                               command.min_size_mb, {}, options);
    if (!report.root_error.empty()) {
        err << "clearloft: cannot scan " << command.folder << ": " << report.root_error << "\n";
        return 1;
    }
    // The rows follow, their sizes without these folders.
    for (const UnreadableFolder &folder : report.unreadable)
        err << "clearloft: cannot read folder " << quoted(folder.path) << ": " << folder.reason
            << "\n";
    // Goes to the history with the scan and also decides the exit status at the end.
    const bool incomplete = report.unreadable_count > 0;

    // Rounded up because sizes are whole bytes: 0.1 MB is 104857.6 bytes, so the minimum is
    // 104858. Cutting it to 104857 would let in an item just below the size asked for.
    const auto min_size = static_cast<std::uint64_t>(std::ceil(scanner.min_size_bytes));
    // The rows the window shows for the size chosen. Sizes at every level: the scan kept the
    // items either size asks for; the minimum and the order are those of the size written.
    const SizeChoice size_choice =
        command.all_levels ? SizeChoice::every_level : SizeChoice::ten_levels;
    // scanned is moved from here and must not be read afterwards.
    const std::vector<ScanItem> items = shown_rows(std::move(scanned), size_choice, min_size);

    std::vector<ExportRow> rows;
    const auto add = [&rows, size_choice](const ScanItem &item, std::optional<ChildChange> change) {
        rows.push_back({item.name, item.type, shown_size(item, size_choice), item.disk.allocated,
                        change, item.path});
    };
    if (history::in_build()) {
        history::Store store;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const history::Visit visit = history::visit(
            store, scanner.scanned_folder,
            std::chrono::duration_cast<std::chrono::seconds>(now).count(), min_size, children,
            history::ScanSettings{.one_file_system = command.one_file_system}, incomplete);
        // Not fatal: the rows are still written, and the exit status does not change.
        if (!visit.problem.empty())
            err << "History is unavailable: " << visit.problem << "\n";
        // Without an earlier scan there is nothing to compare, and rows stays empty for the
        // fallback below.
        if (!visit.earlier.empty()) {
            const ScanComparison comparison = compare_scans(children, visit.last_children);
            const ComparedRows compared =
                compared_rows(items, scanner.scanned_folder.path, children, comparison, min_size);
            // The changes are matched to the items by index, so items must keep its order after
            // compared_rows has seen it.
            for (std::size_t i = 0; i < items.size(); ++i)
                add(items[i], compared.item_changes[i]);
            // These follow all the items, whatever their size.
            for (std::size_t i = 0; i < compared.grown.size(); ++i)
                add(compared.grown[i], compared.grown_changes[i]);
        }
    }
    // Reached without a history in the build, without an earlier scan, or when nothing was left to
    // show; in that last case items is empty too and the loop adds nothing.
    if (rows.empty())
        for (const ScanItem &item : items)
            add(item, std::nullopt);
    // The view decides only what is written: the visit to the history above happens for each of
    // them.
    if (command.view == View::children)
        out << export_rows(rows, command.format);
    else if (report.summary && command.view == View::largest)
        out << largest_files(*report.summary, scanner.scanned_folder.path, command);
    else if (report.summary)
        out << file_types(*report.summary, command.format);
    // A buffered stream may notice a full disk only when it is flushed, so the flush has to come
    // before the test.
    out.flush();
    if (!out) {
        err << "clearloft: cannot write the rows\n";
        return 1;
    }
    return incomplete ? 1 : 0;
}

} // namespace export_cli
