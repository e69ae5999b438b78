#pragma once

#include "booty/PillageLines.h"
#include "booty/PillageRows.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace th {

// The booty manager's window while it is open: told to redraw after every change of the table or
// the totals.
class PillageView {
public:
    virtual ~PillageView() = default;
    virtual void redraw() = 0;
};

// The pillage table and the voyage totals, kept from sign-in until the program closes whether or
// not the booty manager is open. Changed only through the operations in src/booty; the payment
// sequence reads the rows and clears paid fields in place.
struct PillageState {
    // The first line of the back-up file; the rows follow it there.
    static QString header() { return QStringLiteral(" +Pillage List BackUp Data+ "); }

    enum class SplitMode { Everyone, LastWin };

    // The pirate rows (core/PillageRow.h), in table order.
    PillageRows table;
    int victories = 0;
    int battles = 0;
    qint64 myPay = 0; // pieces of eight received from booty divisions
    qint64 chest = 0; // booty chest total
    // KB columns the grid shows, never fewer than two.
    int kbColumns = 2;
    // This sign-in's back-up slot (1 to 5): Users/PillageBU<n>.txt.
    int backUpNo = 1;
    // Names of the last won battle (at most 175), shared by the "Last Win" split.
    QStringList lastBattleRoster;
    SplitMode splitMode = SplitMode::LastWin;

    PillageView* view = nullptr;
    // The back-up's lines as the file writer last made them, on its thread (pillage::saveAndShow).
    std::shared_ptr<PillageLines> backUpLines = std::make_shared<PillageLines>();
    // The back-up file whose last write failed, and why, until the booty manager has shown it.
    QString backUpProblem;
};

} // namespace th
