#pragma once

#include <QLineEdit>
#include <QWidget>

class QPlainTextEdit;

namespace th::gamesim {

class GameClient;

// The chat input line. Like the game's, it holds one line: pasted line breaks are dropped.
class ChatInput : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The stand-in game window: chat history above, the chat input line along the bottom edge, where
// the program clicks (200 pixels in from the left and 130 in from the right, 15 above the bottom).
class GameWindow : public QWidget {
public:
    GameWindow(GameClient& client, const QString& title);

private:
    QPlainTextEdit* history_;
    ChatInput* input_;
};

} // namespace th::gamesim
