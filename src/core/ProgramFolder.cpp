/*
 * Builds paths by joining text onto a root cleaned once in the constructor; nothing here looks at
 * the disk.
 */
#include "core/ProgramFolder.h"

#include "core/Names.h"

#include <QDir>

namespace th {

ProgramFolder::ProgramFolder(QString root) : root_(QDir::cleanPath(root)) {}

QString ProgramFolder::path(const QString& relative) const {
    return root_ + QLatin1Char('/') + relative;
}

// Only the pirate's name is normalised; the ocean goes in as given.
QString ProgramFolder::profileFolder(const QString& pirate, const QString& ocean) const {
    return users() + QLatin1Char('/') + normaliseName(pirate) + QLatin1Char('_') + ocean;
}

QString ProgramFolder::universalFolder() const {
    return users() + QStringLiteral("/UniversalPirate_All");
}

} // namespace th
