#pragma once
// A path written so that a POSIX shell (bash, zsh, ksh) reads it back as the very same bytes.

#include <string>

// `path` as it is when every byte is one a shell takes literally (letters, digits and
// _ @ % + = : , . / -); in single quotes when it is valid UTF-8 without control characters;
// otherwise in the $'...' form, with each byte that is not valid UTF-8 or is a control
// character written as a three-digit octal escape (\351), and \ and ' escaped. An empty path
// gives ''.
std::string shell_quote(const std::string &path);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_valid_utf8(const std::string &text);
