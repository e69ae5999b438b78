/*
 * Carries a run from the start to its close, with the shared Context as the place where results
 * are left for the rest of the program. prepare() loads the options, reference data, log locations
 * and settings into it; login() or proceed() adds the identity; close() writes the settings and
 * options back. prepare() has to come first, because the ocean lookups and the log panel's Apply
 * work on the oceans and log locations it loads. Failures to write are reported and do not stop
 * the run.
 */
#include "settings/SignIn.h"

#include "core/OptionEntries.h"
#include "core/TextFile.h"
#include "platform/Preferences.h"
#include "platform/Shell.h"
#include "settings/ConfigReader.h"
#include "settings/GameClient.h"
#include "settings/LastPirateFile.h"
#include "settings/LogDiscovery.h"
#include "settings/LogLocFile.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsFile.h"
#include "settings/SoundCue.h"
#include "settings/Versions.h"

#include <QFile>
#include <QFileInfo>

namespace th {

namespace {

// Everything up to and including the last "/"; the whole text when it has none.
QString folderPart(const QString& path) {
    // With no "/" lastIndexOf gives -1, so left(0) returns an empty text; "/logs/a.txt" gives
    // "/logs/".
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}
} // namespace

SignIn::SignIn(Context& ctx, SignInPorts ports, SignInPlaces places)
    : ctx_(ctx), ports_(ports), places_(std::move(places)) {}

void SignIn::recordInstallFolder() {
    ports_.preferences.setInstallFolder(ctx_.folder.root());
}

Result<> SignIn::prepare() {
    // Shared by the options and the settings read; tellDamaged empties it in between, so the first
    // notice is not posted twice.
    QString damaged;
    if (!readOptions(ctx_.folder.path(QStringLiteral("Users/Options.txt")), ctx_.options,
                     ctx_.clock.now(), &damaged)) {
        reportUnsaved(QStringLiteral("Users/Options.txt"));
    }
    tellDamaged(damaged);
    // Has to follow the options read, which supplies the "No Music" switch.
    if (musicOn()) {
        startMusic();
    }
    // The callback holds only a weak pointer to alive_: a shared one would keep the token alive
    // and the test could never tell that this object is gone. The test comes before any use of
    // `this`.
    checkForUpdate(ports_.web, places_.updateServer, releaseVersion(),
                   [this, alive = std::weak_ptr<int>(alive_)](const UpdateStatus& status) {
                       if (alive.expired()) {
                           return;
                       }
                       // Stored before the listener is called, so that the listener finds the new
                       // answer in update().
                       update_ = status;
                       if (updateShown_) {
                           updateShown_();
                       }
                   });
    Result<ReferenceData> reference =
        readReferenceData(ctx_.folder.path(QStringLiteral("Config.txt")));
    // The theme may already be playing and the update request is already out; a failure here
    // leaves both as they are.
    if (!reference) {
        return Failed{reference.reason()};
    }
    ctx_.reference = *std::move(reference);
    readLogLocations();
    const LastPirate last = readLastPirate(ctx_.folder.path(QStringLiteral("Users/all.txt")));
    // Set before listPirates(), which looks for this name in the list; the list in turn needs the
    // log locations read above.
    lastPirate_ = last.pirate;
    listPirates();
    chosenOcean_ = ctx_.reference.oceans.contains(last.ocean) ? last.ocean : QString();
    // The last ocean may not suit the chosen pirate, above all when the last pirate is no longer
    // listed and the first one took his place. If he has no chat log there, the ocean of his
    // newest log is taken; when there is none, the last ocean stays.
    if (!chosenPirate_.isEmpty() &&
        !QFileInfo::exists(chatLogPath(ctx_.logs, chosenPirate_, chosenOcean_))) {
        if (const QString ocean = oceanFor(chosenPirate_); !ocean.isEmpty()) {
            chosenOcean_ = ocean;
        }
    }
    if (!readSettings(ctx_.folder.path(QStringLiteral("Users/Settings.txt")), ctx_.settings,
                      ctx_.clock.now(), &damaged)) {
        reportUnsaved(QStringLiteral("Users/Settings.txt"));
    }
    tellDamaged(damaged);
    ctx_.todayStamp = todayStamp(ctx_.clock.now().date());
    // Whether the game started matters to no one here: each tick looks for its window.
    launchGameIfAsked(ctx_.options.general[generaloption::openGameOnStartUp], ports_.windows,
                      ports_.shell, ctx_.logs.yohohoFolder, places_.systemJava);
    return {};
}

void SignIn::openDownload() {
    ports_.shell.openAddress(QUrl(updateDownloadAddress(places_.updateServer)));
}

QString SignIn::oceanFor(const QString& pirate) const {
    return latestOceanOf(ctx_.logs, pirate, ctx_.reference.oceans);
}

void SignIn::readLogLocations() {
    const LogDiscovery found =
        findLogLocations(ctx_.folder.path(QStringLiteral("Users/LogLoc.txt")), ports_.preferences,
                         places_.installFolders);
    if (!found.stored) {
        reportUnsaved(QStringLiteral("Users/LogLoc.txt"));
    }
    ctx_.logs = found.logs;
    discoveryMessage_ = found.message;
    discoveryLookedFor_ = found.lookedFor;
}

void SignIn::listPirates() {
    pirates_ = piratesWithChatLogs(ctx_.logs);
    // value(0) gives an empty name for an empty list, where indexing would be out of range.
    chosenPirate_ = pirates_.contains(lastPirate_) ? lastPirate_ : pirates_.value(0);
}

LoginCheck SignIn::login(const QString& pirate, const QString& ocean) {
    const LoginCheck check = checkLogin(ctx_.logs, pirate, ocean, ctx_.clock.now());
    // Any other result leaves the identity untouched, and the caller decides whether to go on with
    // proceed().
    if (check == LoginCheck::Ready) {
        proceed(pirate, ocean);
    }
    return check;
}

void SignIn::proceed(const QString& pirate, const QString& ocean) {
    ctx_.identity = identityFor(pirate, ocean);
    signedInAs_ = pirate;
}

void SignIn::applyLogLocations(const LogEdits& edits) {
    if (!edits.chatLog.isEmpty() && edits.chatLogEdited) {
        // A chat log is named <Pirate>_<ocean>_<name>: the suffix starts at the second "_".
        ctx_.logs.chatLogFolder = folderPart(edits.chatLog);
        // For "/logs/Pegleg_emerald_chat.txt" the folder is "/logs/" and `file` the rest; the
        // underscores stand at 6 and 14, so the suffix is "_chat.txt" and the picked pirate
        // "Pegleg". With fewer than two underscores the suffix is empty.
        const QString file = edits.chatLog.mid(ctx_.logs.chatLogFolder.size());
        const qsizetype first = file.indexOf(QLatin1Char('_'));
        const qsizetype second = first < 0 ? -1 : file.indexOf(QLatin1Char('_'), first + 1);
        ctx_.logs.chatLogSuffix = second < 0 ? QString() : file.mid(second);
        // Must come after the folder and suffix are set, as the list is built from them, and
        // before the picked pirate is chosen, as it resets chosenPirate_.
        listPirates();
        // Without an underscore `first` is -1, and left() then returns the whole name.
        const QString picked = file.left(first);
        for (const QString& pirate : pirates_) {
            if (pirate.compare(picked, Qt::CaseInsensitive) == 0) {
                // Takes the list's spelling, not the file name's. When nothing matches, the choice
                // made by listPirates() stands.
                chosenPirate_ = pirate;
            }
        }
        if (const QString ocean =
                oceanOfChatLog(file, ctx_.logs.chatLogSuffix, ctx_.reference.oceans);
            !ocean.isEmpty()) {
            chosenOcean_ = ocean;
        }
    }
    if (!edits.yohohoLog.isEmpty() && edits.yohohoLogEdited) {
        ctx_.logs.yohohoFolder = folderPart(edits.yohohoLog);
    }
    // Done even when neither log was edited, so the remember choice can be changed by itself.
    ctx_.logs.mode = edits.remember ? QStringLiteral("Manual") : QStringLiteral("Automatic");
    if (!writeLogLocations(ctx_.folder.path(QStringLiteral("Users/LogLoc.txt")), ctx_.logs)) {
        reportUnsaved(QStringLiteral("Users/LogLoc.txt"));
    }
}

void SignIn::tellDamaged(QString& notice) {
    if (!notice.isEmpty()) {
        ctx_.channels.post(QStringLiteral("THLog"), notice);
        notice.clear();
    }
}

void SignIn::reportUnsaved(const QString& file) {
    ctx_.files.reportFailure(ctx_.folder.path(file));
}

bool SignIn::musicOn() const {
    // The option is stored in the negative: set means silence.
    return !ctx_.options.sounds[soundoption::noMusic];
}

void SignIn::startMusic() {
    loopSoundFile(ctx_, &ports_.sound, QStringLiteral("Theme.wav"));
}

void SignIn::toggleUniversalPirate() {
    ctx_.settings.universalPirate = !ctx_.settings.universalPirate;
}

void SignIn::toggleMusic() {
    if (musicOn()) {
        ctx_.options.sounds.set(soundoption::noMusic, true);
        stopSound(&ports_.sound);
    } else {
        ctx_.options.sounds.set(soundoption::noMusic, false);
        startMusic();
    }
}

void SignIn::stopMusic() {
    stopSound(&ports_.sound);
}

// The two saves are independent: a failure of the first is noted and the second is still tried, so
// the list can hold up to two notices.
QStringList SignIn::close(bool chatWindowCreated) {
    QStringList problems;
    if (const Result<> saved = saveSettings(ctx_, chatWindowCreated); !saved) {
        problems << textfile::writeFailure(ctx_.folder.path(QStringLiteral("Users/Settings.txt")),
                                           saved.reason());
    }
    if (const Result<> saved = saveOptions(ctx_); !saved) {
        problems << textfile::writeFailure(ctx_.folder.path(QStringLiteral("Users/Options.txt")),
                                           saved.reason());
    }
    // The result is not looked at, so a file that was not there causes no notice.
    QFile::remove(ctx_.folder.path(QStringLiteral("DCData.txt")));
    return problems;
}

} // namespace th
