#pragma once

#include "core/Prompter.h"

#include <QString>

namespace th::prompts {

// The confirmation panel's questions raised by the vessel's events and the permission switch.

// "BootyClear": the booty chest was emptied, with the pay made this voyage.
Prompt bootyClear(qint64 pay);
// The "BootyClear" panel's message once the share line arrived, with the new pay.
QString bootyDivided(qint64 pay);
// "PTBOn": permission to board was switched on.
Prompt ptbOn();

} // namespace th::prompts
