#pragma once

#include "core/PirateLists.h"
#include "core/Prompter.h"

namespace th {

// The questions the main window's own controls put on the confirmation panel.
namespace panelprompts {

// The clear button's question for the list view shown.
Prompt clearList(ListView view);
// The update crew button ("CrewReload").
Prompt crewReload();
// A notice with the single button "Close".
Prompt notice(const QString& text);

} // namespace panelprompts
} // namespace th
