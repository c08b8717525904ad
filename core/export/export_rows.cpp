/*
 * Turns rows already gathered into one string of CSV or JSON text, for folder contents, largest
 * files and file types. Names and paths are raw bytes, so they first pass through as_text, which
 * yields something printable, and then through csv_field or json_string, which escape it for the
 * format. JSON rows that have a path also carry its exact bytes in base64, since the printable
 * form may differ from them. Nothing is kept between calls, and rows come out in the order given.
 */
#include "core/export/export_rows.h"

#include "core/export/shell_quote.h"

namespace {

// Keeps valid UTF-8 as it is and gives other bytes to shell_quote. The result still needs the
// escaping of the output format, so this runs before csv_field or json_string, not after.
std::string as_text(const std::string &bytes)
{
    return is_valid_utf8(bytes) ? bytes : shell_quote(bytes);
}

// Quotes a field only when a comma, quote or line break would otherwise split it; inside the
// quotes each quote is doubled, so a"b becomes "a""b".
void csv_field(std::string &out, const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Bytes from 0x80 up are copied unchanged, so `text` must already be valid UTF-8 for the JSON to
// be valid.
void json_string(std::string &out, const std::string &text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte would be negative, pass the control character test
        // below and index `hex` out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

std::string base64(const std::string &bytes)
{
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four digits for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned value = unsigned(at(i)) << 16 | unsigned(at(i + 1)) << 8 | at(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += digits[(value >> shift) & 63];
    }
    // One or two bytes left over are padded with zero bits and "=" up to four characters: "M"
    // gives "TQ==", "Ma" gives "TWE=".
    if (const std::size_t left = bytes.size() - i) {
        const unsigned value = unsigned(at(i)) << 16 | (left == 2 ? unsigned(at(i + 1)) << 8 : 0);
        out += digits[(value >> 18) & 63];
        out += digits[(value >> 12) & 63];
        out += left == 2 ? digits[(value >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string export_rows(const std::vector<ExportRow> &rows, ExportFormat format)
{
    std::string out;
    if (format == ExportFormat::csv) {
        out += "name,type,bytes,bytes on disk,change in bytes,path\n";
        for (const ExportRow &row : rows) {
            csv_field(out, as_text(row.name));
            // The type is written without csv_field, so it must hold no comma, quote or line
            // break.
            out += ',' + row.type + ',' + std::to_string(row.bytes) + ',' +
                std::to_string(row.on_disk) + ',';
            // The field stays empty when there is no change to tell; new wins over incomplete when
            // both are set.
            if (row.change)
                out += row.change->is_new    ? "new"
                    : row.change->incomplete ? "incomplete"
                                             : std::to_string(row.change->bytes);
            out += ',';
            csv_field(out, as_text(row.path));
            out += '\n';
        }
        return out;
    }
    out += '[';
    bool first = true;
    for (const ExportRow &row : rows) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "{\"name\": ";
        json_string(out, as_text(row.name));
        out += ", \"type\": ";
        json_string(out, row.type);
        out += ", \"bytes\": " + std::to_string(row.bytes) +
            ", \"bytes_on_disk\": " + std::to_string(row.on_disk) + ", \"change_bytes\": ";
        // A number appears only when the change is known in full; otherwise null, and the two
        // flags after it tell new, incomplete and no change apart.
        out += row.change && !row.change->is_new && !row.change->incomplete
            ? std::to_string(row.change->bytes)
            : "null";
        out += ", \"new\": ";
        out += row.change && row.change->is_new ? "true" : "false";
        out += ", \"incomplete\": ";
        out += row.change && row.change->incomplete ? "true" : "false";
        out += ", \"path\": ";
        json_string(out, as_text(row.path));
        out += ", \"path_base64\": \"" + base64(row.path) + "\"}";
    }
    // No rows give "[]" on one line.
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

namespace {

// Opens a JSON array's next object; closed by the caller.
void next_object(std::string &out, bool &first)
{
    out += first ? "\n{" : ",\n{";
    first = false;
}

std::string number(std::uint64_t value) { return std::to_string(value); }

} // namespace

std::string export_largest_files(const std::vector<LargestFileRow> &rows, ExportFormat format)
{
    std::string out;
    if (format == ExportFormat::csv) {
        out += "name,bytes,bytes on disk,path\n";
        for (const LargestFileRow &row : rows) {
            csv_field(out, as_text(row.name));
            out += ',' + number(row.bytes) + ',' + number(row.on_disk) + ',';
            csv_field(out, as_text(row.path));
            out += '\n';
        }
        return out;
    }
    out += '[';
    bool first = true;
    for (const LargestFileRow &row : rows) {
        next_object(out, first);
        out += "\"name\": ";
        json_string(out, as_text(row.name));
        out += ", \"bytes\": " + number(row.bytes) + ", \"bytes_on_disk\": " + number(row.on_disk) +
            ", \"path\": ";
        json_string(out, as_text(row.path));
        out += ", \"path_base64\": \"" + base64(row.path) + "\"}";
    }
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}

// The type goes through as_text and csv_field here, unlike in export_rows, so it may hold commas
// or bytes that are not UTF-8.
std::string export_file_types(const std::vector<FileTypeRow> &rows, ExportFormat format)
{
    std::string out;
    if (format == ExportFormat::csv) {
        out += "type,files,bytes,bytes on disk\n";
        for (const FileTypeRow &row : rows) {
            csv_field(out, as_text(row.type));
            out += ',' + number(row.files) + ',' + number(row.bytes) + ',' + number(row.on_disk) +
                '\n';
        }
        return out;
    }
    out += '[';
    bool first = true;
    for (const FileTypeRow &row : rows) {
        next_object(out, first);
        out += "\"type\": ";
        json_string(out, as_text(row.type));
        out += ", \"files\": " + number(row.files) + ", \"bytes\": " + number(row.bytes) +
            ", \"bytes_on_disk\": " + number(row.on_disk) + '}';
    }
    out += rows.empty() ? "]\n" : "\n]\n";
    return out;
}
