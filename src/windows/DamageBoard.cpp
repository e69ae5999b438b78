/*
 * Paints one side's damage straight from the DamageCounter at each repaint. The widget keeps no
 * damage of its own, so its owner has to call update() when the counter changes. paintEvent picks
 * the board by mode, the damage functions turn damage and capacity into counts, and the code here
 * only places the pictures loaded by the constructor.
 */
#include "windows/DamageBoard.h"

#include "battle/DamageFigures.h"

#include <QDir>
#include <QPainter>

#include <array>

namespace th {

namespace {

// Blocks fill a row of six in this column order, rows from the bottom up.
constexpr std::array<int, 6> blockColumns{1, 6, 3, 4, 2, 5};
constexpr int bottomRowY = 55; // 58 in the window, the board standing at y 3
// Six rows of blocks reach up to y 30 (55 - 5 × 5), so the bar grows upward from their top edge.
constexpr int barBaseY = 30;   // 33 in the window

// A file that can't be loaded gives a null pixmap, which draws nothing.
QPixmap picture(const QString& folder, const char* name) {
    return QPixmap(QDir(folder).filePath(QLatin1String(name)));
}

} // namespace

DamageBoard::DamageBoard(const DamageCounter& counter, Side side, const QString& imagesFolder,
                         QWidget* parent)
    : QWidget(parent), counter_(counter), side_(side),
      swordBoard_(picture(imagesFolder, "SwordBoard.png")),
      rumbleBoard_(picture(imagesFolder, "RumbleBoard.png")),
      block_(picture(imagesFolder, "DamageBlock.png")),
      rowFull_(picture(imagesFolder, "RowFull.png")),
      rowPartial_(picture(imagesFolder, "RowPartial.png")) {
    setFixedSize(25, 60);
}

void DamageBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qint64 damage = counter_.damage(side_);
    const int capacity = counter_.capacity(side_);
    if (counter_.boardMode() == BoardMode::SwordFight) {
        paintSwordFight(painter, damage, capacity);
    } else {
        paintRumble(painter, damage, capacity);
    }
}

void DamageBoard::paintSwordFight(QPainter& painter, qint64 damage, int capacity) {
    painter.drawPixmap(0, 0, swordBoard_);
    const int count = damage::blocks(damage, capacity);
    for (int k = 0; k < count; ++k) {
        // Block k = 7 is the second of the second row: column 6 gives x = 1 + 5 × 4 = 21, and y =
        // 55 - 5 = 50.
        const int x = 1 + (blockColumns[k % 6] - 1) * 4;
        const int y = bottomRowY - (k / 6) * 5;
        if (block_.isNull()) {
            painter.fillRect(x, y, 4, 5, Qt::red);
        } else {
            painter.drawPixmap(x, y, block_);
        }
    }
    const int bar = damage::overflowBar(damage, capacity);
    if (bar > 0) {
        painter.fillRect(1, barBaseY - bar, 24, bar, Qt::cyan);
    }
}

void DamageBoard::paintRumble(QPainter& painter, qint64 damage, int capacity) {
    painter.drawPixmap(0, 0, rumbleBoard_);
    const int count = damage::rows(damage, capacity);
    // Rows count from 1 and run from the top down, unlike the blocks: row 1 is at y 1, row 3 at y
    // 11.
    for (int row = 1; row <= count; ++row) {
        const bool full = damage::rowFull(damage, capacity, row);
        painter.drawPixmap(1, 1 + (row - 1) * 5, full ? rowFull_ : rowPartial_);
    }
}

} // namespace th
