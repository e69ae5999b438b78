#pragma once

#include "platform/WindowSystem.h"

#include <QRect>
#include <QSize>

namespace th {

// The window system reports other programs' windows and the screen in device pixels; Qt places
// this program's windows in its own, scaled ones (at 200 % one Qt pixel is two device pixels).
// These convert the reports for placing windows beside them.
QRect toLogical(const WindowRect& rect);
QSize toLogical(const QSize& deviceSize);
// A place in Qt's pixels as the window system counts it.
QPoint toDevice(const QPoint& logical);

} // namespace th
