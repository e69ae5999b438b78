/*
 * Maps mouse positions on a picture to named regions and reports clicks and hints for them. Moves,
 * presses and tooltip requests pass through hover(), which finds the first region under the
 * pointer and keeps its index in hovered_. A left press copies that index to pressed_, and the
 * release tests its position against the pressed region to choose between the two signals. Both
 * indexes point into spots_, so replacing the list resets them.
 */
#include "windows/HotSpotPicture.h"

#include "windows/ToolTipStyle.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <cmath>

namespace th {

namespace {

// +1 when R lies on one side of the line PQ, -1 on the other side or on the line itself.
int side(QPointF p, QPointF q, QPointF r) {
    // Compares the two halves of a cross product. With P (0,0) and Q (10,0), R (5,3) gives 0 < 30
    // and so +1, while R (5,-3) and R (5,0) give -1.
    return (r.x() - p.x()) * (q.y() - p.y()) < (q.x() - p.x()) * (r.y() - p.y()) ? 1 : -1;
}

// Two segments cross when the ends of each lie on different sides of the other. As a point on the
// line counts as -1, a corner exactly at the height of the ray belongs to one side, which keeps
// the count right for two edges meeting there.
bool crosses(QPointF a, QPointF b, QPointF c, QPointF d) {
    return side(a, b, c) != side(a, b, d) && side(c, d, a) != side(c, d, b);
}

QPointF rounded(QPointF point) {
    return {std::round(point.x()), std::round(point.y())};
}

// The far edges count too: a box at x 10 with width 5 accepts 10 to 15, where QRect::contains
// would stop at 14.
bool inBox(const QRect& box, QPointF point) {
    return point.x() >= box.x() && point.x() <= box.x() + box.width() && point.y() >= box.y() &&
           point.y() <= box.y() + box.height();
}

// Counts the polygon edges crossed by the horizontal segment from the point to x = 1000; an odd
// count is inside. Corners are rounded to whole pixels first.
bool inPolygon(const QList<QPointF>& points, QPointF point) {
    // The segment has to end outside the polygon, so regions must lie left of x = 1000.
    const QPointF to(1000, point.y());
    int crossings = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF a = rounded(points[i]);
        // The modulo joins the last corner back to the first, closing the outline.
        const QPointF b = rounded(points[(i + 1) % points.size()]);
        if (crosses(point, to, a, b)) {
            ++crossings;
        }
    }
    return crossings % 2 == 1;
}

} // namespace

HotSpot HotSpot::polygon(QString name, QString hint, QList<QPointF> points) {
    HotSpot spot{std::move(name), std::move(hint), Shape::Polygon, {}, std::move(points)};
    if (!spot.polyPoints.isEmpty()) {
        double left = spot.polyPoints[0].x(), right = left;
        double top = spot.polyPoints[0].y(), bottom = top;
        for (const QPointF& p : spot.polyPoints) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        // Rounding outwards keeps the corners inside the box: points from x 2.3 to 7.1 give x 2
        // and width 8 - 2 = 6.
        const int x = static_cast<int>(std::floor(left));
        const int y = static_cast<int>(std::floor(top));
        spot.box = QRect(x, y, static_cast<int>(std::ceil(right)) - x,
                         static_cast<int>(std::ceil(bottom)) - y);
    }
    return spot;
}

bool HotSpot::contains(QPointF point) const {
    if (shape == Shape::Rectangle) {
        return inBox(box, point);
    }
    // Fewer than three corners enclose nothing; the box test spares the edge count for points well
    // outside.
    return polyPoints.size() >= 3 && inBox(box, point) && inPolygon(polyPoints, point);
}

int hotSpotAt(const QList<HotSpot>& spots, QPointF point) {
    for (qsizetype i = 0; i < spots.size(); ++i) {
        if (spots[i].contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

HotSpotPicture::HotSpotPicture(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The regions' hints are this picture's tooltips: they keep their own dark-on-pale look.
    setStyleSheet(QStringLiteral("QLabel { background: black; }") + toolTipStyle());
}

void HotSpotPicture::setHotSpots(QList<HotSpot> spots) {
    spots_ = std::move(spots);
    hovered_ = pressed_ = -1;
}

bool HotSpotPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The position is looked up afresh, so the hint belongs to the region under the pointer
        // now. Off the regions the label's own tooltip is used.
        hover(help->pos());
        const QString hint = hovered_ >= 0 ? spots_[hovered_].hint : toolTip();
        if (hint.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), hint, this);
        }
        return true;
    }
    return QLabel::event(event);
}

void HotSpotPicture::hover(QPointF point) {
    const int now = hotSpotAt(spots_, point);
    if (now != hovered_) {
        // Withdraw the shown hint so the new region's hint can come up.
        QToolTip::hideText();
        hovered_ = now;
    }
}

void HotSpotPicture::mouseMoveEvent(QMouseEvent* event) {
    hover(event->position());
    QLabel::mouseMoveEvent(event);
}

void HotSpotPicture::leaveEvent(QEvent* event) {
    // pressed_ stays, so a button held while leaving still ends in hotSpotLeft on release.
    hovered_ = -1;
    QLabel::leaveEvent(event);
}

void HotSpotPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        hover(event->position());
        pressed_ = hovered_;
    }
    QLabel::mousePressEvent(event);
}

void HotSpotPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_ >= 0) {
        // A copy is taken and pressed_ cleared before the signals, so a slot may call
        // setHotSpots() without pulling the region away.
        const HotSpot spot = spots_[pressed_];
        pressed_ = -1;
        if (spot.contains(event->position())) {
            emit hotSpotClicked(spot);
        } else {
            emit hotSpotLeft(spot);
        }
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace th
