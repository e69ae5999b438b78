#pragma once

#include <QWidget>

#include <array>

class QAbstractButton;
class QLabel;

namespace th {

class AutoChatTables;
class ChatQueue;

// The right column's AutoChat block: the settings button, the four main buttons with their
// caption labels and the twenty letter buttons A to T. A release on a button puts its message on
// the chat queue; a button without a message is hidden.
class AutoChatButtons : public QWidget {
    Q_OBJECT

public:
    // Where the block stands in the right column; the children are placed relative to it.
    static constexpr QPoint origin{0, 195};

    AutoChatButtons(const AutoChatTables& tables, ChatQueue& queue, const QString& images,
                    QWidget* parent = nullptr);

    // Hints, captions and visibility from the tables.
    void refresh();

signals:
    // A button was released over itself (its message, if any, is queued): the game window
    // should come to the front.
    void buttonSaid();
    void settingsPressed();

private:
    const AutoChatTables& tables_;
    ChatQueue& queue_;
    std::array<QAbstractButton*, 20> letters_{};
    std::array<QAbstractButton*, 4> mains_{};
    std::array<QLabel*, 4> captions_{};
};

} // namespace th
