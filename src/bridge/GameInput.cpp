/*
 * Ends a window's topmost state before activating it.
 */
#include "bridge/GameInput.h"

namespace th {

void GameInput::raise(WindowId window) {
    windows_.setNotTopmost(window);
    windows_.activate(window);
}

} // namespace th
