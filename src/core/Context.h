#pragma once

#include "core/ChannelLogs.h"
#include "core/ChatQueue.h"
#include "core/Clock.h"
#include "core/OptionStore.h"
#include "core/PillageState.h"
#include "core/ProgramFolder.h"
#include "core/ReferenceData.h"

#include <QString>

namespace th {

// The signed-in pirate: name normalised (first letter upper case), ocean as the reference data
// lists it.
struct PirateIdentity {
    QString name;
    QString ocean;
};

// Where the game's logs are (LogLoc.txt).
struct LogLocations {
    QString mode = QStringLiteral("Automatic"); // "Manual" or "Automatic"
    QString chatLogFolder;                      // ends with "/" when set
    QString chatLogSuffix;                      // begins with "_"
    QString yohohoFolder;                       // a folder, or "not found"
};

// The program-wide records, one per run, passed by reference to every part that needs them.
// Tests make a fresh one on a temporary program folder.
struct Context {
    Context(ProgramFolder folder, Clock& clock) : folder(std::move(folder)), clock(clock) {
        options.resetToDefaults();
        todayStamp = th::todayStamp(clock.now().date());
    }

    ProgramFolder folder;
    Clock& clock;

    OptionStore options;
    WindowSettings settings;
    ReferenceData reference;
    QString language = QStringLiteral("English");

    PirateIdentity identity;
    LogLocations logs;
    QString todayStamp;

    ChannelLogs channels{options, settings, clock, folder};
    ChatQueue chatQueue;
    // The pillage table and the voyage totals (src/booty).
    PillageState pillage;
    // The problem met while loading the pirate, shown once by the main window; empty when none.
    QString loadNotice;
    // The user answered "Ignore" to the missing game client notice; cleared when the main window
    // opens.
    bool ignoreMissingClient = false;
};

} // namespace th
