// tallyhand-check: checks a program folder the way start-up does (reference data, options and
// settings files, pirate table) and prints a short summary. Exit status 0 when the folder would
// start, 1 with a message on standard error when it would not, 2 for a wrong command line.
#include "core/OptionStore.h"
#include "core/ProgramFolder.h"
#include "core/ReferenceData.h"
#include "startup/CommandLine.h"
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

int fail(const QString& message) {
    return th::cli::failure(message);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyhand-check"));
    QCoreApplication::setApplicationVersion(th::displayVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks a Tallyhand program folder the way start-up does."));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
                                       QStringLiteral("The pirate table's key."),
                                       QStringLiteral("KEY"), th::PirateTable::defaultKey());
    const QCommandLineOption createOption(
        QStringLiteral("create-table"),
        QStringLiteral("Create an empty pirate table when Data/NewTHData.db is missing."));
    parser.addOptions({folderOption, keyOption, createOption});
    if (const std::optional<int> status = th::cli::parse(
            parser, QCoreApplication::arguments(),
            QStringLiteral("the folder would not start (its reason on standard error)"))) {
        return *status;
    }

    if (!parser.isSet(folderOption)) {
        return th::cli::usageError(QStringLiteral("--folder DIR is required."));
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

    th::OptionStore options;
    const QString optionsPath = folder.path(QStringLiteral("Users/Options.txt"));
    if (!th::readOptions(optionsPath, options)) {
        return fail(QStringLiteral("Cannot write the options file %1.").arg(optionsPath));
    }
    th::WindowSettings settings;
    const QString settingsPath = folder.path(QStringLiteral("Users/Settings.txt"));
    if (!th::readSettings(settingsPath, settings)) {
        return fail(QStringLiteral("Cannot write the settings file %1.").arg(settingsPath));
    }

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
        << "Pirates: " << opened.table->count() << '\n';
    return 0;
}
