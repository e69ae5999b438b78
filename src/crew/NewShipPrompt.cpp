/*
 * Builds the NewShip question, whose three boxes start ticked and reach PanelActions::first in
 * this order as ticks 0, 1 and 2.
 */
#include "crew/NewShipPrompt.h"

namespace th {

Prompt newShipPrompt() {
    return Prompt{QStringLiteral("NewShip"),
                  QStringLiteral("You are boarding a new ship. Would you like to..."),
                  QStringLiteral("Apply"),
                  QStringLiteral("Cancel"),
                  {{QStringLiteral("Clear Booty Totals"), true},
                   {QStringLiteral("Clear Victory Count"), true},
                   {QStringLiteral("Record Offences"), true}}};
}

} // namespace th
