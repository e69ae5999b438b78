#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace th {

// A button drawn as one frame of a picture strip (frames of equal size side by side): its frame
// while up, its pressed frame while the left mouse button is held on it.
class StripButton : public QAbstractButton {
    Q_OBJECT
public:
    StripButton(const QPixmap& strip, QSize frame, const QString& hint, QWidget* parent = nullptr);
    QSize sizeHint() const override { return frame_; }
    void setFrames(int up, int pressed);
    int frame() const { return up_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap strip_;
    QSize frame_;
    int up_ = 0;
    int pressed_ = 0;
};

} // namespace th
