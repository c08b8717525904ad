/*
 * Turns a path into text a shell reads back as one word, and checks UTF-8. Validation and POSIX
 * quoting share one decoder, which measures the sequence at an offset and gives 0 for a malformed
 * one. POSIX quoting scans the path once to choose between bare, single-quoted and $'...' output,
 * then builds the chosen form. Windows quoting works separately, byte by byte, without validating.
 * The functions share no state and return new strings.
 */
#include "core/export/shell_quote.h"

#include <cstddef>
#include <cstring>

namespace {

// No byte from 0x80 up passes, so a path with any non-ASCII character gets quoted even when it is
// valid UTF-8.
bool is_safe(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '_':
    case '@':
    case '%':
    case '+':
    case '=':
    case ':':
    case ',':
    case '.':
    case '/':
    case '-':
        return true;
    default:
        return false;
    }
}

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none.
std::size_t sequence_length(const std::string &text, std::size_t at)
{
    // Where char is signed, a byte such as 0xe9 would be negative and pass the ASCII test below;
    // the cast prevents that.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // These bounds apply to the second byte alone; later ones may span 0x80 to 0xbf. So e0 80 80
    // fails, as 0x80 is below the 0xa0 that lead e0 demands.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0)
            low = 0xa0; // overlong
        else if (lead == 0xed)
            high = 0x9f; // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0)
            low = 0x90; // overlong
        else if (lead == 0xf4)
            high = 0x8f; // past U+10FFFF
    } else {
        return 0;
    }
    // Must precede the loop, which would otherwise read past the end of a truncated sequence.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char c = byte(at + i);
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xbf))
            return 0;
    }
    return length;
}

} // namespace

bool is_valid_utf8(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequence_length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string shell_quote(const std::string &path)
{
    if (path.empty())
        return "''";
    bool plain = true;
    bool printable = true;
    for (std::size_t i = 0; i < path.size();) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        const std::size_t length = sequence_length(path, i);
        if (length == 0 || is_control(c)) {
            printable = false;
            break;
        }
        plain = plain && is_safe(c);
        i += length;
    }
    if (plain && printable)
        return path;
    std::string quoted;
    if (printable) {
        quoted = "'";
        for (const char c : path) {
            if (c == '\'')
                quoted += "'\\''"; // a quote ends the quoting, is escaped, and quoting resumes
            else
                quoted += c;
        }
        quoted += '\'';
        return quoted;
    }
    quoted = "$'";
    for (std::size_t i = 0; i < path.size();) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        const std::size_t length = sequence_length(path, i);
        // Just one byte is escaped before decoding resumes, so valid text after a stray byte
        // survives. 0xe9 gives the digits 3, 5, 1; the fixed three digits keep a following digit
        // out of the escape.
        if (length == 0 || is_control(c)) {
            quoted += '\\';
            quoted += static_cast<char>('0' + (c >> 6));
            quoted += static_cast<char>('0' + ((c >> 3) & 7));
            quoted += static_cast<char>('0' + (c & 7));
            ++i;
            continue;
        }
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted.append(path, i, length);
        i += length;
    }
    quoted += '\'';
    return quoted;
}

std::string windows_quote(const std::string &path)
{
    std::string written = path;
    bool quote = path.empty();
    for (char &c : written) {
        // strchr also matches the terminating null, hence the test for '\0'.
        if (c == '/')
            c = '\\';
        else if (c == ' ' || (c != '\0' && std::strchr("&()[]{}^=;!'+,`~", c)))
            quote = true;
    }
    if (!quote)
        return written;
    std::size_t trailing = 0;
    while (trailing < written.size() && written[written.size() - 1 - trailing] == '\\')
        ++trailing;
    return '"' + written + std::string(trailing, '\\') + '"';
}
