/*
 * Keeps the latest frame from its video sink as an image and repaints on each one, centred on
 * black.
 */
#include "windows/VideoSurface.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace th {

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent), sink_(new QVideoSink(this)) {
    setObjectName(QStringLiteral("VideoSurface"));
    connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        frame_ = frame.toImage();
        update();
    });
}

void VideoSurface::clear() {
    frame_ = {};
    update();
}

void VideoSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!frame_.isNull()) {
        // A 1920 by 1080 frame in a 398 by 298 widget becomes 398 by 223, placed at y 37.
        const QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
        const QRect place(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2),
                          size);
        p.drawImage(place, frame_);
    }
}

} // namespace th
