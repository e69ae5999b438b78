// tallyhand-check: checks a program folder the way start-up does (reference data, options and
// settings files, pirate table) and prints a short summary. Exit status 0 when the folder would
// start, 1 with a message on standard error when it would not, 2 for a wrong command line.
//
// With --chat-log it instead reads a chat log with the folder's language file and lists the
// lines no slot of the file matches, grouped by shape, and the slots that matched no line.
#include "ChatLogCheck.h"

#include "core/OptionStore.h"
#include "core/ProgramFolder.h"
#include "core/ReferenceData.h"
#include "database/PirateTable.h"
#include "settings/CommandLine.h"
#include "settings/ConfigReader.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsFile.h"
#include "settings/Versions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Returns the exit status, so a caller can report the reason and leave main() in one statement.
int fail(const QString& message) {
    return th::cli::failure(message);
}

} // namespace

// The steps run in the order reference data, options, settings, pirate table. The first one that
// fails ends the program with its reason, and the summary is printed after the last has succeeded.
int main(int argc, char** argv) {
    // Has to exist before the command line is parsed, as QCoreApplication::arguments() needs the
    // application object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyhand-check"));
    QCoreApplication::setApplicationVersion(th::displayVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks a Tallyhand program folder the way start-up does.\n\n"
        "With --chat-log FILE it reads that chat log with the language file of the program\n"
        "folder (--folder, else the current folder) and prints the chat lines no slot of the\n"
        "file matches, grouped by shape (names, numbers and quoted text replaced) with a count\n"
        "and one example each, most frequent first, then the slots that matched no line. The\n"
        "ocean in the log's file name (<Pirate>_<ocean>_...) chooses the language file as\n"
        "Config.txt says, English by default. To teach the file a missing line, put the\n"
        "game's sentence, with <WILDCARD> for each name, number or text, in the slot of the\n"
        "event it announces, or in a slot that only marks lines as recognised; the help page\n"
        "\"The language file\" (HelpProject/LanguageFile.html) tells how."));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    // Used both to create the table and to open it, so a table made with --create-table opens in
    // the same run.
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("The pirate table's key."),
                                       QStringLiteral("KEY"), th::PirateTable::defaultKey());
    const QCommandLineOption createOption(
        QStringLiteral("create-table"),
        QStringLiteral("Create an empty pirate table when Data/NewTHData.db is missing."));
    const QCommandLineOption chatLogOption(
        QStringLiteral("chat-log"),
        QStringLiteral("Check the language file against this chat log instead."),
        QStringLiteral("FILE"));
    parser.addOptions({folderOption, keyOption, createOption, chatLogOption});
    // A status means that the program is to end here with it; without one the options are ready
    // and the check goes on.
    if (const std::optional<int> status = th::cli::parse(
            parser, QCoreApplication::arguments(),
            QStringLiteral("the folder would not start, or the chat log cannot be checked (the "
                           "reason on standard error)"))) {
        return *status;
    }

    // Decided before --folder is demanded, because this mode can fall back on the current folder.
    // It also returns before the table is touched, so --key and --create-table have no effect with
    // it.
    if (parser.isSet(chatLogOption)) {
        const QString folder =
            parser.isSet(folderOption) ? parser.value(folderOption) : QDir::currentPath();
        const th::Result<> checked = th::checkChatLog(parser.value(chatLogOption), folder);
        return checked ? 0 : fail(checked.reason());
    }

    if (!parser.isSet(folderOption)) {
        return th::cli::usageError(QStringLiteral("--folder DIR is required."));
    }
    const QFileInfo root(parser.value(folderOption));
    // Also true when the path names a file instead of a folder.
    if (!root.isDir()) {
        return fail(QStringLiteral("The program folder %1 does not exist.").arg(root.filePath()));
    }
    const th::ProgramFolder folder(root.absoluteFilePath());
    QTextStream out(stdout);

    // Read first, so that an unusable Config.txt ends the check before --create-table can write
    // anything.
    const th::Result<th::ReferenceData> read =
        th::readReferenceData(folder.path(QStringLiteral("Config.txt")));
    if (!read) {
        return fail(read.reason());
    }
    const th::ReferenceData& reference = *read;

    // Read only: the check writes nothing but the table it is asked to create.
    const auto found = [](th::FileFound f) {
        switch (f) {
        case th::FileFound::Read:
            return QStringLiteral("read");
        case th::FileFound::Missing:
            return QStringLiteral("missing, start-up creates it");
        // Leaves the switch for the return below it, which also gives the lambda a result on its
        // last path.
        case th::FileFound::Damaged:
            break;
        }
        return QStringLiteral("damaged, start-up keeps it aside and uses the defaults");
    };
    th::OptionStore options;
    // A missing or damaged file does not fail the check, because start-up copes with both. The
    // state is kept for the summary, and the options themselves are not used further.
    const th::FileFound optionsFound =
        th::peekOptions(folder.path(QStringLiteral("Users/Options.txt")), options);
    th::WindowSettings settings;
    const th::FileFound settingsFound =
        th::peekSettings(folder.path(QStringLiteral("Users/Settings.txt")), settings);

    const QString tablePath = th::pirateTablePath(folder);
    const QString key = parser.value(keyOption);
    // An existing table is left as it is, even with --create-table, and is simply opened below. So
    // the option can be given on each run without losing records.
    if (parser.isSet(createOption) && !QFileInfo::exists(tablePath)) {
        const auto created = th::PirateTable::create(tablePath, key);
        if (!created) {
            return fail(created.reason());
        }
        out << "Created an empty pirate table at " << tablePath << '\n';
    }
    // Without --create-table a missing table is not made up for, so it is this step that has to
    // report it. A table that was just created is opened here as well, which tests it like any
    // other.
    const auto opened = th::PirateTable::open(tablePath, key);
    if (!opened) {
        return fail(opened.reason());
    }

    // Reached when the folder would start. An earlier failure therefore prints no part of this
    // summary; at most the line about the created table comes before the reason.
    out << "Program folder: " << folder.root() << '\n'
        << "Oceans: " << reference.oceans.size() << " (" << reference.oceans.join(", ") << ")\n"
        << "Crew ranks: " << reference.crewRanks.size() << " (" << reference.crewRanks.join(", ")
        << ")\n"
        << "Ships: " << reference.shipTypes().size() << '\n'
        << "Options.txt: " << found(optionsFound) << '\n'
        << "Settings.txt: " << found(settingsFound) << '\n'
        << "Pirates: " << (*opened)->count() << '\n';
    // The stream is flushed when it is destroyed on the way out of main(), so the summary needs no
    // flush of its own.
    return 0;
}
