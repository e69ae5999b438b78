#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;

namespace th {

// A framed message with up to three buttons laid over a window's views. While it shows, the
// widgets it is told to cover are disabled; any button hides it again (before its action runs)
// and re-enables them.
class MessagePanel : public QFrame {
    Q_OBJECT
public:
    struct Button {
        QString caption;
        std::function<void()> action; // may be empty: the button only hides the panel
    };

    explicit MessagePanel(QWidget* parent);

    // The widgets disabled while the panel shows.
    void setCovered(QList<QWidget*> covered);
    void showMessage(const QString& message, const QList<Button>& buttons);
    // Changes the text and leaves the buttons as they are.
    void setMessage(const QString& message);
    void dismiss();
    QString message() const;

private:
    void enableCovered(bool on);

    QLabel* text_ = nullptr;
    QList<QPushButton*> buttons_;
    QList<std::function<void()>> actions_;
    QList<QPointer<QWidget>> covered_;
};

} // namespace th
