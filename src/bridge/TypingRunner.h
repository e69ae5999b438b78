#pragma once

#include "bridge/TypingPlan.h"
#include "core/Clock.h"
#include "platform/Clipboard.h"
#include "platform/Input.h"
#include "platform/WindowSystem.h"

#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace th {

// Carries typing plans out on the event loop, one plan at a time and step by step: the steps
// that need no waiting run at once, and each wait ends with an event or a named timer, so the
// window thread is never held, no nested event loop runs, and no window event is handled inside
// a step. It waits on the desktop telling that the focus moved and on the clipboard telling that
// the game fetched the pasted text; on the game's fixed pauses it waits on named timers, as
// nothing tells (and it looks at the focus every 20 ms on a desktop that cannot tell).
class TypingRunner {
public:
    // `typed` is false when the focus did not arrive or was lost before the Enter that sends.
    using Done = std::function<void(bool typed)>;

    TypingRunner(WindowSystem& windows, Input& input, Clipboard& clipboard, Clock& clock);
    ~TypingRunner();
    TypingRunner(const TypingRunner&) = delete;
    TypingRunner& operator=(const TypingRunner&) = delete;

    // Types `plan` into `window` once the plans before it have ended; `done` is called at its
    // end (never from inside this call).
    void run(TypingPlan plan, WindowId window, Done done = {});
    // A plan is being carried out or waits its turn.
    bool busy() const { return current_.has_value() || !waiting_.isEmpty(); }
    // The timer or event the runner waits on now ("settle", "focus", "clipboard", "paste",
    // "click"), or nullptr when it waits on nothing.
    const char* waitingOn() const { return waitingOn_; }

private:
    struct Job {
        TypingPlan plan;
        WindowId window = 0;
        Done done;
        int next = 0;
        bool failed = false;
    };

    void begin();
    // Runs steps until one waits or the plan has ended.
    void proceed();
    // Starts the step; false when it waits and proceed() is called again at its end.
    bool perform(const TypingStep& step);
    bool bringToFront(int waited);
    bool click(const TypingStep& step);
    bool putOnClipboard(const QString& text, int attempt);
    bool waitForPaste(int timeoutMs);
    // Calls `then` after `ms` under the name `name`, unless the runner has moved on or gone.
    void after(int ms, const char* name, std::function<void()> then);
    void resume();
    void finish();

    WindowSystem& windows_;
    Input& input_;
    Clipboard& clipboard_;
    Clock& clock_;
    std::optional<Job> current_;
    QList<Job> waiting_;
    std::optional<QString> saved_;
    std::optional<QPoint> home_;
    int mark_ = -1;
    const char* waitingOn_ = nullptr;
    // Bumped at every resumption: a timer or event of a wait that already ended is ignored.
    quint64 wait_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace th
