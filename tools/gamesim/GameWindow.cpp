/*
 * Lays out the chat window and ties it to the client in both directions: the client's signals fill
 * one of two stacked text panels, and Enter passes the typed line back.
 */
#include "GameWindow.h"

#include "GameClient.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace th::gamesim {

void ChatInput::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        QString text = QGuiApplication::clipboard()->text();
        // The breaks are removed without a blank in their place, so "ab", a break and "cd" arrive
        // as "abcd".
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        insert(text);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

GameWindow::GameWindow(GameClient& client, const QString& title)
    : chatPanel_(new QStackedWidget(this)), history_(new QPlainTextEdit(chatPanel_)),
      whoAnswer_(new QPlainTextEdit(chatPanel_)), input_(new ChatInput(this)) {
    setWindowTitle(title);
    setFixedSize(800, 600);

    history_->setObjectName(QStringLiteral("chatHistory"));
    history_->setReadOnly(true);
    history_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    whoAnswer_->setObjectName(QStringLiteral("whoAnswer"));
    whoAnswer_->setReadOnly(true);
    whoAnswer_->setTextInteractionFlags(history_->textInteractionFlags());
    chatPanel_->addWidget(history_);
    chatPanel_->addWidget(whoAnswer_);
    input_->setObjectName(QStringLiteral("chatInput"));
    input_->setFixedHeight(36);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(chatPanel_);
    layout->addWidget(input_);

    connect(&client, &GameClient::chatLine, history_, &QPlainTextEdit::appendPlainText);
    connect(&client, &GameClient::whoAnswer, this, [this](const QString& answer) {
        whoAnswer_->setPlainText(answer);
        chatPanel_->setCurrentWidget(whoAnswer_);
    });
    // The lambda keeps a reference to the client, so the client has to outlive this window.
    connect(input_, &QLineEdit::returnPressed, this, [this, &client] {
        const QString line = input_->text();
        input_->clear();
        // The history returns before the line is handed over: were the client to emit whoAnswer
        // within typed(), a later switch would hide that answer. An empty line only brings the
        // history back.
        chatPanel_->setCurrentWidget(history_);
        if (!line.isEmpty()) {
            client.typed(line);
        }
    });
    input_->setFocus();
}

} // namespace th::gamesim
