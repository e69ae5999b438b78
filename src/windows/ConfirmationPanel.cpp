/*
 * Fills one reusable overlay from a prompt and stacks its parts from the top down: message, check
 * box strip, buttons. The constructor builds the widgets once and leaves the panel hidden; show()
 * refills them, keeps the prompt's action code and emits opened(). A button press just emits that
 * code, so the panel stays up until something calls dismiss(). layOut() measures the current text
 * and reads boxesUsed_, so both must be set before it runs.
 */
#include "windows/ConfirmationPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace th {

namespace {

constexpr int panelWidth = 185;
constexpr int messageLeft = 12;
constexpr int messageTop = 12;
constexpr int messageWidth = 161;
// Without check boxes the message has 78 pixels and the buttons stand at 100; a longer message
// or a row of check boxes pushes the buttons down and the panel grows with them.
constexpr int messageMinHeight = 78;
constexpr int buttonTop = 100;
constexpr int buttonWidth = 52;
constexpr int buttonHeight = 17;
// Each box is 15 pixels high, so boxes at 4, 20 and 36 keep one pixel between them.
constexpr int boxPitch = 16;

QPushButton* panelButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->resize(buttonWidth, buttonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ConfirmationPanel::ConfirmationPanel(const QString& imagesFolder, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("ConfirmPanel"));
    background_ = new QLabel(this);
    background_->setPixmap(QPixmap(imagesFolder + QStringLiteral("/PanelBack.png")));
    background_->setScaledContents(true);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("ConfirmMessage"));
    message_->setTextFormat(Qt::PlainText); // prompts may hold names and ship names from chat
    message_->move(messageLeft, messageTop);
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    message_->setStyleSheet(
        QStringLiteral("color: white; font-family: Arial; font-size: 12px; background: none;"));

    boxGroup_ = new QWidget(this);
    boxGroup_->setObjectName(QStringLiteral("ConfirmBoxes"));
    // The strip's colours come from its palette, not a style sheet: a sheet's background would
    // paint the boxes' squares black too, and an unticked box would vanish.
    boxGroup_->setAutoFillBackground(true);
    QPalette strip = boxGroup_->palette();
    strip.setColor(QPalette::Window, Qt::black);
    strip.setColor(QPalette::WindowText, Qt::white);
    strip.setColor(QPalette::Base, Qt::white);
    strip.setColor(QPalette::Text, Qt::black);
    boxGroup_->setPalette(strip);
    for (int i = 0; i < boxCount; ++i) {
        boxes_[i] = new QCheckBox(boxGroup_);
        boxes_[i]->setGeometry(34, 4 + boxPitch * i, 145, 15);
        boxes_[i]->setFocusPolicy(Qt::NoFocus);
        boxes_[i]->setPalette(strip);
    }
    boxGroup_->hide();

    singAlong_ = new QLabel(this);
    singAlong_->setGeometry(19, 9, 150, 79);
    singAlong_->setPixmap(QPixmap(imagesFolder + QStringLiteral("/SingAlong.png")));
    singAlong_->hide();

    first_ = panelButton(this, "Button20");
    second_ = panelButton(this, "Button21");
    // The code is read at the moment of the press, so this one connection serves whichever prompt
    // is up.
    connect(first_, &QPushButton::clicked, this, [this] { emit firstPressed(code_); });
    connect(second_, &QPushButton::clicked, this, [this] { emit secondPressed(code_); });
    layOut();
    // Qualified on purpose: the panel's own hide() goes to dismiss() and would emit closed() for a
    // panel that never opened.
    QFrame::hide();
}

void ConfirmationPanel::show(const Prompt& prompt) {
    code_ = prompt.actionCode;
    message_->setText(prompt.message);
    first_->setText(prompt.button(0));
    // A prompt with one caption leaves the other button hidden; the visible one keeps its usual
    // place.
    first_->setVisible(!prompt.button(0).isEmpty());
    second_->setText(prompt.button(1));
    second_->setVisible(!prompt.button(1).isEmpty());
    for (int i = 0; i < boxCount; ++i) {
        // The size test comes first in both uses below, so a prompt with one box never has entries
        // 1 and 2 read; those boxes are hidden, emptied and unticked.
        const bool used = i < prompt.boxes.size();
        boxes_[i]->setVisible(used);
        boxes_[i]->setText(used ? prompt.boxes[i].caption : QString());
        boxes_[i]->setChecked(used && prompt.boxes[i].ticked);
    }
    // Boxes beyond boxCount are ignored: a prompt with five shows three, and ticks() then returns
    // three values.
    boxesUsed_ = static_cast<int>(std::min<qsizetype>(prompt.boxes.size(), boxCount));
    boxGroup_->setVisible(boxesUsed_ > 0);
    layOut();
    singAlong_->hide();
    QFrame::show();
    raise();
    emit opened();
}

void ConfirmationPanel::dismiss() {
    QFrame::hide();
    emit closed();
}

void ConfirmationPanel::retext(const QString& actionCode, const QString& message) {
    // A new text for a prompt that has since been replaced is dropped, as its code no longer
    // matches.
    if (actionCode == code_) {
        message_->setText(message);
        layOut();
    }
}

void ConfirmationPanel::layOut() {
    // The style sheet's font must be applied before measuring, or a label not yet shown would be
    // measured in the default font.
    message_->ensurePolished();
    const int textHeight = message_->heightForWidth(messageWidth);
    int bottom = messageTop + textHeight;
    if (boxesUsed_ > 0) {
        message_->resize(messageWidth, textHeight);
        // With text 30 high and two boxes, the strip starts at 12 + 30 + 2 = 44 and is 37 high, so
        // the next free row is 81. The buttons stay at 100, since 81 + 5 is less, and the panel is
        // 125 high.
        boxGroup_->setGeometry(2, bottom + 2, panelWidth - 4, 4 + boxPitch * boxesUsed_ + 1);
        bottom = boxGroup_->geometry().bottom() + 1;
    } else {
        message_->resize(messageWidth, std::max(textHeight, messageMinHeight));
        // QRect's bottom() is the last row inside, hence the + 1. Text 100 high ends at 112, which
        // moves the buttons to 117.
        bottom = message_->geometry().bottom() + 1;
    }
    const int buttons = std::max(buttonTop, bottom + 5);
    first_->move(13, buttons);
    second_->move(123, buttons);
    setFixedSize(panelWidth, buttons + buttonHeight + 8);
    background_->setGeometry(rect());
}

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
