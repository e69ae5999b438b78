#pragma once

#include "core/OptionStore.h"

#include <QString>
#include <QStringList>

#include <span>

namespace th {

// The pages of the options window as data: which box edits which switch, and the rules that tie
// boxes together. The window only lays the boxes out and forwards clicks here.

enum class OptionSection { General, Sounds, Pillage, Damage };

// A check box bound to one switch of the store. `x`, `y` place it on its tab page.
struct OptionBox {
    const char* name; // the widget's objectName
    int x;
    int y;
    const char* caption;
    const char* hint; // empty: no hint
    OptionSection section;
    int entry;
};

// The plain boxes of each page (the boxes with extra wiring are in the tables too; the window
// adds their wiring by name).
std::span<const OptionBox> generalBoxes();
std::span<const OptionBox> soundBoxes();
std::span<const OptionBox> pillageBoxes();
std::span<const OptionBox> damageBoxes();

bool optionSwitch(const OptionStore& store, OptionSection section, int entry);
void setOptionSwitch(OptionStore& store, OptionSection section, int entry, bool on);

// The "Dmg Counter" page's boxes form three groups of which exactly one is ticked: battle kind
// (1, 2), display kind (3 to 6) and score format (7, 8). Picking a box ticks it and unticks the
// rest of its group, whatever it showed before.
void pickDamageOption(OptionStore& store, int entry);

// Rows 5 to 13 of the icon column: the lowest rating that shows a puzzle icon.
const QStringList& ratingItems();
// The immune rank drop-down: the crew ranks, highest first, then "Plank All".
QStringList immuneRankItems(const QStringList& crewRanks);

// A number box's text as stored: the digits 1 to 9, a 0 only after a kept digit, nothing else;
// "0" when nothing is left.
QString cleanNumber(const QString& typed);

// The keyword box's lines from the store: entries that are neither empty nor a single space.
QStringList keywordLines(const QStringList& alertKeywords);
// The store's keywords from the keyword box's text: its non-empty lines, in order.
QStringList keywordsFromText(const QString& text);

// Icon order: row `row` moves to `position` (kept within 1 to 13); every other row that stood
// there takes `held`, the row's position when the mouse was pressed.
void moveIcon(OptionStore& store, int row, int position, int held);

// "Defaults": every switch, the icon order and levels, the black list numbers and the immune rank
// back to the defaults of the options window; the keyword alert is on exactly when keywords
// exist. The plank message, the score message and the keywords stay.
void restoreDefaultOptions(OptionStore& store);

} // namespace th
