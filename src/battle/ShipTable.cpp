/*
 * Reads ship rows from the reference data by slot and numeric field, and turns them into the
 * filtered list of offered ships and the plain numbers the battle tools calculate with.
 */
#include "battle/ShipTable.h"

namespace th {

QList<ShipEntry> battleShips(const ReferenceData& reference) {
    QList<ShipEntry> ships;
    // Slots count from 1, and the last one is included.
    for (int slot = 1; slot <= ReferenceData::shipSlots; ++slot) {
        const QString name = reference.shipField(slot, shipfield::name);
        if (!name.isEmpty() && reference.shipField(slot, shipfield::kind) != u"monster") {
            ships.append({slot, name});
        }
    }
    return ships;
}

int ballSizeIndex(const QString& letter) {
    if (letter == u"S") {
        return 1;
    }
    if (letter == u"M") {
        return 2;
    }
    if (letter == u"L") {
        return 3;
    }
    return 0;
}

int shipNumber(const ReferenceData& reference, int slot, int field) {
    return reference.shipField(slot, field).trimmed().toInt();
}

} // namespace th
