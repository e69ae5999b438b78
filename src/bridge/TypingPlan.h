#pragma once

#include "platform/Input.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace th {

// One step of typing into the game window. Points of a click are offsets from a corner of the
// game window's outer frame, resolved when the step runs (the window may have moved meanwhile).
struct TypingStep {
    enum class Kind {
        // Raise the game window without moving it and wait until it has the keyboard focus;
        // typing ends, with nothing typed, when the focus does not arrive within a second.
        BringToFront,
        // A fixed pause where nothing tells when the game is ready (ms).
        Wait,
        // Press and release `key`.
        Press,
        // Control+V as the game has always been sent it: Control down, V down, Control up, V up.
        Paste,
        // Control + `key`, released key first.
        Chord,
        // Left click at `point` from the frame's corner `corner`, then a moment for the window
        // manager to deliver it; skipped without a mouse or without the window's frame (or a
        // minimised one, for `skipMinimised`). The first click remembers where the cursor was.
        Click,
        // Put the cursor back where the first click found it.
        ReturnCursor,
        // The game window still has the focus; otherwise every later step is skipped except
        // those marked `always`, and nothing counts as typed.
        CheckFocus,
        // Remember the clipboard's text (nothing when it holds none).
        SaveClipboard,
        // Put `text` on the clipboard: up to five writes, each read back at once and the next
        // made 50 ms after a read-back that differs.
        PutOnClipboard,
        // Give the clipboard the text remembered by SaveClipboard (nothing when none was).
        RestoreClipboard,
        // Note how often the clipboard has handed its text out, for WaitForPaste.
        MarkClipboard,
        // Wait until the game has asked for the clipboard's text since MarkClipboard, at most
        // `ms`; no wait for a clipboard that cannot tell.
        WaitForPaste,
    };
    enum class Corner { BottomLeft, BottomRight, TopRight };

    Kind kind = Kind::Wait;
    int ms = 0;
    Key key = Key::Enter;
    QString text;
    Corner corner = Corner::BottomLeft;
    QPoint point;
    // Run even after a failed CheckFocus (giving the user's clipboard back).
    bool always = false;
    // A Click that is left out while the window is minimised.
    bool skipMinimised = false;

    bool operator==(const TypingStep&) const = default;

    static TypingStep wait(int ms);
    static TypingStep press(Key key);
    static TypingStep chord(Key key);
    static TypingStep click(Corner corner, QPoint offset, bool skipMinimised = false);
    static TypingStep step(Kind kind, int ms = 0);
    static TypingStep putOnClipboard(const QString& text);
};

// What typing one message does, as data: the steps in order, the text the game receives, and
// whether the chat log window comes back to the front afterwards.
struct TypingPlan {
    QList<TypingStep> steps;
    // The text pasted, prefixes taken off.
    QString text;
    bool returnFocus = false;
};

// What the message's prefixes ask for: "~" erases the three letters of the chat command that
// triggered an autochat reply, "/" (or "AutoChat Clears Buffer") presses Enter first, "|" brings
// the chat log window back; with `escapeFirst` a game view is closed before and after.
struct MessageTyping {
    bool clearsBuffer = false;
    bool escapeFirst = false;
    // Without a mouse the clicks into the chat input and their pause are left out.
    bool mouse = true;
    // The "/tell" menu item left "/tell <name> " in the chat input for the officer to finish:
    // sent as it stands, it would go out as an empty tell before a command, or carry the message
    // to that pirate. The input line is emptied (select all, Backspace) before anything else.
    bool unfinishedTell = false;
};
TypingPlan planMessage(const QString& message, MessageTyping how);

// The "/tell" menu command: click into the chat input, Enter, paste "/tell <entry> " for the user
// to finish (no Enter after it, the clipboard not restored).
TypingPlan planTell(const QString& entry, bool mouse);

} // namespace th
