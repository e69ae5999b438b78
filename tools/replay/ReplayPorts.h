#pragma once

#include "bridge/MessageTyper.h"
#include "core/ChannelLogs.h"
#include "core/Prompter.h"
#include "platform/SoundPlayer.h"
#include "voyage/DockPlaces.h"

#include "FakeGameWindow.h"

#include <QDateTime>
#include <QTextStream>

namespace th {
class ChatQueue;
class DamageCounter;
struct OptionStore;
} // namespace th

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

// Game time of `second` seconds after midnight of `firstDay`, held in UTC as the chat log's own
// stamps read: stepping it a second asks the system's time zone nothing (a local time would,
// twice a step). The replay's clock is the tests' FakeClock: nothing fires its timers, so the
// replay's typing prints at once.
QDateTime gameTime(const QDate& firstDay, qint64 second);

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

// A game window that stays where it is; the "gamewindow" action takes it away and back. Docking
// beside it places the program's windows as they open (the main window, the chat log viewer, the
// damage counter while it is open) on a 1920 x 1080 screen, as the main window does.
class ReplayGameWindow final : public test::FakeGameWindow {
public:
    ReplayGameWindow(const OptionStore& options, const DamageCounter& damage)
        : options_(options), damage_(damage) {
        where = {218, 0, 1018, 600};
    }

    void dockBeside(const Frame& game) override;

    // The windows as the last docking left them.
    const DockedWindows& windows() const { return windows_; }
    // The corner of the main window's frame: at 0,0 until a docking moved it.
    QPoint mainCorner() const { return windows_.main.topLeft(); }

private:
    const OptionStore& options_;
    const DamageCounter& damage_;
    DockedWindows windows_;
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
