#include "core/scanner.h"

RemovalTally FileScanner::remove_items(const std::vector<std::string> &) { return {}; }
RemovalTally FileScanner::move_to_trash(const std::vector<std::string> &) { return {}; }
