/*
 * Puts up a wrapped text that stays until its button is clicked. showMessage disables the covered
 * widget and raises the panel, and the click handler hides the panel and enables the widget again.
 */
#include "windows/NoticePanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace th {

NoticePanel::NoticePanel(QWidget* covered, QWidget* parent)
    : QFrame(parent), covered_(covered), text_(new QLabel(this)) {
    setObjectName(QStringLiteral("notice"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    text_->setObjectName(QStringLiteral("noticeText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("noticeClose"));
    layout->addWidget(text_);
    layout->addWidget(close, 0, Qt::AlignCenter);
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        covered_->setEnabled(true);
    });
    hide();
}

void NoticePanel::showMessage(const QString& message) {
    text_->setText(message);
    covered_->setEnabled(false);
    show();
    raise();
}

QString NoticePanel::message() const {
    // Hiding does not clear the label, so the last text is returned even after the panel was
    // closed.
    return text_->text();
}

} // namespace th
