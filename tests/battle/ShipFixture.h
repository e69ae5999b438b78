/*
 * Builds the ship reference data that the battle tests share, without reading any file. Expected
 * figures in those tests are worked out from these capacities, crews and ball sizes, so a changed
 * row means changed expectations.
 */
#pragma once

#include "core/ReferenceData.h"

namespace th::test {

// A small ship table: the seven standard ships in their usual order, a sea monster between them
// and ships of odd sizes after them.
inline ReferenceData battleShipTable() {
    // One ship in readable form; slot counts from 1.
    struct Row {
        int slot;
        const char* name;
        const char* kind;
        int capacity;
        int ram;
        int crew;
        const char* ball;
    };
    const Row rows[] = {
        {1, "Sloop", "sloop", 20, 1, 7, "S"},
        {2, "Cutter", "cutter", 24, 1, 12, "S"},
        {3, "Kraken", "monster", 200, 10, 0, "L"},
        {4, "Merchant Brig", "merchbrig", 40, 2, 20, "M"},
        {5, "War Brig", "warbrig", 50, 4, 30, "M"},
        {6, "Merchant Galleon", "merchgal", 60, 5, 30, "L"},
        {7, "War Frigate", "warfrig", 100, 6, 75, "L"},
        {8, "Grand Frigate", "grandfrig", 120, 8, 159, "L"},
        {9, "Junk", "junk", 80, 3, 18, "L"},
        {10, "Dhow", "dhow", 24, 1, 12, "M"},
        {11, "Raft", "raft", 0, 0, 2, "X"},
    };
    ReferenceData ref;
    for (const Row& r : rows) {
        // Slots count from 1 and the array from 0, hence the subtraction.
        auto& ship = ref.ships[r.slot - 1];
        ship[0] = QString::fromLatin1(r.name);
        ship[1] = QString::fromLatin1(r.kind);
        ship[2] = ship[0] + QStringLiteral(".bmp");
        ship[3] = ship[0] + QStringLiteral("DC.bmp");
        // Numbers are stored as text, like the other columns.
        ship[4] = QString::number(r.capacity);
        ship[5] = QString::number(r.ram);
        ship[6] = QString::number(r.crew);
        // The ball size sits apart at index 12; indexes 7 to 11 are left as they were.
        ship[12] = QString::fromLatin1(r.ball);
    }
    return ref;
}

} // namespace th::test
