/*
 * Builds typing as plain data: small factories each fill one step, and two plan functions string
 * steps together in the order the runner carries them out. No key is sent and no clipboard touched
 * here. A message plan sends its text and gives the clipboard back, while a tell plan stops after
 * the paste. Order matters, because once the runner has marked a plan failed it skips the steps
 * not marked `always`.
 */
#include "bridge/TypingPlan.h"

namespace th {

namespace {
constexpr int settleMs = 50;
constexpr int pasteTimeoutMs = 1500;
// The game client's chat input line, relative to the outer frame.
const QPoint chatInputLeft{200, -15};
// Added to the frame's right and bottom edges, so negative values point inwards: with right 1000
// and bottom 700 the click lands at 870, 685.
const QPoint chatInputRight{-130, -15};
const QPoint tellInput{300, -20};
} // namespace

TypingStep TypingStep::wait(int ms) {
    return step(Kind::Wait, ms);
}

TypingStep TypingStep::press(Key key) {
    TypingStep s = step(Kind::Press);
    s.key = key;
    return s;
}

TypingStep TypingStep::chord(Key key) {
    TypingStep s = step(Kind::Chord);
    s.key = key;
    return s;
}

TypingStep TypingStep::click(Corner corner, QPoint offset, bool skipMinimised) {
    TypingStep s = step(Kind::Click);
    s.corner = corner;
    s.point = offset;
    s.skipMinimised = skipMinimised;
    return s;
}

TypingStep TypingStep::step(Kind kind, int ms) {
    TypingStep s;
    s.kind = kind;
    s.ms = ms;
    return s;
}

TypingStep TypingStep::putOnClipboard(const QString& text) {
    TypingStep s = step(Kind::PutOnClipboard);
    s.text = text;
    return s;
}

TypingPlan planMessage(const QString& message, MessageTyping how) {
    using K = TypingStep::Kind;
    TypingPlan plan;
    QList<TypingStep>& s = plan.steps;
    s << TypingStep::step(K::BringToFront) << TypingStep::wait(settleMs);
    if (how.escapeFirst) {
        s << TypingStep::press(Key::Escape);
    }
    if (how.mouse) {
        s << TypingStep::click(TypingStep::Corner::BottomLeft, chatInputLeft)
          << TypingStep::click(TypingStep::Corner::BottomRight, chatInputRight)
          << TypingStep::step(K::ReturnCursor) << TypingStep::wait(settleMs);
    }
    // The user may click another window at any moment: every key that writes into the chat box
    // goes only while the game window still has the focus.
    s << TypingStep::step(K::CheckFocus);
    // Comes ahead of each Enter below, so none of them can send the leftover tell.
    if (how.unfinishedTell) {
        s << TypingStep::chord(Key::A) << TypingStep::press(Key::Backspace);
    }

    QString text = message;
    // "~/who Anna" gives three Backspaces, a pause, an Enter from the "/" test below, and pastes
    // "/who Anna".
    if (text.startsWith(QLatin1Char('~'))) {
        for (int i = 0; i < 3; ++i) {
            s << TypingStep::press(Key::Backspace);
        }
        text.remove(0, 1);
        s << TypingStep::wait(settleMs);
    }
    if (how.clearsBuffer || text.startsWith(QLatin1Char('/'))) {
        s << TypingStep::press(Key::Enter);
    }
    // The bar comes off after the "/" test, so a chat-window command gets no Enter first.
    plan.returnFocus = text.startsWith(QLatin1Char('|'));
    if (plan.returnFocus) {
        text.remove(0, 1);
    }
    plan.text = text;

    // Runs after a lost focus too; if the plan failed before SaveClipboard, nothing was remembered
    // and it does nothing.
    TypingStep restore = TypingStep::step(K::RestoreClipboard);
    restore.always = true;
    // The mark must precede Paste, or a quick fetch by the game would go uncounted and
    // WaitForPaste would run to its timeout. Focus is checked again before Enter because it can
    // move during those waits.
    s << TypingStep::step(K::SaveClipboard) << TypingStep::putOnClipboard(text)
      << TypingStep::step(K::MarkClipboard) << TypingStep::step(K::CheckFocus)
      << TypingStep::step(TypingStep::Kind::Paste)
      << TypingStep::step(K::WaitForPaste, pasteTimeoutMs) << TypingStep::wait(settleMs)
      << TypingStep::step(K::CheckFocus) << TypingStep::press(Key::Enter) << restore;
    if (how.escapeFirst) {
        s << TypingStep::press(Key::Escape);
    }
    return plan;
}

TypingPlan planTell(const QString& entry, bool mouse) {
    using K = TypingStep::Kind;
    TypingPlan plan;
    plan.text = QStringLiteral("/tell ") + entry + QLatin1Char(' ');
    QList<TypingStep>& s = plan.steps;
    s << TypingStep::step(K::BringToFront);
    if (mouse) {
        s << TypingStep::click(TypingStep::Corner::BottomLeft, tellInput, true)
          << TypingStep::step(K::ReturnCursor);
    }
    // The plan ends without waiting for the fetch, so restoring the clipboard here could make the
    // game paste the old text.
    s << TypingStep::press(Key::Enter) << TypingStep::putOnClipboard(plan.text)
      << TypingStep::step(K::Paste);
    return plan;
}

} // namespace th
