#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace th {

// A button drawn as a picture. It vanishes while the left mouse button is held on it (the
// pressed look) and acts when the button is released over it; a disabled one is drawn faint. A
// checked button gets a thin frame, so a pair of them can show which mode is on.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QPixmap& picture, const QString& hint, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace th
