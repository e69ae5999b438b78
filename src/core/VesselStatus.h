#pragma once

#include <QString>

#include <array>

namespace th {

// What the vessel is doing, as the chat lines and the game client's log tell it.
struct VesselStatus {
    static constexpr int rosterSlots = 340;
    static constexpr int grappleLeaverSlots = 30;

    // "onland", "sailing", "pursuit", "inbattle" or "grappled".
    QString state = QStringLiteral("onland");
    // While on, a battle result adds to the vessel list instead of replacing it.
    bool atlantis = false;
    // Pirates seen at duty stations in the current battle; empty slots are empty texts.
    std::array<QString, rosterSlots> battleRoster{};
    // Pirates who left while the vessels were grappled.
    std::array<QString, grappleLeaverSlots> grappleLeavers{};
    // The user's pirate was among the winners of the last battle result; the booty chest line
    // reads and clears it.
    bool won = false;
    QString lastShipName;
    // The ship type the game client's log last named (a ship of the reference data).
    QString shipType;
    // The crew owning the vessel when it is not the user's crew.
    QString vesselCrewName;
    // Lines left until the ship announcement names the ship; 0 when idle.
    int shipAnnouncement = 0;

    bool fighting() const {
        return state == QLatin1String("inbattle") || state == QLatin1String("grappled");
    }
    // The user's click on the Atlantis picture: switched on, the vessel is in battle (a grapple
    // stays one); switched off, the state stays as it is.
    void toggleAtlantis() {
        atlantis = !atlantis;
        if (atlantis && state != QLatin1String("grappled")) {
            state = QStringLiteral("inbattle");
        }
    }
};

} // namespace th
