#pragma once

#include "booty/PaymentRun.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace th {

// "TH Payment Window": a small black always-on-top window that shows the payment run's message
// and its three buttons (a button without a caption is hidden) and forwards their clicks. Its
// close box stops a running payment through `closeBox`.
class PaymentWindow : public QWidget {
    Q_OBJECT
public:
    PaymentWindow(PaymentRun& run, std::function<void()> closeBox, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void render();
    void press(PaymentRun::Button button);

    PaymentRun& run_;
    std::function<void()> closeBox_;
    QLabel* message_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    QLineEdit* focusSink_ = nullptr;
};

} // namespace th
