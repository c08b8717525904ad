#pragma once
// A path written so that a shell reads it back as the very same path: a POSIX shell (bash, zsh,
// ksh) byte for byte, or Windows' cmd.

#include <string>

// `path` as it is when every byte is one a shell takes literally (letters, digits and
// _ @ % + = : , . / -); in single quotes when it is valid UTF-8 without control characters;
// otherwise in the $'...' form, with each byte that is not valid UTF-8 or is a control
// character written as a three-digit octal escape (\351), and \ and ' escaped. An empty path
// gives ''.
std::string shell_quote(const std::string &path);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_valid_utf8(const std::string &text);

// `path` (UTF-8, or WTF-8 on Windows) as Windows writes it and cmd reads it back: with
// backslashes, in double quotes when it holds a space or one of the characters cmd splits or
// expands a word at (& ( ) [ ] { } ^ = ; ! ' + , ` ~, the ones its own file-name completion
// quotes), with any backslashes that end it doubled inside the quotes, so that a program's
// parser does not take the last one as escaping the closing quote. Windows allows no " in a
// name, so nothing inside needs escaping. An empty path gives "".
std::string windows_quote(const std::string &path);
