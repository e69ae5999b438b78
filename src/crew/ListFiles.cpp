#include "crew/ListFiles.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/TextFile.h"
#include "crew/ListEntries.h"
#include "database/PirateTable.h"

#include <QDir>

namespace th::listfiles {

namespace {

QStringList& listOf(PirateLists& lists, StoredList list) {
    switch (list) {
    case StoredList::Gold:
        return lists.goldList;
    case StoredList::Black:
        return lists.blackList;
    case StoredList::PermBlack:
        return lists.permBlackList;
    case StoredList::CrewGold:
        return lists.crewGoldList;
    case StoredList::CrewBlack:
        return lists.crewBlackList;
    }
    return lists.goldList;
}

QString headerOf(StoredList list) {
    switch (list) {
    case StoredList::PermBlack:
        return QStringLiteral("<<Permanent Black List>>");
    case StoredList::CrewGold:
        return QStringLiteral("<<<Crew Gold List>>>");
    case StoredList::CrewBlack:
        return QStringLiteral("<<<Crew Black List>>>");
    // The gold and black lists have no header; loadOne recognises them by the empty string.
    default:
        return {};
    }
}

QString pathOf(const Context& ctx, StoredList list) {
    return QDir(listFolder(ctx)).filePath(fileName(list));
}

// Reads a list; a missing or empty file gives the header alone (written at once) for the lists
// that have one, an empty list (written at once when missing) for the others.
void loadOne(Context& ctx, StoredList list) {
    // No value means there was no file to read, while an empty list means a file without lines.
    // The difference matters for lists without a header, where an existing empty file is left
    // alone.
    const auto lines = textfile::readLines(pathOf(ctx, list));
    QStringList& target = listOf(ctx.lists, list);
    target = lines.value_or(QStringList());
    const QString header = headerOf(list);
    if (!header.isEmpty() && target.isEmpty()) {
        target = QStringList{header};
        save(ctx, list);
    } else if (!lines) {
        save(ctx, list);
    }
}

QDate offenceDate(const PirateTable& table, const QString& ocean, const QString& name) {
    QString text = QStringLiteral("2000/01/01");
    if (!name.isEmpty()) {
        if (const auto record = table.find(ocean, name)) {
            text = QStringLiteral("20") + record->lastOffence;
        }
    }
    if (text.size() < 10) {
        text = QStringLiteral("2000/01/01");
    }
    const QDate date(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    // "None" and other texts that hold no date count as the oldest date.
    return date.isValid() ? date : QDate(2000, 1, 1);
}

} // namespace

QString listFolder(const Context& ctx) {
    return ctx.settings.universalPirate
               ? ctx.folder.universalFolder()
               : ctx.folder.profileFolder(ctx.identity.name, ctx.identity.ocean);
}

QString fileName(StoredList list) {
    switch (list) {
    case StoredList::Gold:
        return QStringLiteral("GoldList.txt");
    case StoredList::Black:
        return QStringLiteral("BlackList.txt");
    case StoredList::PermBlack:
        return QStringLiteral("PermBlackList.txt");
    case StoredList::CrewGold:
        return QStringLiteral("CrewGoldList.txt");
    case StoredList::CrewBlack:
        return QStringLiteral("CrewBlackList.txt");
    }
    return {};
}

void save(Context& ctx, StoredList list) {
    ctx.files.updateLines(pathOf(ctx, list), [&ctx, list] { return listOf(ctx.lists, list); });
}

void saveAll(Context& ctx) {
    for (StoredList list : {StoredList::Gold, StoredList::Black, StoredList::PermBlack,
                            StoredList::CrewGold, StoredList::CrewBlack}) {
        save(ctx, list);
    }
}

void load(Context& ctx, const PirateTable& table) {
    for (StoredList list : {StoredList::Black, StoredList::Gold, StoredList::CrewGold,
                            StoredList::CrewBlack, StoredList::PermBlack}) {
        loadOne(ctx, list);
    }
    PirateLists& lists = ctx.lists;
    // Files may hold entries in any order, while the list operations append and sort on the
    // footing of an ordered list. Sorting also brings a header to the top.
    for (QStringList* list : {&lists.blackList, &lists.permBlackList, &lists.crewBlackList,
                              &lists.goldList, &lists.crewGoldList}) {
        lists::sortList(*list);
    }
    // Expiry comes after loading, since it works on the black list in memory. The file is
    // rewritten even when nothing expired.
    if (ctx.options.general[generaloption::blackListExpiry]) {
        expireBlackList(ctx, table);
        save(ctx, StoredList::Black);
    }
}

void expireBlackList(Context& ctx, const PirateTable& table) {
    bool isNumber = false;
    const int days = ctx.options.blackListDays.trimmed().toInt(&isNumber);
    if (!isNumber) {
        return;
    }
    const QDate today = QDate::fromString(QStringLiteral("20") + ctx.todayStamp, u"yyyy/MM/dd");
    QStringList& blackList = ctx.lists.blackList;
    // The index advances only past an entry that stays, because removal shifts the next one into
    // its place.
    for (qsizetype i = 0; i < blackList.size();) {
        const QDate offence =
            offenceDate(table, ctx.identity.ocean, lists::nameBeforeReason(blackList[i]));
        // The limit itself counts as expired. With 30 days and today 2024/03/31, an offence on
        // 2024/03/01 is 30 days old and goes, one on 2024/03/02 is 29 days old and stays. An entry
        // without a bracketed reason yields an empty name, hence the oldest date.
        if (offence.daysTo(today) >= days) {
            blackList.removeAt(i);
        } else {
            ++i;
        }
    }
}

} // namespace th::listfiles
