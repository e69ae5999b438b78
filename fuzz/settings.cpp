// The settings files of the Users folder: Options.txt, Settings.txt, LogLoc.txt, all.txt and
// BackUpNo.txt, each read from the same input and written back where the reader does so.
#include "FuzzInput.h"

#include "core/Context.h"
#include "core/TextFile.h"
#include "settings/BackUpNoFile.h"
#include "settings/LastPirateFile.h"
#include "settings/LogLocFile.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = th::fuzz::bytes(data, size);
    // When the files are read; a damaged one kept aside is named from it.
    const QDateTime readAt(QDate(2024, 1, 6), QTime(19, 0));

    th::OptionStore options;
    if (!th::readOptions(th::fuzz::asFile(QStringLiteral("Users/Options.txt"), bytes), options,
                         readAt)) {
        return 0; // the scratch folder could not be written: nothing to check
    }
    // What was read is written and read again unchanged.
    const QStringList written = th::optionsLines(options);
    th::OptionStore again;
    // As the program writes it: every line ended by CR LF.
    if (!th::readOptions(th::fuzz::asFile(QStringLiteral("Users/Options2.txt"),
                                          th::textfile::linesBytes(written)),
                         again, readAt)) {
        return 0;
    }
    if (th::optionsLines(again) != written) {
        std::abort();
    }

    th::WindowSettings settings;
    const QString settingsPath = th::fuzz::asFile(QStringLiteral("Users/Settings.txt"), bytes);
    if (!th::readSettings(settingsPath, settings, readAt) ||
        !th::writeSettings(settingsPath, settings, true)) {
        return 0;
    }

    th::readManualLogLocations(th::fuzz::asFile(QStringLiteral("Users/LogLoc.txt"), bytes));
    th::readLastPirate(th::fuzz::asFile(QStringLiteral("Users/all.txt"), bytes));
    const int slot =
        th::takeBackUpSlot(th::fuzz::asFile(QStringLiteral("Users/BackUpNo.txt"), bytes), readAt)
            .slot;
    if (slot < 1 || slot > 5) {
        std::abort();
    }
    return 0;
}
