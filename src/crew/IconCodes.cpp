/*
 * Turns a pirate's record, list memberships and the icon options into a fixed-width string of
 * two-character picture codes, and keeps such lines beside the vessel list. The list icons and the
 * All Duty badge are settled first; the codes are then joined either by standing or by position.
 * One routine replaces or inserts a single line, while another refills all of them in vessel list
 * order. A line is the name followed by the code, so the name is found again by cutting codeLength
 * characters off the end.
 */
#include "crew/IconCodes.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "crew/JobRecords.h"
#include "crew/ListEntries.h"
#include "crew/SortedLists.h"
#include "database/PirateTable.h"

#include <algorithm>
#include <array>

namespace th::icons {

namespace {

// Lies above the highest clamped rating and is also tested by itself, so a puzzle at this level is
// never shown.
constexpr int neverShow = 10;
constexpr int ultimate = 9;

struct Puzzle {
    const char* code;
    int PirateRecord::*rating;
    int row; // its IconLevels and IconPositions entry
};

// In the icon table's order.
constexpr std::array<Puzzle, 9> puzzles{{
    {"03", &PirateRecord::bNav, iconrow::battleNavigation},
    {"04", &PirateRecord::guns, iconrow::gunning},
    {"05", &PirateRecord::navi, iconrow::navigating},
    {"06", &PirateRecord::sails, iconrow::sailing},
    {"31", &PirateRecord::rig, iconrow::rigging},
    {"07", &PirateRecord::carp, iconrow::carpentry},
    {"08", &PirateRecord::bilge, iconrow::bilging},
    {"32", &PirateRecord::sword, iconrow::swordfighting},
    {"33", &PirateRecord::rumble, iconrow::rumble},
}};

// A list icon or the All Duty badge.
struct ListIcon {
    bool shown;
    const char* code;
    int row;
};

int ratingOf(const PirateRecord& record, const Puzzle& puzzle) {
    // Keeps the rating to a single digit, which the sort keys in iconCode depend on: 12 counts as
    // 9 and -1 as 0.
    return std::clamp(record.*puzzle.rating, 0, ultimate);
}

bool qualifies(const Context& ctx, const PirateRecord& record, const Puzzle& puzzle) {
    const int level = ctx.options.iconLevels[puzzle.row];
    return level < neverShow && ratingOf(record, puzzle) >= level;
}

bool allDuty(const Context& ctx, const PirateRecord& record) {
    if (!ctx.options.pillage[pillageoption::showAllDutyIcon]) {
        return false;
    }
    return std::all_of(puzzles.begin(), puzzles.end(), [&](const Puzzle& puzzle) {
        // A puzzle set to level 9 is waived here, while one set to 10 can never qualify and so
        // rules the badge out.
        return ctx.options.iconLevels[puzzle.row] == ultimate || qualifies(ctx, record, puzzle);
    });
}

bool onBlackList(const PirateLists& lists, const QString& name) {
    // One look-up finds the name's entries; only the three reasons show the icon.
    return lists::sorted::anyNameMatchWhere(
               lists.blackList, name, Qt::CaseSensitive,
               [&](const QString& entry) { return lists::isReasonForm(entry, name); }) ||
           lists::sorted::contains(lists.permBlackList, name, Qt::CaseSensitive);
}

bool isHearty(const QStringList& hearties, const QString& name) {
    constexpr int prefixLength = 3;
    // Entries carry three characters ahead of the name, which are skipped before an exact,
    // case-sensitive comparison.
    return std::any_of(hearties.begin(), hearties.end(),
                       [&](const QString& entry) { return entry.mid(prefixLength) == name; });
}

} // namespace

QString iconCode(const Context& ctx, const PirateRecord& record) {
    const auto& pillage = ctx.options.pillage;
    const QString& name = record.name;
    const bool gold = pillage[pillageoption::showGoldIcon] &&
                      lists::sorted::contains(ctx.lists.goldList, name, Qt::CaseSensitive);
    const bool black = pillage[pillageoption::showBlackIcon] && onBlackList(ctx.lists, name);
    const bool hearty = pillage[pillageoption::showHeartyIcon] && isHearty(ctx.heartyList, name);
    const bool duty = allDuty(ctx, record);

    QString code;
    if (pillage[pillageoption::orderIconsByStanding]) {
        // By standing: list icons first, then the puzzles best rating first.
        for (const auto& [shown, icon] : {std::pair{gold, "01"}, std::pair{black, "00"},
                                          std::pair{hearty, "34"}, std::pair{duty, "02"}}) {
            if (shown) {
                code += QLatin1String(icon);
            }
        }
        // The badge stands in for the puzzle icons, so none are listed beside it.
        if (!duty) {
            QStringList keys;
            for (const Puzzle& puzzle : puzzles) {
                if (qualifies(ctx, record, puzzle)) {
                    // The leading digit is 9 minus the rating, so a plain text sort puts the best
                    // first, and equal ratings fall back to code order. Gunning at 7 gives "204"
                    // and rumble at 9 gives "033"; sorted and stripped of that digit they add
                    // "33", then "04".
                    keys << QString::number(ultimate - ratingOf(record, puzzle)) +
                                QLatin1String(puzzle.code);
                }
            }
            keys.sort();
            for (const QString& key : keys) {
                code += key.mid(1);
            }
        }
    } else {
        const std::array<ListIcon, 4> listIcons{{{gold, "01", iconrow::goldList},
                                                 {black, "00", iconrow::blackList},
                                                 {hearty, "34", iconrow::hearty},
                                                 {duty, "02", iconrow::allDuty}}};
        // Icons sharing a position are all added, list icons before puzzles. An icon whose
        // position lies outside 1 to iconrow::count is left out.
        for (int position = 1; position <= iconrow::count; ++position) {
            for (const ListIcon& icon : listIcons) {
                if (icon.shown && ctx.options.iconPositions[icon.row] == position) {
                    code += QLatin1String(icon.code);
                }
            }
            for (const Puzzle& puzzle : puzzles) {
                if (!duty && ctx.options.iconPositions[puzzle.row] == position &&
                    qualifies(ctx, record, puzzle)) {
                    code += QLatin1String(puzzle.code);
                }
            }
        }
    }
    // Pads with "X" to the full width, which readers of the line count on when they cut the code
    // off its end. At most three list icons and nine puzzles can occur together, 24 characters, so
    // nothing is truncated.
    return code.leftJustified(codeLength, QLatin1Char('X'), true);
}

void storeIconCode(Context& ctx, const QString& name, const QString& code) {
    PirateLists& lists = ctx.lists;
    const qsizetype entry = lists.vesselList.indexOf(name);
    if (entry < 0) {
        return;
    }
    for (QString& line : lists.iconCodeList) {
        // The minimum keeps chopped() within its allowed range when a line is shorter than a code.
        if (QStringView(line).chopped(std::min<qsizetype>(codeLength, line.size())) == name) {
            line = name + code;
            return;
        }
    }
    // The icon list may be shorter than the vessel list; the new line then goes at its end instead
    // of at an index past it.
    lists.iconCodeList.insert(std::min(entry, lists.iconCodeList.size()), name + code);
}

void rebuildIconCodes(Context& ctx, PirateTable& table) {
    const PirateTable::DisplayHold hold(table);
    PirateLists& lists = ctx.lists;
    lists.iconCodeList.clear();
    for (const QString& entry : std::as_const(lists.vesselList)) {
        if (entry.contains(QLatin1Char(' '))) {
            lists.iconCodeList << lists::blankIconLine(entry);
            continue;
        }
        if (const std::optional<PirateRecord> record = table.find(ctx.identity.ocean, entry)) {
            lists.iconCodeList << entry + iconCode(ctx, *record);
            continue;
        }
        // A failed store is reported by the table itself; nothing more to do here.
        std::ignore = table.create(newcomerRecord(ctx, entry, QStringLiteral("Unknown")));
        lists.iconCodeList << lists::blankIconLine(entry);
    }
}

} // namespace th::icons
