#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace th {

namespace {

// Text that counts how often its data is handed out: under X11 a program pasting it asks this
// program for it, later than the paste keys were sent.
class CountedText final : public QMimeData {
public:
    CountedText(std::shared_ptr<QtClipboard::Counter> count,
                std::shared_ptr<QtClipboard::Listener> listener)
        : count_(std::move(count)), listener_(std::move(listener)) {}

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        ++count_->count;
        if (listener_->listener) {
            listener_->listener();
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::shared_ptr<QtClipboard::Counter> count_;
    std::shared_ptr<QtClipboard::Listener> listener_;
};

} // namespace

std::optional<QString> QtClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

bool QtClipboard::setText(const QString& text) {
    handedOut_ = std::make_shared<Counter>();
    auto* data = new CountedText(handedOut_, listener_);
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

} // namespace th
