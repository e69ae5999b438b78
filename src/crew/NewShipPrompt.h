#pragma once

#include "core/Prompter.h"

namespace th {

// The question asked when the pirate boards another vessel ("NewShip").
Prompt newShipPrompt();

} // namespace th
