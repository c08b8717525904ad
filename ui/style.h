#pragma once
// The window's style sheets, kept as files in the program's resources (ui/styles).

#include <QString>

namespace style {

// The sheet ui/styles/{name}.qss as it is applied: its /* */ comments, with the line end
// that follows each, left out. Each file is read once per process; an unknown name gives
// an empty sheet. GUI thread only.
const QString &sheet(const QString &name);

} // namespace style
