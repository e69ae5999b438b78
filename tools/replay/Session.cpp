#include "Session.h"

#include "ReplayBooty.h"
#include "ReplayTalk.h"

#include "X11Typing.h"

#include "core/Names.h"
#include "core/TextFile.h"
#include "monitor/DropFile.h"
#include "startup/BackUpNoFile.h"
#include "startup/ConfigReader.h"
#include "startup/LastPirateFile.h"
#include "startup/OptionsFile.h"
#include "startup/PirateRecord.h"
#include "startup/SettingsFile.h"

#include <QDir>
#include <QFile>

#include <iostream>

namespace th::replay {

namespace {

void warn(const QString& text) {
    std::cerr << "tallyhand-replay: " << text.toLocal8Bit().constData() << '\n';
}

QStringList chatButtonLines(QChar first, QChar last) {
    QStringList lines;
    for (QChar c = first; c <= last; c = QChar(c.unicode() + 1)) {
        lines << QString(c) + QLatin1Char('=');
    }
    return lines;
}

// The six files a new list or profile folder starts with.
void makeStarterFolder(const QString& folder) {
    if (QDir(folder).exists()) {
        return;
    }
    QDir().mkpath(folder);
    for (const char* name :
         {"GoldList.txt", "BlackList.txt", "CrewGoldList.txt", "CrewBlackList.txt"}) {
        textfile::writeLines(folder + QLatin1Char('/') + QLatin1String(name), {});
    }
    textfile::writeLines(folder + QStringLiteral("/ChatBtns.txt"),
                         chatButtonLines(QLatin1Char('A'), QLatin1Char('T')));
    textfile::writeLines(folder + QStringLiteral("/ChatBtns2.txt"),
                         chatButtonLines(QLatin1Char('1'), QLatin1Char('4')));
}

QString readStartFiles(Session& s) {
    readOptions(s.ctx.folder.path(QStringLiteral("Users/Options.txt")), s.ctx.options);
    readSettings(s.ctx.folder.path(QStringLiteral("Users/Settings.txt")), s.ctx.settings);
    if (const auto error =
            readReferenceData(s.ctx.folder.path(QStringLiteral("Config.txt")), s.ctx.reference)) {
        warn(*error);
    }
    return {};
}

QString loadChatPatterns(Session& s) {
    s.ctx.language = oceanLanguage(s.ctx.folder, s.ctx.identity.ocean);
    const QString path =
        s.ctx.folder.path(QStringLiteral("Languages/") + s.ctx.language + QStringLiteral(".txt"));
    if (!s.patterns.load(path, s.ctx.identity.name, s.ctx.identity.ocean)) {
        warn(QStringLiteral("cannot read the chat patterns ") + path);
    }
    for (int slot : s.patterns.invalidSlots()) {
        warn(QStringLiteral("chat pattern %1 has an unclosed bracket and matches nothing")
                 .arg(slot));
    }
    return {};
}

QString openPirateTable(Session& s) {
    const QString path = pirateTablePath(s.ctx.folder);
    auto opening = QFile::exists(path) ? PirateTable::open(path) : PirateTable::create(path);
    if (!opening.table) {
        return opening.error;
    }
    s.table = std::move(opening.table);
    return {};
}

QString decideFolders(Session& s) {
    const auto& id = s.ctx.identity;
    s.profileFolder = s.ctx.folder.profileFolder(id.name, id.ocean);
    s.listFolder =
        s.ctx.settings.universalPirate ? s.ctx.folder.universalFolder() : s.profileFolder;
    return {};
}

QString findOwnRecord(Session& s) {
    const auto& id = s.ctx.identity;
    if (!s.table->find(id.ocean, id.name)) {
        PirateRecord record = PirateRecord::make(id.ocean, id.name);
        record.rank = QStringLiteral("Jobber");
        if (!s.table->create(record)) {
            return s.table->lastError();
        }
    }
    return {};
}

QString makeFolders(Session& s) {
    makeStarterFolder(s.listFolder);
    makeStarterFolder(s.profileFolder);
    return {};
}

QString readOwnCrew(Session& s) {
    s.ctx.loadNotice.clear();
    const QString path = s.profileFolder + QStringLiteral("/CrewName.txt");
    if (!QFile::exists(path)) {
        textfile::writeLines(path, {QString(), QString(), QString()});
    }
    return {};
}

QString rememberPirate(Session& s) {
    writeLastPirate(s.ctx.folder.path(QStringLiteral("Users/all.txt")),
                    {s.ctx.identity.name, s.ctx.identity.ocean});
    return {};
}

QString loadLists(Session& s) {
    const struct {
        const char* list;
        const char* file;
        const char* header; // written when the file is missing or empty
    } files[] = {
        {"BlackList", "BlackList.txt", nullptr},
        {"GoldList", "GoldList.txt", nullptr},
        {"CrewGoldList", "CrewGoldList.txt", "<<<Crew Gold List>>>"},
        {"CrewBlackList", "CrewBlackList.txt", "<<<Crew Black List>>>"},
        {"PermBlackList", "PermBlackList.txt", "<<Permanent Black List>>"},
    };
    for (const auto& f : files) {
        const QString path = s.listFolder + QLatin1Char('/') + QLatin1String(f.file);
        QStringList lines = textfile::readLines(path).value_or(QStringList());
        if (lines.isEmpty() && f.header != nullptr) {
            lines = QStringList{QLatin1String(f.header)};
            textfile::writeLines(path, lines);
        }
        lines.sort(Qt::CaseInsensitive);
        s.lists[QLatin1String(f.list)] = lines;
    }
    return {};
}

QString expireBlackList(Session& s) {
    if (!s.ctx.options.general[7]) {
        return {};
    }
    const QDate today = s.clock.now().date();
    const int days = s.ctx.options.blackListDays.toInt();
    QStringList& blackList = s.lists[QStringLiteral("BlackList")];
    QStringList kept;
    for (const QString& line : blackList) {
        const qsizetype bracket = line.indexOf(QLatin1Char('('));
        const QString name = bracket < 1 ? QString() : line.left(bracket - 1);
        const auto record = s.table->lookUp(s.ctx.identity.ocean, name);
        QString date = record ? QStringLiteral("20") + record->lastOffence : QString();
        if (date.size() < 10) {
            date = QStringLiteral("2000/01/01");
        }
        const QDate offence(date.left(4).toInt(), date.mid(5, 2).toInt(), date.mid(8, 2).toInt());
        if (!offence.isValid() || offence.daysTo(today) < days) {
            kept << line;
        }
    }
    blackList = kept;
    textfile::writeLines(s.listFolder + QStringLiteral("/BlackList.txt"), blackList);
    return {};
}

QString loadChatButtons(Session& s) {
    const QString second = s.listFolder + QStringLiteral("/ChatBtns2.txt");
    if (!QFile::exists(second)) {
        textfile::writeLines(second, chatButtonLines(QLatin1Char('1'), QLatin1Char('4')));
    }
    return {};
}

QString takeBackUp(Session& s) {
    s.backUpSlot = takeBackUpSlot(s.ctx.folder.path(QStringLiteral("Users/BackUpNo.txt")));
    return {};
}

QString welcome(Session& s) {
    s.ctx.channels.welcome(displayVersion());
    return {};
}

QString resetVoyage(Session& s) {
    s.vesselState = QStringLiteral("onland");
    s.atlantis = false;
    s.tick.prepareFirstTick();
    dropfile::discard(s.ctx);
    return {};
}

QString addOwnNameToVessel(Session& s) {
    const QString& name = s.ctx.identity.name;
    QStringList& vessel = s.lists[QStringLiteral("VesselList")];
    for (const QString& entry : vessel) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 ||
            entry.startsWith(name + QLatin1Char(' '), Qt::CaseInsensitive)) {
            return {};
        }
    }
    vessel << name;
    vessel.sort(Qt::CaseInsensitive);
    s.ctx.channels.post(QStringLiteral("THLog"), QStringLiteral("- Crew Add: ") + name);
    return {};
}

} // namespace

QString displayVersion() {
    return QStringLiteral(TALLYHAND_VERSION);
}

Session::Session(const QString& folder, const PirateIdentity& identity, const QDate& firstDay,
                 QTextStream& out, bool typeIntoX11)
    : ctx(ProgramFolder(folder), clock), printer(out), typer(printer, ctx.chatQueue),
      gameTyper(typeIntoX11
                    ? std::make_unique<X11Typing>(typer, patterns, ctx.options, ctx.chatQueue)
                    : nullptr),
      sound(printer), prompter(printer),
      sender(ctx.chatQueue, gameTyper ? *gameTyper : static_cast<MessageTyper&>(typer)),
      tick(ctx, patterns, lines, sender, gameWindow, prompter) {
    clock.set(QDateTime(firstDay, QTime(0, 0)));
    ctx.todayStamp = todayStamp(firstDay);
    ctx.identity = {normaliseName(identity.name), identity.ocean};
    ctx.channels.setSoundPlayer(&sound);
    ctx.channels.setViewer(&viewer);
    ctx.channels.setPostObserver([this](const QString& log, const QString& text) {
        printer.print({QStringLiteral("post"), log, text});
    });
}

const QList<NamedStep>& loaderSteps() {
    static const QList<NamedStep> steps{
        {"options, settings and reference data", readStartFiles},
        {"language and chat patterns", loadChatPatterns},
        {"pirate table", openPirateTable},
        {"list and profile folders", decideFolders},
        {"own record", findOwnRecord},
        {"starter files", makeFolders},
        {"own crew", readOwnCrew},
        {"last pirate", rememberPirate},
        {"lists", loadLists},
        {"black list expiry", expireBlackList},
        {"chat buttons", loadChatButtons},
        {"auto responses and AutoChat tables", startConversations},
        {"back-up slot", takeBackUp},
        {"welcome lines", welcome},
    };
    return steps;
}

const QList<NamedStep>& openingSteps() {
    static const QList<NamedStep> steps{
        {"voyage reset", resetVoyage},
        {"new pillage back-up", startPillageBackUp},
        {"own name aboard", addOwnNameToVessel},
    };
    return steps;
}

} // namespace th::replay
