/*
 * Shows a text above a row of three push buttons that are built once, refilled by showMessage and
 * hidden when not needed. showMessage loads captions and actions into the slots and disables the
 * covered widgets; dismiss undoes that, and a click runs dismiss before the slot's action.
 * buttons_ and actions_ are parallel lists sharing one index.
 */
#include "windows/MessagePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace th {

MessagePanel::MessagePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("MessagePanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("MessageText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    column->addWidget(text_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("MessageButton%1").arg(i + 1));
        b->setMinimumWidth(75);
        row->addWidget(b);
        buttons_ << b;
        actions_ << std::function<void()>();
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The action is copied first because it may itself call showMessage, which overwrites
            // actions_[i] while the function is still running.
            const std::function<void()> action = actions_[i];
            dismiss();
            if (action) {
                action();
            }
        });
    }
    row->addStretch();
    column->addLayout(row);
    hide();
}

void MessagePanel::setCovered(QList<QWidget*> covered) {
    covered_.clear();
    for (QWidget* w : covered) {
        covered_ << w;
    }
}

void MessagePanel::showMessage(const QString& message, const QList<Button>& buttons) {
    text_->setText(message);
    // With two buttons passed, slots 0 and 1 are filled and slot 2 is hidden with its action
    // cleared; a fourth button would be ignored.
    for (int i = 0; i < buttons_.size(); ++i) {
        const bool used = i < buttons.size();
        buttons_[i]->setVisible(used);
        buttons_[i]->setText(used ? buttons[i].caption : QString());
        actions_[i] = used ? buttons[i].action : std::function<void()>();
    }
    enableCovered(false);
    raise();
    show();
}

void MessagePanel::setMessage(const QString& message) {
    text_->setText(message);
}

void MessagePanel::dismiss() {
    hide();
    enableCovered(true);
}

QString MessagePanel::message() const {
    // isHidden reads the panel's own flag, so a panel shown inside a parent that is not visible
    // still reports its text.
    return isHidden() ? QString() : text_->text();
}

void MessagePanel::enableCovered(bool on) {
    for (const QPointer<QWidget>& w : covered_) {
        // A QPointer turns null when its widget is destroyed, so widgets that are gone are
        // skipped.
        if (w) {
            w->setEnabled(on);
        }
    }
}

} // namespace th
