/*
 * Converts between vessel list rows and strip pixels: one function turns a press into a row, the
 * other turns icon lines into picture numbers with positions. The layout starts each row with a
 * rank or not-a-pirate picture, adds the waiting marker if needed, then packs the code's pictures
 * to the right. It only reads the context and the table.
 */
#include "crew/IconStripLayout.h"

#include "core/Context.h"
#include "database/PirateTable.h"

namespace th {

std::optional<int> iconStripRowAt(int y, int topRow, int rows, int rowHeight) {
    const int row = topRow + (y - 2) / rowHeight;
    // Division rounds toward zero, so without this test a y of 0 or 1 would count as the top row.
    // With topRow 3 and rowHeight 14, y 15 gives row 3 and y 16 gives row 4. The height must not
    // be zero.
    if (y < 2 || row >= rows) {
        return std::nullopt;
    }
    return row;
}

namespace {

constexpr int unknownRank = 27;
constexpr int independent = 28;
constexpr int notAPirate = 29;
constexpr int statsWaiting = 30;
constexpr int otherCrewStep = 6;
constexpr int codeLength = 40;
constexpr int firstSlotX = 15;
constexpr int slotWidth = 13;

int rankBase(const QString& rank) {
    static const char* const ranks[] = {"Captain", "Senior Officer", "Fleet Officer",
                                        "Officer", "Pirate",         "Cabin Person"};
    for (int i = 0; i < 6; ++i) {
        if (rank == QLatin1String(ranks[i])) {
            return 9 + i;
        }
    }
    return unknownRank;
}

int rankPicture(const Context& ctx, const PirateTable& table, const QString& name) {
    const std::optional<PirateRecord> record = table.find(ctx.identity.ocean, name);
    const QString rank = record ? record->rank : QStringLiteral("Unknown");
    if (rank.isEmpty() || rank == QLatin1String("Unknown")) {
        return unknownRank;
    }
    const QString crew = record ? record->crew : QString();
    int picture = rankBase(rank);
    // The steps add up: a captain starts at 9, moves to 15 in another crew, and to 21 if that crew
    // is also the vessel's. The user keeps the base picture, and an unrecognised rank keeps 27.
    if (picture != unknownRank && name != ctx.identity.name) {
        if (crew != ctx.ownCrew.name) {
            picture += otherCrewStep;
        }
        if (!ctx.vessel.vesselCrewName.isEmpty() && ctx.vessel.vesselCrewName == crew) {
            picture += otherCrewStep;
        }
    }
    if (crew == QLatin1String("Independent Pirate")) {
        picture = independent;
    }
    return picture;
}

} // namespace

IconStripLayout layOutIconStrip(const Context& ctx, const PirateTable& table) {
    IconStripLayout layout;
    const PirateLists& lists = ctx.lists;
    if (lists.listView != ListView::Vessel) {
        return layout;
    }
    for (int i = 0; i < lists.iconCodeList.size() && i < lists.vesselList.size(); ++i) {
        const int y = iconRowTop(i);
        // Row 198 ends at 2789 and still fits; row 199 would end at 2803, so at most 199 rows are
        // laid out.
        if (y + IconStripLayout::rowHeight > IconStripLayout::canvasHeight) {
            break;
        }
        layout.rowTops << y;
        const QString& name = lists.vesselList[i];
        const bool single = !name.contains(QLatin1Char(' '));
        layout.icons.append({single ? rankPicture(ctx, table, name) : notAPirate, 2, y});
        if (ctx.statsQueue.waits(name)) {
            layout.icons.append({statsWaiting, 0, y});
        }
        const QString code = lists.iconCodeList[i].right(codeLength);
        int drawn = 0;
        for (int slot = 0; slot + 1 < code.size(); slot += 2) {
            const QString pair = code.mid(slot, 2);
            bool number = false;
            const int picture = pair.toInt(&number);
            if (pair.contains(QLatin1Char('X')) || !number) {
                continue;
            }
            // Counts drawn pictures, not slots, so empty slots leave no gap: "01XX04" puts picture
            // 1 at x 15 and picture 4 at x 28.
            layout.icons.append({picture, firstSlotX + slotWidth * drawn, y});
            ++drawn;
        }
    }
    return layout;
}

} // namespace th
