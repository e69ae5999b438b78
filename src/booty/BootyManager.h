#pragma once

#include "core/Refusal.h"

#include <QString>

namespace th {

struct Context;

// The booty manager's own operations on the pillage table and the voyage totals, as the window
// and the confirmation panel call them. Each change saves the table and redraws an open window.
// Operations that can be refused say why, for the window's message panel.
class BootyManager {
public:
    explicit BootyManager(Context& ctx) : ctx_(ctx) {}

    // First opening of the main window after sign-in: this sign-in's back-up slot, an empty
    // table saved to it, totals 0 and no last-battle roster.
    void startNewBackUp(int slot);
    // The data reset and new-ship prompts: table back to the header alone, all four totals 0.
    void clearEverything();
    // "Reset": victories, battles, my pay and the chest total to 0; the table stays.
    void resetTotals();

    // The text of the name box as it is stored: first character upper case, the rest lower case,
    // then every blank removed (" sMITH jr" becomes "smithjr").
    static QString normaliseTypedName(const QString& typed);
    // Adds a zero row for the typed name (normalised) and re-sorts. Empty text does nothing. A name
    // already on the table ignoring case, or one that does not fit the 20-character name field,
    // is refused.
    Result<void, Refusal> addPirate(const QString& typed);

    // "Add": a new Kraken Blood in the slot after the last marked one, shared by every row
    // (Everyone) or by the last-battle roster (Last Win; a roster name without a row gets one
    // with one battle, at the end). A table whose tenth slot is taken refuses it.
    Result<void, Refusal> addKrakenBlood();

    // Every row after the header removed; two KB columns.
    void removeAll();
    // Every row kept with its counts and KB slots at 0; two KB columns.
    void clearAllShares();

    // "Restore": the previous sign-in's back-up replaces the table and is saved as this sign-in's.
    // Always returns the notice to show, success or failure; on failure nothing changes.
    QString restore();

private:
    Context& ctx_;
};

} // namespace th
