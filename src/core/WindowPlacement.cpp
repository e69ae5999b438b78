#include "core/WindowPlacement.h"

#include <algorithm>
#include <limits>

namespace th::placement {

namespace {

constexpr int gridStep = 16;
constexpr int chatHeight = 250;

qint64 area(const QRect& r) {
    return r.isValid() ? qint64(r.width()) * r.height() : 0;
}

qint64 covered(const QRect& place, const QList<QRect>& keepClear) {
    qint64 sum = 0;
    for (const QRect& r : keepClear) {
        sum += area(place.intersected(r));
    }
    return sum;
}

qint64 distance(const QPoint& a, const QPoint& b) {
    const qint64 dx = a.x() - b.x();
    const qint64 dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

} // namespace

QRect fitOnScreen(const QRect& window, const QRect& screen, const QSize& minimum) {
    if (!screen.isValid()) {
        return window;
    }
    QRect r = window;
    r.setWidth(std::max(std::min(r.width(), screen.width()), minimum.width()));
    r.setHeight(std::max(std::min(r.height(), screen.height()), minimum.height()));
    // Right and bottom first, so a window larger than the screen keeps its top left corner (its
    // title bar) on screen.
    r.moveRight(std::min(r.right(), screen.right()));
    r.moveBottom(std::min(r.bottom(), screen.bottom()));
    r.moveLeft(std::max(r.left(), screen.left()));
    r.moveTop(std::max(r.top(), screen.top()));
    return r;
}

QRect openingPlace(const QSize& size, const QRect& screen, const QList<QRect>& keepClear,
                   const QPoint& near) {
    // The spots beside each window to keep clear come first, so a window opens next to the main
    // window rather than anywhere free; the grid finds a spot when none of those is free.
    QList<QPoint> spots{near};
    for (const QRect& r : keepClear) {
        spots << QPoint(r.right() + 1, r.top()) << QPoint(r.left() - size.width(), r.top())
              << QPoint(r.right() + 1, near.y()) << QPoint(r.left() - size.width(), near.y())
              << QPoint(r.left(), r.bottom() + 1) << QPoint(r.left(), r.top() - size.height());
    }
    for (int y = screen.top(); y + size.height() <= screen.bottom() + 1; y += gridStep) {
        for (int x = screen.left(); x + size.width() <= screen.right() + 1; x += gridStep) {
            spots << QPoint(x, y);
        }
    }
    QRect best;
    qint64 bestCovered = std::numeric_limits<qint64>::max();
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QPoint& spot : spots) {
        const QRect place = fitOnScreen(QRect(spot, size), screen);
        const qint64 c = covered(place, keepClear);
        const qint64 d = distance(place.topLeft(), near);
        if (c < bestCovered || (c == bestCovered && d < bestDistance)) {
            best = place;
            bestCovered = c;
            bestDistance = d;
        }
    }
    return best;
}

QRect gameChatArea(const QRect& gameWindow) {
    const int height = std::min(gameWindow.height(), std::max(chatHeight, gameWindow.height() / 3));
    return QRect(gameWindow.left(), gameWindow.bottom() + 1 - height, gameWindow.width(), height);
}

} // namespace th::placement
