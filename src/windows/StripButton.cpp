/*
 * Paints a button from one picture holding equal frames, choosing the frame by index at each
 * repaint.
 */
#include "windows/StripButton.h"

#include <QPainter>

namespace th {

StripButton::StripButton(const QPixmap& strip, QSize frame, const QString& hint, QWidget* parent)
    : QAbstractButton(parent), strip_(strip), frame_(frame) {
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(frame_);
}

void StripButton::setFrames(int up, int pressed) {
    up_ = up;
    pressed_ = pressed;
    update();
}

void StripButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int index = isDown() ? pressed_ : up_;
    const QRect source(index * frame_.width(), 0, frame_.width(), frame_.height());
    // right() is the last column inside the frame: with 20 wide frames in a 60 wide strip, frame 2
    // ends at 59 and fits, while frame 3 would end at 79 and gives the grey box.
    if (strip_.isNull() || source.right() >= strip_.width()) {
        painter.fillRect(rect(), Qt::darkGray);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    painter.drawPixmap(rect(), strip_, source);
}

} // namespace th
