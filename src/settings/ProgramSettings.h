#pragma once

#include <QString>

namespace th {

// The program's own settings, kept outside the program folder in an INI file
// (~/.config/Tallyhand/Tallyhand.ini), section "Tallyhand". Each has a working default, so a
// newcomer needs none of them; the file shows every one after the first start.
struct ProgramSettings {
    // Where the update check asks for "THVersion.txt".
    QString updateServer;
    // The pirate table's key.
    QString tableKey;
    // The game wiki searched from the main window.
    QString wikiAddress;
    // The game's web host of an ocean, "{ocean}" standing for the ocean in lower case; every
    // stats and crew page is read from there.
    QString webHost;
    // Whether warnings also go to the desktop's notification service ("true" or "false").
    bool desktopNotifications = true;
};

// The settings in `iniFile`, defaults for those it lacks; the defaults (but for the key) are
// written into the file so the user finds the settings there.
ProgramSettings readProgramSettings(const QString& iniFile);

// The game wiki, unless the settings name another.
QString gameWikiAddress();

// The INI file in the user's configuration folder.
QString programSettingsFile();

} // namespace th
