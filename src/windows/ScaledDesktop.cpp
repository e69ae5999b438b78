/*
 * Converts the wanted corner to device pixels before passing the move on.
 */
#include "windows/ScaledDesktop.h"

#include "windows/DesktopScale.h"

namespace th {

void ScaledDesktop::move(WindowId window, int left, int top) {
    const QPoint device = toDevice(QPoint(left, top));
    desktop_.move(window, device.x(), device.y());
}

} // namespace th
