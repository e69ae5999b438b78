#pragma once

#include "bridge/GameInput.h"
#include "core/ChatQueue.h"

#include <QString>

namespace th {

// The vessel list's "/tell" menu command: clicks into the game's chat input and pastes
// "/tell <entry> " for the user to finish (no Enter after it, the clipboard is not restored), and
// marks the queue so that the next message typed does not send or join what is left there.
// Nothing is typed while the game window `game` is missing (0).
void tellCommand(GameInput& input, ChatQueue& queue, WindowId game, const QString& entry);

// The "/who" menu command of the vessel and crew lists: queues "/who " + the entry's first word
// and raises the game window. Headings (entries beginning with "<") are ignored.
void whoCommand(ChatQueue& queue, GameInput& input, WindowId game, const QString& entry);

} // namespace th
