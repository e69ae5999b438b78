/*
 * Shows the current screen of a PaymentRun as a text with up to three buttons and passes presses
 * back to it. The window keeps no progress of its own: render() reads the screen afresh at each
 * screenChanged, and windowClosed closes it. The run is held by reference, so it must outlive the
 * window.
 */
#include "windows/PaymentWindow.h"

#include "windows/SideWindowLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace th {

PaymentWindow::PaymentWindow(PaymentRun& run, std::function<void()> closeBox, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), run_(run),
      closeBox_(std::move(closeBox)) {
    lookLikeSideWindow(*this, "PaymentWindow", QStringLiteral("TH Payment Window"));
    setFixedSize(169, 157);

    message_ = placedLabel(this, QString(), QRect(6, 6, 157, 116), Qt::AlignCenter, "message");
    message_->setWordWrap(true);

    const char* names[] = {"left", "middle", "right"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(names[i]));
        b->setGeometry(4 + i * 54, 127, 53, 25);
        // The loop index is also the button's value in the run, so left, middle and right must
        // stay 0, 1 and 2 there.
        const auto which = PaymentRun::Button(i);
        connect(b, &QPushButton::clicked, this, [this, which] { press(which); });
        buttons_[i] = b;
    }
    // After every button the focus goes here, so that no button holds it.
    focusSink_ = new QLineEdit(this);
    focusSink_->setObjectName(QStringLiteral("focusSink"));
    focusSink_->setGeometry(0, 0, 0, 0);

    connect(&run_, &PaymentRun::screenChanged, this, &PaymentWindow::render);
    connect(&run_, &PaymentRun::windowClosed, this, &QWidget::close);
    render();
    fitTitleBar(*this);
}

void PaymentWindow::render() {
    const MessageButtons& screen = run_.screen();
    message_->setText(screen.message);
    for (int i = 0; i < 3; ++i) {
        buttons_[i]->setText(screen.button(i));
        // A button without a caption is hidden, so it cannot be pressed.
        buttons_[i]->setVisible(!screen.button(i).isEmpty());
    }
}

void PaymentWindow::press(PaymentRun::Button button) {
    run_.press(button);
    // The press may have ended the run and closed this window, so the focus moves only if it is
    // still open.
    if (run_.windowOpen()) {
        focusSink_->setFocus();
    }
}

void PaymentWindow::closeEvent(QCloseEvent* event) {
    // Still open in the run: the user closed the window by its close box.
    if (run_.windowOpen() && closeBox_) {
        closeBox_();
    }
    event->accept();
}

} // namespace th
