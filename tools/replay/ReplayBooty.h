#pragma once

#include "core/Result.h"

#include <QStringList>

namespace th {
struct PillageState;
}

namespace th::replay {

class EventPrinter;
struct Session;

// "#! booty add|pirate NAME|everyone|lastwin|restore|reset": the booty manager's "Add" (a Kraken
// Blood), the name box's "Add", the two split boxes, "Restore" and "Reset" answered "Yes". A
// notice of its message panel prints as a prompt line with no action code.
Result<> runBootyAction(Session& session, const QStringList& arguments);
// "#! pay ITEMS FRUIT GOLD KB [GREEDY]": the booty manager's "Pay", the items ticked (a comma list
// of fruit, gold, kb and greedy, or none) and the value boxes filled ("-" an empty box), then
// "Cont..".
Result<> pay(Session& session, const QStringList& arguments);

// The final "totals" line, then one "pillage" line per pirate row in table order.
// "#! report copy vessel|officer": the voyage report's "Copy to chat".
Result<> copyReport(Session& s, const QStringList& args);
void printPillage(EventPrinter& printer, const PillageState& state);

} // namespace th::replay
