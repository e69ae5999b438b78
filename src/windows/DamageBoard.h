#pragma once

#include "battle/DamageCounter.h"

#include <QPixmap>
#include <QWidget>

namespace th {

// One side's 25 × 60 board of the damage counter: sword fight blocks with the bar above 60 %,
// or rumble rows.
class DamageBoard : public QWidget {
    Q_OBJECT
public:
    DamageBoard(const DamageCounter& counter, Side side, const QString& imagesFolder,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintSwordFight(QPainter& painter, qint64 damage, int capacity);
    void paintRumble(QPainter& painter, qint64 damage, int capacity);

    const DamageCounter& counter_;
    Side side_;
    QPixmap swordBoard_;
    QPixmap rumbleBoard_;
    QPixmap block_;
    QPixmap rowFull_;
    QPixmap rowPartial_;
};

} // namespace th
