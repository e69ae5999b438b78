#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace th {

// The texts that the wildcards ("*") of `pattern` stand for in `body`, in order, for a body that
// matches the pattern: each literal part of the pattern is found, letter case aside, as early
// as it can be after the one before it. Empty when the pattern has no wildcard, holds "?" or a
// bracket set (its parts are then no plain text), or the body does not follow it.
QStringList wildcardTexts(QStringView pattern, QStringView body);

} // namespace th
