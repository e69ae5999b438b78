/*
 * Paints rows of small icons on a canvas and shows the part that matches the list beside it. draw
 * rebuilds the canvas from a layout, lineUp shifts it, and paintEvent copies it to the screen at
 * that offset.
 */
#include "windows/IconStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace th {

namespace {
constexpr int iconWidth = 13;
constexpr int iconHeight = 14;
} // namespace

IconStrip::IconStrip(const QString& imagesFolder, QWidget* parent)
    : QWidget(parent), icons_(imagesFolder + QStringLiteral("/Icons.png")),
      rowBackground_(imagesFolder + QStringLiteral("/IconRow.png")),
      blank_(imagesFolder + QStringLiteral("/IconStripBlank.png")) {
    // An empty layout gives paintEvent a canvas before the first real one arrives.
    draw({});
}

void IconStrip::draw(const IconStripLayout& layout) {
    canvas_ = QPixmap(IconStripLayout::canvasWidth, IconStripLayout::canvasHeight);
    canvas_.fill(Qt::white);
    QPainter painter(&canvas_);
    painter.drawPixmap(0, 0, blank_);
    for (int top : layout.rowTops) {
        painter.drawPixmap(IconStripLayout::rowBackgroundX, top, rowBackground_);
    }
    for (const IconStripLayout::Icon& icon : layout.icons) {
        // Icons.png holds its pictures side by side, so picture 3 starts at x = 39.
        painter.drawPixmap(icon.x, icon.y, icons_, icon.picture * iconWidth, 0, iconWidth,
                           iconHeight);
    }
    update();
}

void IconStrip::lineUp(int topRow) {
    // With rows of 14 pixels, top row 3 gives -44.
    canvasTop_ = -(topRow * IconStripLayout::rowHeight) - 2;
    update();
}

void IconStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, canvasTop_, canvas_);
}

void IconStrip::mousePressEvent(QMouseEvent* event) {
    emit pressed(static_cast<int>(event->position().y()), event->button());
}

} // namespace th
