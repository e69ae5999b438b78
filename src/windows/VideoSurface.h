#pragma once

#include <QImage>
#include <QWidget>

class QVideoSink;

namespace th {

// Draws the frames a video player sends to its sink, scaled into the widget; black otherwise.
class VideoSurface : public QWidget {
    Q_OBJECT
public:
    explicit VideoSurface(QWidget* parent = nullptr);
    QVideoSink* sink() const { return sink_; }
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoSink* sink_ = nullptr;
    QImage frame_;
};

} // namespace th
