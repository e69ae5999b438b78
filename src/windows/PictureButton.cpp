/*
 * Paints a picture according to the down, enabled and checked states that QAbstractButton keeps.
 */
#include "windows/PictureButton.h"

#include <QPainter>

namespace th {

PictureButton::PictureButton(const QPixmap& picture, const QString& hint, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setToolTip(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QSize PictureButton::sizeHint() const {
    return picture_.isNull() ? QSize(20, 16) : picture_.size();
}

void PictureButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // The widget keeps its size, so a picture of another size is scaled to fit when painted.
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    // Painting nothing lets the parent's background show through, which makes the picture vanish.
    if (isDown()) {
        return;
    }
    QPainter painter(this);
    if (!isEnabled()) {
        painter.setOpacity(0.35);
    }
    if (picture_.isNull()) {
        // Without a picture, a grey block keeps the button visible and clickable.
        painter.fillRect(rect().adjusted(0, 0, -1, -1), Qt::darkGray);
    } else {
        painter.drawPixmap(rect(), picture_);
    }
    if (isChecked()) {
        painter.setPen(Qt::cyan);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace th
