/*
 * Shows one prompt at a time and reports which button was pressed together with the prompt's
 * action code. show() fills the widgets, keeps the code and emits opened(). A button press only
 * emits its signal and leaves the panel up, so the listener has to call dismiss(), which hides it
 * and emits closed().
 */
#include "windows/ConfirmationPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace th {

namespace {

QPushButton* panelButton(QWidget* parent, const char* name, int x) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 100, 52, 17);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ConfirmationPanel::ConfirmationPanel(const QString& imagesFolder, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("ConfirmPanel"));
    setFixedSize(185, 125);
    auto* background = new QLabel(this);
    background->setGeometry(0, 0, 185, 125);
    background->setPixmap(QPixmap(imagesFolder + QStringLiteral("/PanelBack.png")));

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("ConfirmMessage"));
    message_->setTextFormat(Qt::PlainText); // prompts may hold names and ship names from chat
    message_->setGeometry(12, 12, 161, 78);
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    message_->setStyleSheet(
        QStringLiteral("color: white; font-family: Arial; font-size: 12px; background: none;"));

    // Covers the message from y = 42 down, so a prompt with check boxes has only about 30 pixels
    // of visible text.
    boxGroup_ = new QWidget(this);
    boxGroup_->setObjectName(QStringLiteral("ConfirmBoxes"));
    boxGroup_->setGeometry(2, 42, 181, 53);
    boxGroup_->setAutoFillBackground(true);
    boxGroup_->setStyleSheet(QStringLiteral("background: black; color: white;"));
    for (int i = 0; i < boxCount; ++i) {
        boxes_[i] = new QCheckBox(boxGroup_);
        boxes_[i]->setGeometry(34, 4 + 16 * i, 145, 15);
        boxes_[i]->setFocusPolicy(Qt::NoFocus);
    }
    boxGroup_->hide();

    singAlong_ = new QLabel(this);
    singAlong_->setGeometry(19, 9, 150, 79);
    singAlong_->setPixmap(QPixmap(imagesFolder + QStringLiteral("/SingAlong.png")));
    singAlong_->hide();

    first_ = panelButton(this, "Button20", 13);
    second_ = panelButton(this, "Button21", 123);
    connect(first_, &QPushButton::clicked, this, [this] { emit firstPressed(code_); });
    connect(second_, &QPushButton::clicked, this, [this] { emit secondPressed(code_); });
    // The base version is called because this class's own hide() would emit closed() for a panel
    // that never opened.
    QFrame::hide();
}

void ConfirmationPanel::show(const Prompt& prompt) {
    code_ = prompt.actionCode;
    message_->setText(prompt.message);
    first_->setText(prompt.firstCaption);
    first_->setVisible(!prompt.firstCaption.isEmpty());
    second_->setText(prompt.secondCaption);
    second_->setVisible(!prompt.secondCaption.isEmpty());
    // Boxes beyond the prompt's list are hidden, cleared and unticked, so nothing carries over
    // from the previous prompt. A list of five is cut to three, and boxesUsed_ is capped to match.
    for (int i = 0; i < boxCount; ++i) {
        const bool used = i < prompt.boxes.size();
        boxes_[i]->setVisible(used);
        boxes_[i]->setText(used ? prompt.boxes[i].caption : QString());
        boxes_[i]->setChecked(used && prompt.boxes[i].ticked);
    }
    boxesUsed_ = static_cast<int>(std::min<qsizetype>(prompt.boxes.size(), boxCount));
    boxGroup_->setVisible(boxesUsed_ > 0);
    // A picture left from a song would cover the new message.
    singAlong_->hide();
    QFrame::show();
    raise();
    emit opened();
}

void ConfirmationPanel::dismiss() {
    QFrame::hide();
    emit closed();
}

// Text meant for a prompt that has since been replaced is ignored. The code outlives dismiss(), so
// a hidden panel can still be retexted.
void ConfirmationPanel::retext(const QString& actionCode, const QString& message) {
    if (actionCode == code_) {
        message_->setText(message);
    }
}

// Goes by boxesUsed_ and not by visibility, so the answers can still be read after the panel is
// dismissed.
QList<bool> ConfirmationPanel::ticks() const {
    QList<bool> ticks;
    for (int i = 0; i < boxesUsed_; ++i) {
        ticks << boxes_[i]->isChecked();
    }
    return ticks;
}

QString ConfirmationPanel::message() const {
    return message_->text();
}

void ConfirmationPanel::showSingAlong(bool shown) {
    singAlong_->setVisible(shown);
}

} // namespace th
