#pragma once

#include "crew/IconStripLayout.h"

#include <QPixmap>
#include <QWidget>

namespace th {

// The vessel list's icon strip: a tall canvas of icon rows seen through a window beside the list
// box, moved up and down so that its rows stay beside the list's rows.
class IconStrip : public QWidget {
    Q_OBJECT

public:
    // `imagesFolder` holds Icons.png, IconRow.png and IconStripBlank.png.
    explicit IconStrip(const QString& imagesFolder, QWidget* parent = nullptr);

    // Paints the canvas anew from the layout.
    void draw(const IconStripLayout& layout);
    // The canvas top relative to the window: -(top row x 14) - 2.
    void lineUp(int topRow);
    const QPixmap& canvas() const { return canvas_; }

signals:
    // A mouse press at `y` in the window; the list box decides which row it means.
    void pressed(int y, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap icons_;
    QPixmap rowBackground_;
    QPixmap blank_;
    QPixmap canvas_;
    int canvasTop_ = -2;
};

} // namespace th
