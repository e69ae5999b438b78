/*
 * Builds a pirate's record, its key and the table's path.
 */
#include "database/PirateRecord.h"

namespace th {

PirateRecord PirateRecord::make(const QString& ocean, const QString& name) {
    PirateRecord record;
    record.oceanName = pirateKey(ocean, name);
    record.name = name;
    record.ocean = ocean;
    return record;
}

// Ocean "Cobalt" and name "Jack" give "Cobalt-Jack", the text PirateTable::find() looks up.
QString pirateKey(const QString& ocean, const QString& name) {
    return ocean + QLatin1Char('-') + name;
}

QString pirateTablePath(const ProgramFolder& folder) {
    return folder.path(QStringLiteral("Data/NewTHData.db"));
}

} // namespace th
