#include "bridge/TypingRunner.h"

#include <utility>

namespace th {

namespace {
// The window manager tells when it has made a window active; this look now and then only covers
// a desktop that does not.
constexpr int focusPollMs = 20;
constexpr int focusTimeoutMs = 1000;
constexpr int clipboardAttempts = 5;
constexpr int clipboardWaitMs = 50;
// A window manager holds a click until it has decided about focus and raising; moving the
// pointer on before that would carry the click along to the next position.
constexpr int clickSettleMs = 20;
// A minimised window reports a far negative position; clicking there would miss.
constexpr int minimisedTop = -9999;
} // namespace

TypingRunner::TypingRunner(WindowSystem& windows, Input& input, Clipboard& clipboard, Clock& clock)
    : windows_(windows), input_(input), clipboard_(clipboard), clock_(clock) {}

TypingRunner::~TypingRunner() {
    clipboard_.setHandedOutListener({});
    windows_.setFocusListener({});
}

void TypingRunner::run(TypingPlan plan, WindowId window, Done done) {
    waiting_.append({std::move(plan), window, std::move(done)});
    if (!current_) {
        // Not from inside the caller: it may still be changing what `done` acts on.
        after(0, "start", [this] { begin(); });
    }
}

void TypingRunner::begin() {
    if (current_ || waiting_.isEmpty()) {
        return;
    }
    current_ = waiting_.takeFirst();
    saved_.reset();
    home_.reset();
    mark_ = -1;
    proceed();
}

void TypingRunner::proceed() {
    waitingOn_ = nullptr;
    while (current_ && current_->next < current_->plan.steps.size()) {
        const TypingStep& step = current_->plan.steps[current_->next++];
        if (current_->failed && !step.always) {
            continue;
        }
        if (!perform(step)) {
            return;
        }
    }
    finish();
}

bool TypingRunner::perform(const TypingStep& step) {
    using K = TypingStep::Kind;
    const WindowId window = current_->window;
    switch (step.kind) {
    case K::BringToFront:
        windows_.setNotTopmost(window);
        windows_.activate(window);
        return bringToFront(0);
    case K::Wait:
        after(step.ms, "settle", [this] { resume(); });
        return false;
    case K::Press:
        input_.keyDown(step.key);
        input_.keyUp(step.key);
        return true;
    case K::Chord:
        input_.keyDown(Key::Control);
        input_.keyDown(step.key);
        input_.keyUp(step.key);
        input_.keyUp(Key::Control);
        return true;
    case K::Paste:
        input_.keyDown(Key::Control);
        input_.keyDown(Key::V);
        input_.keyUp(Key::Control);
        input_.keyUp(Key::V);
        return true;
    case K::Click:
        return click(step);
    case K::ReturnCursor:
        if (home_) {
            input_.moveCursor(*home_);
            home_.reset();
        }
        return true;
    case K::CheckFocus:
        if (windows_.focusedWindow() != window) {
            current_->failed = true;
        }
        return true;
    case K::SaveClipboard:
        saved_ = clipboard_.text();
        return true;
    case K::PutOnClipboard:
        return putOnClipboard(step.text, 1);
    case K::RestoreClipboard:
        return !saved_ || putOnClipboard(*std::exchange(saved_, std::nullopt), 1);
    case K::MarkClipboard:
        mark_ = clipboard_.handedOut();
        return true;
    case K::WaitForPaste:
        return waitForPaste(step.ms);
    }
    return true;
}

// A window manager hands the focus over asynchronously; keys sent before would go elsewhere.
bool TypingRunner::bringToFront(int waited) {
    if (windows_.focusedWindow() == current_->window) {
        return true;
    }
    if (waited >= focusTimeoutMs) {
        current_->failed = true;
        return true;
    }
    if (waited == 0) {
        const quint64 wait = wait_;
        const std::weak_ptr<int> alive = alive_;
        windows_.setFocusListener([this, wait, alive] {
            clock_.callAfter(0, [this, wait, alive] {
                if (!alive.expired() && wait == wait_ &&
                    windows_.focusedWindow() == current_->window) {
                    resume();
                }
            });
        });
    }
    after(focusPollMs, "focus", [this, waited] {
        if (bringToFront(waited + focusPollMs)) {
            resume();
        }
    });
    return false;
}

bool TypingRunner::click(const TypingStep& step) {
    if (!input_.mousePresent()) {
        return true;
    }
    const std::optional<WindowRect> r = windows_.rect(current_->window);
    if (!r || (step.skipMinimised && r->top < minimisedTop)) {
        return true;
    }
    const int x = step.corner == TypingStep::Corner::BottomLeft ? r->left : r->right;
    const int y = step.corner == TypingStep::Corner::TopRight ? r->top : r->bottom;
    if (!home_) {
        home_ = input_.cursorPosition();
    }
    input_.moveCursor({x + step.point.x(), y + step.point.y()});
    input_.leftClick();
    after(clickSettleMs, "click", [this] { resume(); });
    return false;
}

// Up to five writes; each is read back at once, and only a write that did not take waits 50 ms
// before the next (a clipboard that tells its content needs no pause to settle). A busy
// clipboard is not an error: after the fifth attempt typing goes on.
bool TypingRunner::putOnClipboard(const QString& text, int attempt) {
    clipboard_.setText(text);
    if (clipboard_.text() == text || attempt >= clipboardAttempts) {
        return true;
    }
    after(clipboardWaitMs, "clipboard", [this, text, attempt] {
        if (putOnClipboard(text, attempt + 1)) {
            resume();
        }
    });
    return false;
}

// The game has the text once it has asked the clipboard for it; only then may the user's own
// text go back.
bool TypingRunner::waitForPaste(int timeoutMs) {
    if (mark_ < 0 || clipboard_.handedOut() > mark_) {
        return true;
    }
    const quint64 wait = wait_;
    const std::weak_ptr<int> alive = alive_;
    clipboard_.setHandedOutListener([this, wait, alive] {
        // Told in the middle of handing the text out: carry on once that is done.
        clock_.callAfter(0, [this, wait, alive] {
            if (!alive.expired() && wait == wait_) {
                resume();
            }
        });
    });
    after(timeoutMs, "paste", [this] { resume(); });
    return false;
}

void TypingRunner::after(int ms, const char* name, std::function<void()> then) {
    waitingOn_ = name;
    const quint64 wait = wait_;
    const std::weak_ptr<int> alive = alive_;
    clock_.callAfter(ms, [this, wait, alive, then = std::move(then)] {
        if (!alive.expired() && wait == wait_) {
            then();
        }
    });
}

void TypingRunner::resume() {
    ++wait_;
    clipboard_.setHandedOutListener({});
    windows_.setFocusListener({});
    proceed();
}

void TypingRunner::finish() {
    waitingOn_ = nullptr;
    Job job = std::move(*current_);
    current_.reset();
    if (job.done) {
        job.done(!job.failed);
    }
    if (!current_ && !waiting_.isEmpty()) {
        begin();
    }
}

} // namespace th
