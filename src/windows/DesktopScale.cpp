/*
 * Converts between device pixels and Qt's own with the primary screen's ratio, or 1 if there is no
 * such screen.
 */
#include "windows/DesktopScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace th {

namespace {

qreal ratio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
}

int scaled(int device) {
    return qRound(device / ratio());
}

} // namespace

QPoint toDevice(const QPoint& logical) {
    return QPoint(qRound(logical.x() * ratio()), qRound(logical.y() * ratio()));
}

QRect toLogical(const WindowRect& rect) {
    // QRect counts its bottom right corner as inside, hence the − 1: at 200 %, edges 100 and 300
    // become 50 and 149, a width of 100.
    return QRect(QPoint(scaled(rect.left), scaled(rect.top)),
                 QPoint(scaled(rect.right) - 1, scaled(rect.bottom) - 1));
}

QSize toLogical(const QSize& deviceSize) {
    return QSize(scaled(deviceSize.width()), scaled(deviceSize.height()));
}

} // namespace th
