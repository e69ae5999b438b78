#pragma once

#include "core/OptionStore.h"

#include <QStringList>

namespace th {

// Switches named like "Pillage3" or "Sounds10" (a section of Options.txt and the switch's number)
// turned on in the option store, for a run started with them (the demo switches on auto-plank
// and auto jobbing, which Options.txt never carries over). Returns the names that name no
// switch; those change nothing.
QStringList switchOn(OptionStore& options, const QStringList& names);

} // namespace th
