/*
 * Plans for typing a chat line are built here as plain lists of steps and compared step by step,
 * with no window, clipboard or clock involved. planMessage turns a prefixed message and its flags
 * into a complete plan, while planTell gives a shorter one that stops after the paste. The helpers
 * reduce a plan to its step kinds, or to the keys pressed ahead of the paste, so a test can check
 * the order first and then single steps by index.
 */
#include "bridge/TypingPlan.h"

#include <gtest/gtest.h>

using namespace th;

namespace {

using K = TypingStep::Kind;

QList<K> kinds(const TypingPlan& plan) {
    QList<K> out;
    for (const TypingStep& s : plan.steps) {
        out << s.kind;
    }
    return out;
}

// The keys pressed between the first focus check and the paste, as their names.
QStringList keysBeforePaste(const TypingPlan& plan) {
    QStringList keys;
    bool checked = false;
    for (const TypingStep& s : plan.steps) {
        // Stopping at the paste leaves out the Enter that sends the message.
        if (s.kind == K::Paste) {
            break;
        }
        // Once set, the flag stays set. An Escape pressed before the first focus check is
        // therefore not counted, while the Backspaces and the opening Enter are.
        checked = checked || s.kind == K::CheckFocus;
        if (checked && s.kind == K::Press) {
            keys << keyName(s.key);
        }
    }
    return keys;
}

} // namespace

TEST(TypingPlan, PrefixesDecideTheTextTheKeysAndTheFocusReturn) {
    // Each prefix adds its own effect. For "~/job Ann" the "~" comes off and gives three
    // Backspaces, then the "/" now in front gives the Enter, leaving "/job Ann" to paste.
    const struct {
        const char* message;
        bool clearsBuffer;
        const char* text;
        QStringList keys;
        bool returnFocus;
    } cases[] = {
        {"/plank Bob", false, "/plank Bob", {"Enter"}, false},
        {"\rAhoy mates", false, "\rAhoy mates", {}, false},
        {"\rAhoy mates", true, "\rAhoy mates", {"Enter"}, false},
        {"~\rAye", false, "\rAye", {"Backspace", "Backspace", "Backspace"}, false},
        {"~/job Ann", false, "/job Ann", {"Backspace", "Backspace", "Backspace", "Enter"}, false},
        // The bar comes off after the "/" test, so a chat-window command gets no Enter first.
        {"|/crew hello", false, "/crew hello", {}, true},
        {"|/crew hello", true, "/crew hello", {"Enter"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const TypingPlan plan = planMessage(QString::fromLatin1(c.message), {c.clearsBuffer});
        EXPECT_EQ(plan.text, QString::fromLatin1(c.text));
        EXPECT_EQ(keysBeforePaste(plan), c.keys);
        EXPECT_EQ(plan.returnFocus, c.returnFocus);
    }
}

TEST(TypingPlan, AMessageIsRaisedClickedPastedSentAndTheClipboardGivenBack) {
    // The first flag is the buffer setting of the table above. With the other two set, the plan
    // has both the Escape presses and the clicks.
    const TypingPlan plan = planMessage(QStringLiteral("/pay Ann 100"), {false, true, true});
    // The order matters: focus is checked again before the first key, the paste and the sending
    // Enter, since it can move during the waits. The user's text is saved before it is
    // overwritten, and restored only after the wait for the paste.
    EXPECT_EQ(kinds(plan), (QList<K>{K::BringToFront,
                                     K::Wait,
                                     K::Press,
                                     K::Click,
                                     K::Click,
                                     K::ReturnCursor,
                                     K::Wait,
                                     K::CheckFocus,
                                     K::Press,
                                     K::SaveClipboard,
                                     K::PutOnClipboard,
                                     K::MarkClipboard,
                                     K::CheckFocus,
                                     K::Paste,
                                     K::WaitForPaste,
                                     K::Wait,
                                     K::CheckFocus,
                                     K::Press,
                                     K::RestoreClipboard,
                                     K::Press}));
    // Escape around it all, the two clicks into the chat input, Enter before and after the paste.
    EXPECT_EQ(plan.steps[2], TypingStep::press(Key::Escape));
    // Points are offsets from a window corner. For a window with left 100, right 900 and bottom
    // 650, the clicks land at 100+200, 650-15 = 300,635 and at 900-130, 650-15 = 770,635.
    EXPECT_EQ(plan.steps[3].point, QPoint(200, -15));
    EXPECT_EQ(plan.steps[4].corner, TypingStep::Corner::BottomRight);
    EXPECT_EQ(plan.steps[4].point, QPoint(-130, -15));
    EXPECT_EQ(plan.steps[10].text, "/pay Ann 100");
    EXPECT_EQ(plan.steps.last(), TypingStep::press(Key::Escape));
    // Only giving the user's clipboard back survives a lost focus.
    for (const TypingStep& s : plan.steps) {
        // A step without this flag is dropped once the focus is lost, the closing Escape included,
        // so no key lands in another program.
        EXPECT_EQ(s.always, s.kind == K::RestoreClipboard);
    }
}

// The second wait belongs to the clicks, so the focus check follows directly on the wait after
// raising.
TEST(TypingPlan, WithoutAMouseThereIsNoClickAndNoPauseForIt) {
    const TypingPlan plan = planMessage(QStringLiteral("\rhi"), {false, false, false});
    EXPECT_EQ(kinds(plan).mid(0, 3), (QList<K>{K::BringToFront, K::Wait, K::CheckFocus}));
    EXPECT_FALSE(kinds(plan).contains(K::Click));
}

// No Enter follows the paste, and the text ends in a space, ready for the user's words. There is
// no save or restore step either, so the clipboard keeps the tell.
TEST(TypingPlan, TheTellIsLeftOpenWithTheUsersClipboardTakenForIt) {
    const TypingPlan plan = planTell(QStringLiteral("Ann"), true);
    EXPECT_EQ(plan.text, "/tell Ann ");
    EXPECT_EQ(kinds(plan), (QList<K>{K::BringToFront, K::Click, K::ReturnCursor, K::Press,
                                     K::PutOnClipboard, K::Paste}));
    // The click on a minimised window has to be skipped, because its corners lie far off the
    // screen.
    EXPECT_TRUE(plan.steps[1].skipMinimised);
    EXPECT_EQ(plan.steps[1].point, QPoint(300, -20));
    // The cursor's return goes together with the click, as nothing has moved it.
    EXPECT_EQ(kinds(planTell(QStringLiteral("Ann"), false)),
              (QList<K>{K::BringToFront, K::Press, K::PutOnClipboard, K::Paste}));
}
