// Removals of items beneath the scanned folder, asked for by the views beside the table.
#include "ui/removal_flow.h"

void RemovalFlow::run_beneath(const std::vector<BeneathItem> &, bool) {}
