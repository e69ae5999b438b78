#pragma once

#include "core/ReferenceData.h"

#include <QObject>
#include <QString>

#include <array>

namespace th {

enum class Side { Home, Enemy };
enum class BoardMode { SwordFight, Rumble };

// What a ship brings to a fight: its own figures, taken from its ship table record.
struct ShipFigures {
    int slot = 0;      // ship table slot, 0 while none was chosen
    int sizeIndex = 1; // its cannonballs: 1 small, 2 medium, 3 large
    int capacity = 20; // damage units at which it sinks
    int ramDamage = 1; // what it does to the other ship in a collision
    // Damage units one of its cannonballs does to the other ship.
    int perHit() const { return sizeIndex + 1; }
};

// The sea battle tally of the damage counter: cannonball hits, rocks and rams on either side,
// with an undo history, and the damage they add up to. Lives for the whole run: the board mode
// outlasts the window, everything else starts afresh whenever the window opens.
class DamageCounter : public QObject {
    Q_OBJECT
public:
    explicit DamageCounter(const ReferenceData& reference, QObject* parent = nullptr);

    // History entry codes, six characters each, newest last.
    static constexpr QStringView homeHitCode = u":HMHT:";
    static constexpr QStringView homeRockCode = u":HMRK:";
    static constexpr QStringView enemyHitCode = u":ENHT:";
    static constexpr QStringView enemyRockCode = u":ENRK:";
    static constexpr QStringView ramCode = u":RAM!:";

    // The window opens: the tally and both ships start afresh (a small-ball ship of capacity 20),
    // then both sides take the vessel's ship type `shipType` when the table has it.
    void open(const QString& shipType);
    // The window closed: closed() asks for the docked windows to be placed once more.
    void close();
    bool isOpen() const { return open_; }

    void hit(Side side);
    void rock(Side side);
    void ram();
    // Takes back the side's newest entry; a ram leaves both histories.
    void undo(Side side);
    // Counters, damage and histories back to nothing.
    void reset();

    // Takes the ship of table slot `slot` for the side. A record without a ball size letter keeps
    // the side's previous ball size.
    void chooseShip(Side side, int slot);
    // The side's ship by type name (field 1); an unknown name changes nothing.
    void chooseShipType(Side side, const QString& type);
    // The side's figures back to those of a small-ball ship of capacity 20.
    void resetShip(Side side);
    const ShipFigures& ship(Side side) const { return sides_[index(side)].ship; }

    BoardMode boardMode() const { return boardMode_; }
    void setBoardMode(BoardMode mode);

    int hits(Side side) const { return sides_[index(side)].hits; }
    int rocks(Side side) const { return sides_[index(side)].rocks; }
    int rams(Side side) const { return sides_[index(side)].rams; }
    const QString& history(Side side) const { return sides_[index(side)].history; }

    // The side's damage in twentieths of a unit (see DamageFigures.h), at most its capacity.
    qint64 damage(Side side) const;
    // Damage units the other ship's cannonball does to this side.
    int perHit(Side side) const { return other(side).ship.perHit(); }
    int capacity(Side side) const { return sides_[index(side)].ship.capacity; }

    // "Undo the last damage entry to your home ship." with " (CB Hit)", " (Rock)" or " (Ram)" for
    // the newest entry of the side's history.
    QString undoHint(Side side) const;

    // Tells the views that the damage options changed, so the figures are drawn anew.
    void optionsChanged() { emit changed(); }

signals:
    // Anything shown changed: the tally, a ship, the board mode or the options.
    void changed();
    // The window closed.
    void closed();

private:
    struct SideState {
        ShipFigures ship;
        int hits = 0;
        int rocks = 0;
        int rams = 0;
        QString history;
    };

    static int index(Side side) { return side == Side::Home ? 0 : 1; }
    SideState& state(Side side) { return sides_[index(side)]; }
    const SideState& other(Side side) const { return sides_[1 - index(side)]; }
    SideState& other(Side side) { return sides_[1 - index(side)]; }
    bool full(Side side) const;

    const ReferenceData& reference_;
    std::array<SideState, 2> sides_;
    BoardMode boardMode_ = BoardMode::SwordFight;
    bool open_ = false;
};

} // namespace th
