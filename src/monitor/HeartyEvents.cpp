#include "monitor/HeartyEvents.h"

#include "core/Context.h"
#include "core/Names.h"
#include "core/OptionEntries.h"
#include "database/PirateTable.h"
#include "monitor/ChatLine.h"
#include "monitor/PatternTable.h"
#include "settings/SoundCue.h"

#include <algorithm>

namespace th {

namespace {

// "Yer hearty, " stands before the name in the online and offline lines.
constexpr int afterYerHearty = 24;

// From a 1-based position of the raw line up to the first blank or ",".
QString heartyName(const QString& raw, int position) {
    QString name;
    // Position 24 is index 23: 11 characters of stamp and the 12 of "Your hearty ". A line shorter
    // than that gives an empty name.
    for (qsizetype i = position - 1; i < raw.size(); ++i) {
        if (raw[i] == QLatin1Char(' ') || raw[i] == QLatin1Char(',')) {
            break;
        }
        name += raw[i];
    }
    return name;
}

HeartyTable::Row ratingsRow(const QString& name, const std::optional<PirateRecord>& record) {
    HeartyTable::Row row;
    row[0] = name;
    row[1] = QStringLiteral("+");
    // BNav, Guns, Navi, Sails, Rig, Carp, Bilge, Sword, Rumble.
    constexpr int PirateRecord::*fields[] = {
        &PirateRecord::bNav,  &PirateRecord::guns,  &PirateRecord::navi,
        &PirateRecord::sails, &PirateRecord::rig,   &PirateRecord::carp,
        &PirateRecord::bilge, &PirateRecord::sword, &PirateRecord::rumble};
    // Field i goes into column i + 2, behind the name and the online mark: bNav in column 2,
    // rumble in column 10. The order of the array is therefore the order of the columns. Without a
    // record all nine show 0.
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        row[i + 2] = QString::number(record ? (*record).*fields[i] : 0);
    }
    return row;
}

} // namespace

void HeartyEvents::refresh() {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (refresh_) {
        refresh_();
    }
}

void HeartyEvents::handle(ChatLine& line) {
    if (patterns_.matches(line, chatpattern::heartyLoggedOn)) {
        markOnline(heartyName(line.raw, afterYerHearty), true);
        if (ctx_.options.sounds[soundoption::heartyLogin]) {
            playSoundFile(ctx_, sound_, QStringLiteral("Hearty.wav"));
        }
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::heartyLoggedOff)) {
        markOnline(heartyName(line.raw, afterYerHearty), false);
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::nowYourHearty)) {
        addHearty(heartyName(line.raw, ChatLine::stampLength + 1));
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::noLongerYourHearty)) {
        removeHearty(heartyName(line.raw, ChatLine::stampLength + 1));
        line.recognised = true;
    }
    if (patterns_.matches(line, chatpattern::crewmateLoggedOn)) {
        if (ctx_.options.sounds[soundoption::crewmateLogin]) {
            playSoundFile(ctx_, sound_, QStringLiteral("CrewMember.wav"));
        }
        line.recognised = true;
    }
}

void HeartyEvents::markOnline(const QString& name, bool online) {
    const int r = ctx_.heartyTable.find(name);
    // Rows start at 1, so 0 means the name was not found.
    if (r == 0) {
        return;
    }
    // This is a copy; the new mark reaches the table only through setRow().
    HeartyTable::Row row = ctx_.heartyTable.row(r);
    row[1] = online ? QStringLiteral("+") : QStringLiteral("-");
    ctx_.heartyTable.setRow(r, row);
    refresh();
}

void HeartyEvents::addHearty(const QString& name) {
    if (!isPlayerName(name)) {
        return;
    }
    // Entries carry a three-character prefix; one already naming him is not added twice.
    const bool listed =
        std::any_of(ctx_.heartyList.begin(), ctx_.heartyList.end(),
                    [&](const QString& entry) { return entry == name || entry.mid(3) == name; });
    if (!listed) {
        ctx_.heartyList << QStringLiteral("999") + name;
    }
    HeartyTable& hearties = ctx_.heartyTable;
    for (int r = 1; r <= HeartyTable::rowCount; ++r) {
        HeartyTable::Row row = hearties.row(r);
        if (row[0] == name) {
            row[1] = QStringLiteral("+");
            hearties.setRow(r, row);
            refresh();
            return;
        }
        if (row[0].isEmpty()) {
            hearties.setRow(r, ratingsRow(name, table_.find(ctx_.identity.ocean, name)));
            refresh();
            return;
        }
    }
}

void HeartyEvents::removeHearty(const QString& name) {
    if (!isPlayerName(name)) {
        return;
    }
    QStringList& list = ctx_.heartyList;
    // Removes all prefixed entries of the name; the next line takes out one entry kept without a
    // prefix.
    list.removeIf([&](const QString& entry) { return entry.mid(3) == name; });
    list.removeOne(name);
    HeartyTable& hearties = ctx_.heartyTable;
    const int at = hearties.find(name);
    if (at == 0) {
        return;
    }
    // With the name in row 3, row 4 is copied to 3, 5 to 4 and so on. The last row is cleared
    // afterwards, or its hearty would stand there twice. If the name is in the last row, the loop
    // does nothing and only the clearing counts.
    for (int r = at; r < HeartyTable::rowCount; ++r) {
        hearties.setRow(r, hearties.row(r + 1));
    }
    hearties.setRow(HeartyTable::rowCount, {});
    refresh();
}

} // namespace th
