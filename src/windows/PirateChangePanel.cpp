/*
 * Shows a fixed-size overlay with four tick boxes and reports the user's decision through signals;
 * nothing is reset here. open() shows the panel and emits opened, and Cancel runs dismiss(), which
 * hides it and emits closed. Proceed emits the ticks as a PirateChangeChoice but does not hide the
 * panel or emit closed.
 */
#include "windows/PirateChangePanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace th {

PirateChangePanel::PirateChangePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("ResetPanel"));
    setFixedSize(193, 185);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    // The id selector keeps the background to this panel. A plain QFrame rule would also reach the
    // inner frame and the labels, since QLabel is a QFrame.
    setStyleSheet(QStringLiteral("#ResetPanel { background: #101838; } QLabel { color: white; "
                                 "background: none; }"));

    title_ = new QLabel(this);
    title_->setGeometry(4, 6, 185, 20);
    title_->setAlignment(Qt::AlignHCenter);
    title_->setStyleSheet(QStringLiteral(
        "font-family: Arial; font-size: 16px; text-decoration: underline; color: white;"));

    auto* text =
        new QLabel(QStringLiteral("Please choose the information you wish to reset."), this);
    text->setGeometry(8, 28, 177, 42);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);

    auto* frame = new QFrame(this);
    frame->setGeometry(20, 72, 153, 78);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #6070a0; } QCheckBox { border: "
                                        "none; }"));
    const char* const captions[] = {"Vessel List", "Pay Cut List", "Pillage Shares Table",
                                    "Chat Logs"};
    // Row i starts at 4 + 18 * i, so the last one runs from 58 to 75 inside the 78-pixel frame.
    for (int i = 0; i < 4; ++i) {
        boxes_[i] = new QCheckBox(QLatin1String(captions[i]), frame);
        boxes_[i]->setGeometry(10, 4 + 18 * i, 140, 17);
        boxes_[i]->setChecked(true);
        // White captions on the dark panel; the tick stays dark on its white box.
        QPalette palette = boxes_[i]->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Base, Qt::white);
        boxes_[i]->setPalette(palette);
    }

    auto* proceed = new QPushButton(QStringLiteral("Proceed"), this);
    proceed->setObjectName(QStringLiteral("ResetProceed"));
    proceed->setGeometry(20, 157, 70, 20);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ResetCancel"));
    cancel->setGeometry(103, 157, 70, 20);
    connect(proceed, &QPushButton::clicked, this, [this] { emit proceedPressed(choice()); });
    connect(cancel, &QPushButton::clicked, this, &PirateChangePanel::dismiss);
    // A child widget would otherwise appear together with its parent; open() shows it.
    hide();
}

void PirateChangePanel::setTitle(const QString& title) {
    title_->setText(title);
}

void PirateChangePanel::open(const QString& title) {
    setTitle(title);
    show();
    // Brings the panel above sibling widgets that would cover it.
    raise();
    emit opened();
}

void PirateChangePanel::dismiss() {
    hide();
    emit closed();
}

PirateChangeChoice PirateChangePanel::choice() const {
    // Filled by position: the order of the captions must match the order of the fields in
    // PirateChangeChoice.
    return {boxes_[0]->isChecked(), boxes_[1]->isChecked(), boxes_[2]->isChecked(),
            boxes_[3]->isChecked()};
}

QString PirateChangePanel::title() const {
    return title_->text();
}

} // namespace th
