#pragma once

#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace th {

class ChatQueue;

// "What Tallyhand will type": the messages waiting on the chat queue, in the order they will be
// typed, each with what queued it; Remove takes the chosen one off the queue before its typing
// starts (the message being typed stays). Opened from the queue gauge; while shown it redraws
// whenever the queue tells a change.
class ChatQueueList : public QWidget {
    Q_OBJECT
public:
    explicit ChatQueueList(ChatQueue& queue, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void draw();
    // Remove acts on a message that is not being typed.
    void drawRemove();
    void removeChosen();

    ChatQueue& queue_;
    QTreeWidget* list_;
    QPushButton* remove_;
};

} // namespace th
