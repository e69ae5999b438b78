#pragma once

#include <QFrame>

class QLabel;

namespace th {

// A message with a "Close" button laid over a window; while it shows, the covered part of the
// window is disabled.
class NoticePanel : public QFrame {
    Q_OBJECT
public:
    NoticePanel(QWidget* covered, QWidget* parent);
    void showMessage(const QString& message);
    QString message() const;

private:
    QWidget* covered_;
    QLabel* text_;
};

} // namespace th
