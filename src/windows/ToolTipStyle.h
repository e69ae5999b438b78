#pragma once

#include <QString>

namespace th {

// Tooltips take the style sheet of the widget they belong to, so a sheet that gives labels white
// text or no background would give its tooltips the same on a dark or missing ground. Appended
// after such a rule, this keeps them dark on pale yellow. The rule must have a selector (a sheet
// mixing bare declarations and rules is not read), and the tooltip rule comes after it.
inline QString toolTipStyle() {
    return QStringLiteral(" QToolTip { color: black; background: #ffffe1;"
                          " border: 1px solid #606060; padding: 1px; }");
}

} // namespace th
