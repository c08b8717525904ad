#pragma once
// clearloft --export: a scan without a window, its rows written to standard output.

#include <ostream>

namespace export_cli {

// Whether the command line asks for the export or its help rather than for the window.
bool wanted(int argc, char **argv);

// Runs the command line: 0 when the rows were written (or the help), 1 when the folder could
// not be scanned (the reason on `err`) or a folder beneath it could not be read (each named on
// `err`, one line each; the rows are still written), 2 for a command line it does not take.
int run(int argc, char **argv, std::ostream &out, std::ostream &err);

} // namespace export_cli
