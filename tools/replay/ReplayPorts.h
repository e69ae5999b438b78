#pragma once

#include "bridge/MessageTyper.h"
#include "core/ChannelLogs.h"
#include "core/Clock.h"
#include "core/Prompter.h"
#include "monitor/GameWindowPort.h"
#include "platform/SoundPlayer.h"

#include <QTextStream>

namespace th {
class ChatQueue;
}

namespace th::replay {

// Writes the replay's events, one a line, fields separated by tabs. The lines gather in the
// stream's buffer; flush() sends them on, as the replay does before it says anything else (on
// the error stream) and at its end.
class EventPrinter {
public:
    explicit EventPrinter(QTextStream& out) : out_(out) {}
    void print(const QStringList& fields);
    void flush() { out_.flush(); }

private:
    QTextStream& out_;
};

// Game time, moved by the replay from one second to the next. It reads as the chat log's own
// stamps do: the day and the time of day of the log, held in UTC, so stepping it a second asks
// the system's time zone nothing (a local time would, twice a step).
class ReplayClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    // Nothing waits on game time: the replay's typing prints at once.
    void callAfter(int, std::function<void()>) override {}
    // `second` seconds after midnight of `firstDay`.
    void set(const QDate& firstDay, qint64 second) {
        now_ = QDateTime(firstDay, QTime(0, 0), Qt::UTC).addSecs(second);
    }

private:
    QDateTime now_;
};

// Prints each message as its typing plan pastes it into the game, and, as the real typer does,
// asks for the focus to return when the plan says so.
class PrintingTyper final : public MessageTyper {
public:
    PrintingTyper(EventPrinter& printer, ChatQueue& queue) : printer_(printer), queue_(queue) {}
    bool gameWindowPresent() const override { return present; }
    void type(const QString& message, Done done) override;

    bool present = true;

private:
    EventPrinter& printer_;
    ChatQueue& queue_;
};

// Every sound ends at once, so none is ever still playing.
class PrintingSoundPlayer final : public SoundPlayer {
public:
    explicit PrintingSoundPlayer(EventPrinter& printer) : printer_(printer) {}
    void play(const QString& path) override;
    void loop(const QString& path) override { play(path); }
    void stop() override {}
    bool isPlaying() const override { return false; }

private:
    EventPrinter& printer_;
};

// Prints each prompt, and the prompt again whenever its text changes while it is up.
class PrintingPrompter final : public Prompter {
public:
    explicit PrintingPrompter(EventPrinter& printer) : printer_(printer) {}
    void show(const Prompt& prompt) override;
    void retext(const QString& actionCode, const QString& message) override;

private:
    EventPrinter& printer_;
};

// A game window that stays where it is; the "gamewindow" action takes it away and back.
class ReplayGameWindow final : public GameWindowPort {
public:
    bool locate(const QString&) override { return present; }
    std::optional<Frame> frame() const override {
        return present ? std::optional<Frame>(Frame{218, 0, 1018, 600}) : std::nullopt;
    }
    void dockBeside(const Frame&) override {}

    bool present = true;
};

// The chat log viewer as it opens: showing "THLog", so the other logs ring their own sounds.
class HeadlessViewer final : public ChannelViewer {
public:
    QString viewCode() const override { return QStringLiteral("THLog"); }
    void markUnread(const QString&, int) override {}
    void appendShown(const QString&) override {}
    void refreshLinks() override {}
};

} // namespace th::replay
