/*
 * Builds the wording, buttons and check boxes of confirmation panel questions as plain values;
 * showing them is left to the caller.
 */
#include "crew/ActionPrompts.h"

namespace th::prompts {

Prompt bootyClear(qint64 pay) {
    return {QStringLiteral("BootyClear"),
            QStringLiteral("The booty chest has been emptied. You have made ") +
                QString::number(pay) +
                QStringLiteral(" PoE this voyage. Do ye wish to reset any data?"),
            QStringLiteral("Reset"),
            QStringLiteral("Close"),
            {{QStringLiteral("Booty Totals"), true}, {QStringLiteral("Victory Count"), true}}};
}

// Only the message is built, as Prompter::retext() needs, so boxes the user has changed since
// bootyClear() keep their ticks.
QString bootyDivided(qint64 pay) {
    return QStringLiteral("The booty has been divided. You have made ") + QString::number(pay) +
           QStringLiteral(" PoE this voyage. Do ye wish to reset any data?");
}

// The empty last braces mean no check box row.
Prompt ptbOn() {
    return {QStringLiteral("PTBOn"),
            QStringLiteral("PTB and AutoPlank enabled! Pirates boarding without PTB will be "
                           "planked. Would you like to wipe all current permissions Captain?"),
            QStringLiteral("Wipe"),
            QStringLiteral("Keep"),
            {}};
}

} // namespace th::prompts
