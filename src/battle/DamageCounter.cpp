/*
 * Keeps a tally of hits, rocks and rams for each of the two ships and works out their damage from
 * it on demand. An entry raises a count only while there is room below the capacity, but its code
 * is appended to the history in either case, and undo() reads that history from its end. A ship's
 * own figures set its capacity and the cost of a rock, while the other ship's figures set the cost
 * of a hit or ram. Changes emit changed(), on which views can read the figures again.
 */
#include "battle/DamageCounter.h"

#include "battle/DamageFigures.h"
#include "battle/ShipTable.h"

#include <algorithm>

namespace th {

namespace {

// Has to equal the length of each code constant in the class, since histories are read and cut in
// steps of this size.
constexpr int codeLength = 6;

QString hintSuffix(QStringView lastCode) {
    if (lastCode == DamageCounter::ramCode) {
        return QStringLiteral(" (Ram)");
    }
    if (lastCode == DamageCounter::homeRockCode || lastCode == DamageCounter::enemyRockCode) {
        return QStringLiteral(" (Rock)");
    }
    if (lastCode == DamageCounter::homeHitCode || lastCode == DamageCounter::enemyHitCode) {
        return QStringLiteral(" (CB Hit)");
    }
    return {};
}

// The result is a view into the history and holds only until that string changes; it is empty for
// an empty history.
QStringView lastCode(const QString& history) {
    return history.size() >= codeLength ? QStringView(history).right(codeLength) : QStringView();
}

} // namespace

DamageCounter::DamageCounter(const ReferenceData& reference, QObject* parent)
    : QObject(parent), reference_(reference) {}

// A rock costs a twentieth of the capacity, which in twentieths of a unit is the capacity itself,
// so rocks are not multiplied by the unit. With capacity 20, three hits from medium balls (3 units
// each) and one rock make 20 * 9 + 20 = 200, or 10 units.
qint64 DamageCounter::damage(Side side) const {
    const SideState& own = sides_[index(side)];
    const ShipFigures& them = other(side).ship;
    const qint64 total =
        damage::unit * (qint64(own.hits) * them.perHit() + qint64(own.rams) * them.ramDamage) +
        qint64(own.rocks) * own.ship.capacity;
    return std::min(total, damage::unit * own.ship.capacity);
}

// A ship of capacity 0 is full from the start, because its damage is held at 0, so hits and rocks
// on it are not counted.
bool DamageCounter::full(Side side) const {
    return damage(side) >= damage::unit * capacity(side);
}

void DamageCounter::hit(Side side) {
    SideState& s = state(side);
    if (!full(side)) {
        ++s.hits;
    }
    s.history += side == Side::Home ? homeHitCode : enemyHitCode;
    emit changed();
}

void DamageCounter::rock(Side side) {
    SideState& s = state(side);
    if (!full(side)) {
        ++s.rocks;
    }
    s.history += side == Side::Home ? homeRockCode : enemyRockCode;
    emit changed();
}

void DamageCounter::ram() {
    // Either ship having room is enough, and both counts rise together; damage() holds the ship
    // that is already full at its capacity.
    if (!full(Side::Home) || !full(Side::Enemy)) {
        ++sides_[0].rams;
        ++sides_[1].rams;
    }
    sides_[0].history += ramCode;
    sides_[1].history += ramCode;
    emit changed();
}

void DamageCounter::undo(Side side) {
    SideState& s = state(side);
    // Points into s.history, so that string may be shortened only after the last use of code.
    const QStringView code = lastCode(s.history);
    if (code.isEmpty()) {
        return;
    }
    if (code == ramCode) {
        SideState& o = other(side);
        --s.rams;
        --o.rams;
        // The other ship may have taken entries since the ram, so its history is searched from the
        // newest back. In ":RAM!::ENHT:" position 6 is a hit and position 0 the ram, which leaves
        // ":ENHT:".
        for (qsizetype at = o.history.size() - codeLength; at >= 0; at -= codeLength) {
            if (QStringView(o.history).mid(at, codeLength) == ramCode) {
                o.history.remove(at, codeLength);
                break;
            }
        }
    } else if (code == homeRockCode || code == enemyRockCode) {
        --s.rocks;
    } else {
        --s.hits;
    }
    // Entries made at capacity added no count, so taking them back may go below 0.
    for (SideState& each : sides_) {
        each.hits = std::max(each.hits, 0);
        each.rocks = std::max(each.rocks, 0);
        each.rams = std::max(each.rams, 0);
    }
    s.history.chop(codeLength);
    emit changed();
}

void DamageCounter::open(const QString& shipType) {
    open_ = true;
    for (const Side side : {Side::Home, Side::Enemy}) {
        // The defaults come first because an unknown type changes nothing and a record without a
        // ball size keeps the previous one; figures from the last opening would otherwise remain.
        state(side).ship = ShipFigures{};
        chooseShipType(side, shipType);
    }
    reset();
}

void DamageCounter::close() {
    open_ = false;
    emit closed();
}

void DamageCounter::reset() {
    for (SideState& s : sides_) {
        s.hits = s.rocks = s.rams = 0;
        s.history.clear();
    }
    emit changed();
}

void DamageCounter::chooseShip(Side side, int slot) {
    ShipFigures& ship = state(side).ship;
    ship.slot = slot;
    if (const int size = ballSizeIndex(reference_.shipField(slot, shipfield::ballSize))) {
        ship.sizeIndex = size;
    }
    ship.capacity = shipNumber(reference_, slot, shipfield::capacity);
    ship.ramDamage = shipNumber(reference_, slot, shipfield::ramDamage);
    emit changed();
}

void DamageCounter::chooseShipType(Side side, const QString& type) {
    // Slot 0 stands for no such type.
    if (const int slot = reference_.shipSlot(type)) {
        chooseShip(side, slot);
    }
}

void DamageCounter::resetShip(Side side) {
    state(side).ship = ShipFigures{};
    emit changed();
}

void DamageCounter::setBoardMode(BoardMode mode) {
    boardMode_ = mode;
    emit changed();
}

QString DamageCounter::undoHint(Side side) const {
    const QString base = side == Side::Home
                             ? QStringLiteral("Undo the last damage entry to your home ship.")
                             : QStringLiteral("Undo the last damage entry to the enemy ship.");
    return base + hintSuffix(lastCode(sides_[index(side)].history));
}

} // namespace th
