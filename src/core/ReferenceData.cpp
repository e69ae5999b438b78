/*
 * Looks up ships in a fixed table whose slots and fields count from 1 for callers and from 0 in
 * the array.
 */
#include "core/ReferenceData.h"

namespace th {

QString ReferenceData::shipField(int slot, int field) const {
    if (slot < 1 || slot > shipSlots || field < 1 || field > shipFields) {
        return {};
    }
    return ships[slot - 1][field - 1];
}

// An empty type is refused, or it would match the first unused slot.
int ReferenceData::shipSlot(const QString& type) const {
    for (int slot = 1; slot <= shipSlots; ++slot) {
        if (!type.isEmpty() && ships[slot - 1][0] == type) {
            return slot;
        }
    }
    return 0;
}

QStringList ReferenceData::shipTypes() const {
    QStringList types;
    for (const auto& ship : ships) {
        if (!ship[0].isEmpty()) {
            types.append(ship[0]);
        }
    }
    return types;
}

} // namespace th
