#pragma once

#include <QLineEdit>
#include <QWidget>

class QPlainTextEdit;
class QStackedWidget;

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
// The answer to "/who" takes the history's place until the next line is typed, so selecting all
// there copies just the answer; the history goes on underneath.
class GameWindow : public QWidget {
public:
    GameWindow(GameClient& client, const QString& title);

private:
    QStackedWidget* chatPanel_;
    QPlainTextEdit* history_;
    QPlainTextEdit* whoAnswer_;
    ChatInput* input_;
};

} // namespace th::gamesim
