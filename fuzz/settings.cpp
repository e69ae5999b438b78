// The settings files of the Users folder: Options.txt, Settings.txt, LogLoc.txt, all.txt and
// BackUpNo.txt, each read from the same input and written back where the reader does so.
#include "FuzzInput.h"

#include "core/Context.h"
#include "startup/BackUpNoFile.h"
#include "startup/LastPirateFile.h"
#include "startup/LogLocFile.h"
#include "startup/OptionsFile.h"
#include "startup/SettingsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = th::fuzz::bytes(data, size);

    th::OptionStore options;
    th::readOptions(th::fuzz::asFile(QStringLiteral("Users/Options.txt"), bytes), options);
    // What was read is written and read again unchanged.
    const QStringList written = th::optionsLines(options);
    th::OptionStore again;
    th::readOptions(th::fuzz::asFile(QStringLiteral("Users/Options2.txt"),
                                     written.join(QStringLiteral("\r\n")).toLatin1()),
                    again);
    if (th::optionsLines(again) != written) {
        std::abort();
    }

    th::WindowSettings settings;
    const QString settingsPath = th::fuzz::asFile(QStringLiteral("Users/Settings.txt"), bytes);
    th::readSettings(settingsPath, settings);
    th::writeSettings(settingsPath, settings, true);

    th::readManualLogLocations(th::fuzz::asFile(QStringLiteral("Users/LogLoc.txt"), bytes));
    th::readLastPirate(th::fuzz::asFile(QStringLiteral("Users/all.txt"), bytes));
    const int slot =
        th::takeBackUpSlot(th::fuzz::asFile(QStringLiteral("Users/BackUpNo.txt"), bytes));
    if (slot < 1 || slot > 5) {
        std::abort();
    }
    return 0;
}
