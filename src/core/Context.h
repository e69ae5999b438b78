#pragma once

#include "core/BoardingState.h"
#include "core/ChannelLogs.h"
#include "core/ChatQueue.h"
#include "core/Clock.h"
#include "core/DesktopAlerts.h"
#include "core/FileIdentity.h"
#include "core/FileWriter.h"
#include "core/HeartyTable.h"
#include "core/OptionNotice.h"
#include "core/OptionStore.h"
#include "core/OwnCrew.h"
#include "core/PirateLists.h"
#include "core/ProgramFolder.h"
#include "core/ReferenceData.h"
#include "core/StatsQueue.h"
#include "core/VesselStatus.h"
#include "core/VoyageLedger.h"

#include <QString>

namespace th {

struct PillageState;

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
    // `pillage` is the booty's own record (src/booty/PillageState.h), kept by whoever makes the
    // Context and outliving it.
    Context(ProgramFolder folder, Clock& clock, PillageState& pillage)
        : folder(std::move(folder)), clock(clock), pillage(pillage) {
        options.resetToDefaults();
        todayStamp = th::todayStamp(clock.now().date());
        files.addFailureHandler([this](const FileWriter::Failure& failure) {
            const QString text = failure.reason.isEmpty()
                                     ? failure.note
                                     : failure.note + QStringLiteral(": ") + failure.reason;
            channels.post(QStringLiteral("THLog"), text);
        });
    }

    ProgramFolder folder;
    Clock& clock;

    OptionStore options;
    // Told after a change of `options` that an open options window shows.
    OptionNotice optionNotice;
    WindowSettings settings;
    ReferenceData reference;
    QString language = QStringLiteral("English");

    PirateIdentity identity;
    LogLocations logs;
    // Where the pirate's chat log ended when the pirate signed in; the voyage reads on from there.
    FileMark chatLogMark;
    QString todayStamp;

    ChannelLogs channels{settings, clock};
    ChatQueue chatQueue;

    // Aboard the vessel: the seven pirate lists, who may board, what the vessel is doing.
    PirateLists lists;
    BoardingState boarding;
    VesselStatus vessel;
    OwnCrew ownCrew;
    // Pirates waiting for a stats page read.
    StatsQueue statsQueue;
    // The hearty list: each entry a three-character prefix, then the hearty's name.
    QStringList heartyList;
    // The pillage table and the voyage totals (src/booty).
    PillageState& pillage;
    // Every battle of the voyage with its greedy hits (src/booty/BattleLedger.h).
    VoyageLedger ledger;
    // The hearties' names, online marks and ratings, filled from the own stats page.
    HeartyTable heartyTable;
    // The own pirate's experience and standing words, "<Skil>=<Word>", from its stats page.
    QStringList ownExperience;
    QStringList ownStandings;
    // The game's web host of an ocean; "{ocean}" stands for the ocean in lower case.
    QString webAddress = QStringLiteral("http://{ocean}.puzzlepirates.com");
    // The problem met while loading the pirate, shown once by the main window; empty when none.
    QString loadNotice;
    // Warnings that also go to the desktop's notifications.
    DesktopAlerts desktopAlerts;
    // The user answered "Ignore" to the missing game client notice; cleared when the main window
    // opens.
    bool ignoreMissingClient = false;

    // Rewrites the lists and the pillage back-up off this thread; a failure is posted to "THLog"
    // with its cause.
    // Last, so it finishes its writes, and reports them, before anything else goes.
    FileWriter files{clock};
};

} // namespace th
