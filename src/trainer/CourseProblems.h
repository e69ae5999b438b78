#pragma once

#include <QStringList>

namespace th::course {

// Why a reader refuses the document, or what is wrong in it: line 10 missing or not the first
// step, a step of 1..line 3 missing, a step line out of order, a check line that is not one.
// Empty for a sound document.
QStringList problems(const QStringList& lines);

} // namespace th::course
