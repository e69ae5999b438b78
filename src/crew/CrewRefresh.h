#pragma once

#include "crew/WhoAnswer.h"
#include "platform/WindowSystem.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace th {

class GameInput;
class PirateTable;
class Prompter;
struct Context;
struct TypingStep;

// Rebuilds the vessel list from the game itself: types "/who" into the game window, copies the
// chat history out through the clipboard (up to ten tries, each clicking a little lower) and
// replaces the vessel list with the pirates of the answer. The user's clipboard text is put back
// either way. Every step is a typing plan carried out by the game input's runner, so nothing
// waits inside a window event; the caller keeps the tick from running until the refresh ends.
class CrewRefresh {
public:
    static constexpr int attempts = 10;
    // `refreshed` false: the failure notice is showing and the vessel list is unchanged.
    using Done = std::function<void(bool refreshed)>;

    CrewRefresh(Context& ctx, PirateTable& table, GameInput& input, Prompter& prompter)
        : ctx_(ctx), table_(table), input_(input), prompter_(prompter) {}
    // Gone before its end (the voyage closed): what is typed already ends, nothing more is, and
    // the user's clipboard text still goes back.
    ~CrewRefresh();
    CrewRefresh(const CrewRefresh&) = delete;
    CrewRefresh& operator=(const CrewRefresh&) = delete;

    // The "CrewReload" confirmation. `done` is called at the end, after the user's clipboard is
    // back. Nothing is typed while the game window `game` is missing (0) or does not take the
    // focus.
    void start(WindowId game, Done done);
    bool running() const { return bool(done_); }

private:
    void askWho();
    void copyAnswer(int attempt);
    void clearSelection();
    void apply();
    void rebuildVesselList(const who::Aboard& aboard);
    void permitEveryoneAboard();
    // Puts the user's clipboard text back and reports the end.
    void finish(bool refreshed);
    void end(bool refreshed);
    void fail();
    // Runs a plan of `steps` into the game window; `then` with whether the focus held.
    void run(QList<TypingStep> steps, std::function<void(bool focusHeld)> then);

    Context& ctx_;
    PirateTable& table_;
    GameInput& input_;
    Prompter& prompter_;
    WindowId game_ = 0;
    std::optional<QString> saved_;
    QString answer_;
    Done done_;
    // The runner may end a step after this refresh has gone with its voyage.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace th
