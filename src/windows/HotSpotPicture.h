#pragma once

#include <QLabel>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>

namespace th {

// One named clickable region of a hot spot picture.
struct HotSpot {
    enum class Shape { Rectangle, Polygon };

    QString name;
    QString hint;
    Shape shape = Shape::Polygon;
    QRect box;                 // bounding box in picture coordinates, edges included
    QList<QPointF> polyPoints; // corners in drawing order

    // A polygon region whose bounding box is the smallest whole-pixel box around its points.
    static HotSpot polygon(QString name, QString hint, QList<QPointF> points);
    bool contains(QPointF point) const;
};

// Index of the first region, in order, that contains the point; -1 when none does. Earlier
// regions win where regions overlap.
int hotSpotAt(const QList<HotSpot>& spots, QPointF point);

// A picture with named regions. A click counts only when the left button is pressed and released
// inside the same region (a double click, being a second press, clicks again); the region under
// the pointer gives the hint.
class HotSpotPicture : public QLabel {
    Q_OBJECT

public:
    explicit HotSpotPicture(QWidget* parent = nullptr);

    void setHotSpots(QList<HotSpot> spots);
    int pressedIndex() const { return pressed_; }

signals:
    void hotSpotClicked(const th::HotSpot& spot);
    // A press in a region ended outside it.
    void hotSpotLeft(const th::HotSpot& spot);

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void hover(QPointF point);

    QList<HotSpot> spots_;
    int hovered_ = -1;
    int pressed_ = -1;
};

} // namespace th

Q_DECLARE_METATYPE(th::HotSpot)
