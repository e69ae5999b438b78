#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace th {

// The one outgoing chat queue: 21 slots (slot 1 is typed at the next send step) and the next free
// slot p. Messages beyond the last slot are dropped without a word. The send step that types lives
// in the bridge; this is the shared record every part enqueues on. It tells changed() whenever a
// message joins, moves up or leaves, or the typing of slot 1 starts or ends.
class ChatQueue : public QObject {
    Q_OBJECT

public:
    static constexpr int slotCount = 21;

    // Immediate form, used by the chat handlers: into slot p, then p moves on. `origin` says what
    // queued it ("Auto-plank", "Job answer", "Payment", "AutoChat button"...) for the officer's
    // view of the queue.
    void enqueue(const QString& message, const QString& origin = {});
    // Delayed form, used by buttons, menus and the drop file: into slot max(p, 2), so on an empty
    // queue the message waits one extra tick.
    void enqueueDelayed(const QString& message, const QString& origin = {});

    // Slot n (1-21); empty text means free.
    const QString& slot(int n) const { return slots_[n - 1]; }
    // What queued the message of slot n; empty when it did not say.
    const QString& origin(int n) const { return origins_[n - 1]; }
    int nextFree() const { return p_; }
    // Slots 1-20 take slots 2-21, slot 21 empties, p moves back by one.
    void shift();
    // Takes a message that has not been typed yet back off the queue: the first slot holding
    // exactly `message` empties, the slots behind it move up one and p moves back by one.
    // False when no slot holds it. The message being typed is not one of them: a withdrawal of
    // its text acts on the slots behind it.
    bool withdraw(const QString& message);
    // The officer takes the message of slot n off the queue before its typing starts, as
    // withdraw() does. False for a free slot, and for slot 1 while it is being typed.
    bool remove(int n);
    // Everything empty, p = 1, running; a message being typed is no longer the queue's.
    void clear();

    // Slot 1 is being typed into the game. From the typing's first step to its last it belongs
    // to the typing: it cannot be withdrawn, and it leaves the queue only when the typing ends.
    bool typing() const { return typing_; }
    void startTyping();
    // The typing of slot 1 ended: when it was typed the queue moves up by one, otherwise the
    // message stays first for the next send step.
    void endTyping(bool typed);

    // Pause state: 0 running; 1 and 2 paused (alternating each tick to blink the pause picture).
    int pauseState() const { return pause_; }
    bool paused() const { return pause_ != 0; }
    // The pause picture was clicked: running <-> paused.
    void togglePause() { pause_ = paused() ? 0 : 1; }
    void setPaused(bool paused) { pause_ = paused ? 1 : 0; }
    // Once a tick while paused: 1 <-> 2.
    void blinkPause();

    // Queue bar width in pixels: 5 per waiting message, as of the last updateBar().
    int barWidth() const { return barWidth_; }
    void updateBar();

    // Bring the chat log window back to the front at the next send step ("|" messages).
    bool returnFocus = false;
    // Press Escape before and after typing (the game client's log says a game view is open).
    bool escapeFirst = false;
    // The "/tell" menu item left "/tell <name> " in the game's chat input for the officer to
    // finish: the next message typed empties the input line first.
    bool unfinishedTell = false;

signals:
    // A message was put on the queue (not one dropped on a full queue); changed() follows.
    void queued();
    void changed();

private:
    void put(int slot, const QString& message, const QString& origin);
    void removeAt(int index);

    std::array<QString, slotCount> slots_;
    std::array<QString, slotCount> origins_;
    int p_ = 1;
    bool typing_ = false;
    int pause_ = 0;
    int barWidth_ = 0;
};

} // namespace th
