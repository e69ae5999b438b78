// tallyhand-check: checks a program folder the way start-up does (reference data, options and
// settings files, pirate table) and prints a short summary. Exit code 0 when the folder would
// start, 2 with a message on standard error when it would not.
#include "core/OptionStore.h"
#include "core/ProgramFolder.h"
#include "core/ReferenceData.h"
#include "startup/ConfigReader.h"
#include "startup/OptionsFile.h"
#include "startup/PirateTable.h"
#include "startup/SettingsFile.h"
#include "startup/Versions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int failed = 2;

int fail(const QString& message) {
    QTextStream(stderr) << "tallyhand-check: " << message << '\n';
    return failed;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyhand-check"));
    QCoreApplication::setApplicationVersion(th::displayVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a Tallyhand program folder the way start-up does."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("The pirate table's key."),
                                       QStringLiteral("KEY"), th::PirateTable::defaultKey());
    const QCommandLineOption createOption(
        QStringLiteral("create-table"),
        QStringLiteral("Create an empty pirate table when Data/NewTHData.db is missing."));
    parser.addOptions({folderOption, keyOption, createOption});
    parser.process(app);

    if (!parser.isSet(folderOption)) {
        return fail(QStringLiteral("--folder DIR is required."));
    }
    const QFileInfo root(parser.value(folderOption));
    if (!root.isDir()) {
        return fail(QStringLiteral("The program folder %1 does not exist.").arg(root.filePath()));
    }
    const th::ProgramFolder folder(root.absoluteFilePath());
    QTextStream out(stdout);

    th::ReferenceData reference;
    if (const auto error =
            th::readReferenceData(folder.path(QStringLiteral("Config.txt")), reference)) {
        return fail(*error);
    }

    // Read only: the check writes nothing but the table it is asked to create.
    const auto found = [](th::FileFound f) {
        switch (f) {
        case th::FileFound::Read:
            return QStringLiteral("read");
        case th::FileFound::Missing:
            return QStringLiteral("missing, start-up creates it");
        case th::FileFound::Damaged:
            break;
        }
        return QStringLiteral("damaged, start-up keeps it aside and uses the defaults");
    };
    th::OptionStore options;
    const th::FileFound optionsFound =
        th::peekOptions(folder.path(QStringLiteral("Users/Options.txt")), options);
    th::WindowSettings settings;
    const th::FileFound settingsFound =
        th::peekSettings(folder.path(QStringLiteral("Users/Settings.txt")), settings);

    const QString tablePath = th::pirateTablePath(folder);
    const QString key = parser.value(keyOption);
    if (parser.isSet(createOption) && !QFileInfo::exists(tablePath)) {
        const auto created = th::PirateTable::create(tablePath, key);
        if (!created.table) {
            return fail(created.error);
        }
        out << "Created an empty pirate table at " << tablePath << '\n';
    }
    const auto opened = th::PirateTable::open(tablePath, key);
    if (!opened.table) {
        return fail(opened.error);
    }

    out << "Program folder: " << folder.root() << '\n'
        << "Oceans: " << reference.oceans.size() << " (" << reference.oceans.join(", ") << ")\n"
        << "Crew ranks: " << reference.crewRanks.size() << " (" << reference.crewRanks.join(", ")
        << ")\n"
        << "Ships: " << reference.shipTypes().size() << '\n'
        << "Options.txt: " << found(optionsFound) << '\n'
        << "Settings.txt: " << found(settingsFound) << '\n'
        << "Pirates: " << opened.table->count() << '\n';
    return 0;
}
