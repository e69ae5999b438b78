#pragma once

#include <QDateTime>
#include <QString>

namespace th {

// What reading one of the program's own files found.
enum class FileFound { Read, Missing, Damaged };

namespace damagedfile {

// Moves a file that could not be read as what it should be out of the way, beside itself as
// "<name>.damaged-<yyyyMMdd-HHmmss>", so nothing the officer had is written over. Returns the
// name it is kept under; empty when it could not be moved.
QString keepAside(const QString& path, const QDateTime& now);

// What the officer is told: "- <name> was damaged; it is kept as <kept>, and <instead> used
// instead." (or that it could not be kept).
QString notice(const QString& path, const QString& kept, const QString& instead);

} // namespace damagedfile
} // namespace th
