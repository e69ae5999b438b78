/*
 * Drives the payout of pillage shares from the offer to the final question and checks the window,
 * the typed commands and the table. `start` checks the values and opens the offer, Begin starts
 * the run, and then each `p.run()` lets it pick the next pirate and queue a "/pay" command. It
 * waits there until a chat line confirms or refuses the payment, or a button skips or aborts it.
 * The run, the chat queue and the pillage table share one context, so a test that pauses the queue
 * or edits the table affects the run directly. Button presses mean what the current screen makes
 * of them, so their order matters.
 */
#include "booty/PaymentRun.h"
#include "booty/PillageRow.h"

#include "Program.h"
#include "RefusalText.h"

#include <QRegularExpression>

#include <functional>
#include <memory>

using namespace th;
using th::test::Program;
using th::test::refusalText;

namespace {

// `kb` holds ten slots and is all zero unless given, so a row made from fruit and gold alone has
// no share in the Kraken Blood.
PillageRow row(const char* name, int fruit, int gold, std::array<int, 10> kb = {}) {
    return PillageRow{.name = name, .battles = 1, .fruit = fruit, .gold = gold, .kb = kb};
}

// The table built here is numbered from 1: `at(1)` is the first row of the list.
PillageRows rows(std::initializer_list<PillageRow> list) {
    PillageRows table;
    for (const PillageRow& r : list) {
        table.append(r);
    }
    return table;
}

// What the payment window draws: the message and the captions of its three buttons.
struct Shown {
    QString message;
    QString left;
    QString middle;
    QString right;
    bool operator==(const Shown&) const = default;
};

// The payment window: every message it showed, and whether it is open.
class WindowRecorder final {
public:
    void follow(PaymentRun& run) {
        // The connections below belong to this object. Replacing it drops those of an earlier
        // `follow`, and destroying it ends them.
        following_ = std::make_unique<QObject>();
        QObject::connect(&run, &PaymentRun::screenChanged, following_.get(), [this, &run] {
            const MessageButtons& screen = run.screen();
            // The same message shown twice in a row is noted once, so positions in `messages`
            // count changes of text, not signals.
            if (messages.isEmpty() || messages.last() != screen.message) {
                messages << screen.message;
            }
            // Taken on each signal, even when the text is the same, because the captions may have
            // changed.
            last = {screen.message, screen.button(0), screen.button(1), screen.button(2)};
        });
        QObject::connect(&run, &PaymentRun::windowClosed, following_.get(),
                         [this] { closed = true; });
    }
    QStringList messages;
    Shown last;
    bool closed = false;

private:
    // Declared last and so destroyed first: the connections end before the members their lambdas
    // write to are gone.
    std::unique_ptr<QObject> following_;
};

using Items = PaymentRun::Items;
using Button = PaymentRun::Button;

class PaymentRunTest : public ::testing::Test {
protected:
    // Following starts before a test presses anything, so the offer is already recorded.
    PaymentRunTest() { window.follow(run); }
    // One chat line and one step of the program. The step that takes in a confirmation does not
    // pick the next pirate, so the tests call `p.run()` once more for that.
    void paid(const QString& text) { p.run({QStringLiteral("[19:00:00] ") + text}); }

    test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    Program p{"Tally", clock};
    // A reference into `p`, so it must be declared after it. `window` comes after both and is
    // destroyed first, which cuts its connections while the run still exists.
    PaymentRun& run = p.talk->payment;
    WindowRecorder window;
};

QString paying(const char* name, int amount) {
    return QStringLiteral("Now paying %1 %2 poe. Please confirm paymnent in Puzzle Pirates or use "
                          "the buttons below for other actions.")
        .arg(QLatin1String(name))
        .arg(amount);
}

} // namespace

TEST(PaymentAmounts, AreWholeNumbersMultipliedBeforeDividing) {
    // The value of one fruit, the value of one gold and the whole sum for the Kraken Blood, in
    // that order; `Items` ticks them in the same order.
    const PaymentRun::Values values{10, 20000, 10000};
    const PillageRows table =
        rows({row("Ann", 0, 0, {33333}), row("Bob", 0, 0, {33333}), row("Cid", 3, 1, {33333})});
    // 33333 times 10000 divided afterwards gives 3333 with the fraction dropped. Dividing the
    // share first would give 0 in whole numbers.
    EXPECT_EQ(PaymentRun::amount(table.at(1), {false, false, true}, values), 3333);
    // The total takes the Kraken Blood sum as a whole, 10000, although the three rounded payments
    // add up to 9999.
    EXPECT_EQ(PaymentRun::requiredTotal(table, {false, false, true}, values), 10000);
    // 3 fruit at 10 and 1 gold at 20000 make 20030; the next check adds the 3333 for Kraken Blood.
    EXPECT_EQ(PaymentRun::amount(table.at(3), {true, true, false}, values), 20030);
    EXPECT_EQ(PaymentRun::amount(table.at(3), {true, true, true}, values), 23363);
    // 3 fruit make 30, 1 gold makes 20000 and the Kraken Blood adds 10000: 30030.
    EXPECT_EQ(PaymentRun::requiredTotal(table, {true, true, true}, values), 30030);
    EXPECT_EQ(PaymentRun::requiredTotal(table, {}, values), 0);
    // KB ticked with no slot shared.
    EXPECT_EQ(PaymentRun::requiredTotal(rows({row("Ann", 1, 0)}), {false, false, true}, values), 0);
}

TEST_F(PaymentRunTest, RefusesMissingValuesInItemOrder) {
    p.ctx.pillage.table = rows({row("Ann", 1, 1)});
    const QString fruit = "Please enter a valid amount higher than zero for the value of each unit "
                          "of Fruit before paying.";
    // All three values are missing, but only the first ticked item is named.
    EXPECT_EQ(refusalText(run.start({true, true, true}, "", "", "")), fruit);
    EXPECT_EQ(refusalText(run.start({true, true, true}, "0", "5", "5")), fruit);
    // Fruit is not ticked, so its empty value is passed over. "ten" is no number and is refused
    // like an empty text or 0.
    EXPECT_EQ(refusalText(run.start({false, true, true}, "", "ten", "5")),
              "Please enter a valid amount higher than zero for the value of each unit of Gold "
              "before paying.");
    EXPECT_EQ(refusalText(run.start({false, false, true}, "", "", "0")),
              "Please enter a valid amount higher than zero for the value of each unit of Kraken "
              "Blood before paying.");
    EXPECT_FALSE(run.windowOpen());
    // An empty table opens nothing.
    p.ctx.pillage.table.removeAt(1);
    // An empty refusal does not prove that a window opened, so `windowOpen` is checked as well.
    EXPECT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    EXPECT_FALSE(run.windowOpen());
}

TEST_F(PaymentRunTest, NothingTickedGoesStraightToTheEnd) {
    p.ctx.pillage.table = rows({row("Ann", 1, 1), row("Bob", 2, 0)});
    ASSERT_EQ(refusalText(run.start({}, "", "", "")), "");
    EXPECT_EQ(window.last.message, "Tallyhand will now proceed to payout the shares as specified. "
                                   "You will require at least 0 poe to complete all transactions.");
    run.press(Button::Left); // Begin
    // Nobody is owed anything, so a single step passes over both rows and reaches the closing
    // question.
    p.run();
    EXPECT_EQ(window.last, Shown({"All payments have been made. Would you like the paid "
                                  "shares cleared from the table?",
                                  "Clear", "", "Keep"}));
    EXPECT_TRUE(p.typer.typed.isEmpty());
    run.press(Button::Right); // Keep
    EXPECT_TRUE(window.closed);
    EXPECT_FALSE(run.windowOpen());
}

TEST_F(PaymentRunTest, PaysEachPirateInTurnAndClearsOnlyThePaidItem) {
    p.ctx.pillage.table = rows({row("Ann", 2, 1), row("Bob", 0, 2, {50000}), row("Smith", 3, 0),
                                row("Zed", 1, 0, {50000})});
    run.preparePay();
    ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    // 2, 0, 3 and 1 fruit at 10 each make the 60 poe.
    EXPECT_EQ(window.last, Shown({"Tallyhand will now proceed to payout the shares as "
                                  "specified. You will require at least 60 poe to "
                                  "complete all transactions.",
                                  "Begin", "", "Cancel"}));
    run.press(Button::Left); // Begin
    // Begin only changes the screen; Ann is picked and her command typed in the next step.
    EXPECT_EQ(window.last, Shown({"One moment please...", "Skip", "Retry", "Abort"}));
    p.run();
    EXPECT_EQ(window.last, Shown({paying("Ann", 20), "Skip", "Retry", "Abort"}));
    // The name is compared without regard to case, so "ann" confirms Ann's payment.
    paid("Ye have paid 20 pieces of eight to ann.");
    // Position 3 follows the offer, "One moment please..." and the paying message for Ann.
    EXPECT_EQ(window.messages.mid(3, 1), QStringList({"Successful payment..."}));
    // Bob has no fruit and is passed over.
    p.run();
    EXPECT_EQ(window.last.message, paying("Smith", 30));
    // Both names contain "Smith" but belong to others. The amount is right in each line, so it is
    // the whole name that decides.
    paid("Ye have paid 30 pieces of eight to Goldsmith.");
    paid("Ye have paid 30 pieces of eight to Smithy.");
    EXPECT_EQ(window.last.message, paying("Smith", 30));
    run.press(Button::Left); // Skip
    EXPECT_EQ(window.last,
              Shown({"Are you sure you wish to cancel payment to Smith?", "Oops!", "", "Skip"}));
    // The left button is Skip on the paying screen and Oops! on the question, where it leads back
    // to the same payment.
    run.press(Button::Left); // Oops!
    EXPECT_EQ(window.last, Shown({paying("Smith", 30), "Skip", "Retry", "Abort"}));
    paid("Ye have paid 30 pieces of eight to Smith.");
    p.run();
    EXPECT_EQ(window.last.message, paying("Zed", 10));
    // The refusal also reaches the desktop; the payments before it did not.
    QStringList desktop;
    // Set only now, and `desktop` is captured by reference, so the list holds what arrives from
    // here on.
    p.ctx.desktopAlerts.sink = [&desktop](const QString& summary, const QString& body) {
        desktop << summary + " | " + body;
    };
    paid("Ye cannot afford to pay 10 pieces of eight to Zed.");
    EXPECT_EQ(desktop, QStringList({"Payment refused: Zed | The game refused the payment of 10 "
                                    "to Zed."}));
    p.run();
    EXPECT_EQ(window.last, Shown({"All payments have been made. Would you like the paid "
                                  "shares cleared from the table?",
                                  "Clear", "", "Keep"}));
    EXPECT_EQ(p.typer.typed, QStringList({"\r/pay Ann 20", "\r/pay Smith 30", "\r/pay Zed 10"}));
    // The run has ended while its window still asks the closing question: `active` and
    // `windowOpen` are separate states.
    EXPECT_FALSE(run.active());

    run.press(Button::Left); // Clear
    EXPECT_FALSE(run.windowOpen());
    // Fruit was the ticked item and is 0 in each row now, while Ann's gold 1, Bob's gold 2 and the
    // Kraken Blood shares stay.
    EXPECT_EQ(p.ctx.pillage.table, rows({row("Ann", 0, 1), row("Bob", 0, 2, {50000}),
                                         row("Smith", 0, 0), row("Zed", 0, 0, {50000})}));
    p.ctx.files.waitUntilWritten();
    // Five line ends for a table of four rows.
    EXPECT_EQ(p.dir.read("Users/PillageBU1.txt").count("\r\n"), 5);
}

TEST_F(PaymentRunTest, SkipRetryAndAbortWhileWaiting) {
    p.ctx.pillage.table = rows({row("Ann", 2, 0), row("Bob", 1, 0), row("Cid", 1, 0)});
    ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    run.press(Button::Left); // Begin
    p.run();
    // The first command is already typed, so Retry queues a new one instead of being held back as
    // a copy.
    run.press(Button::Middle); // Retry: the same command once more
    p.run();
    EXPECT_EQ(p.typer.typed, QStringList({"\r/pay Ann 20", "\r/pay Ann 20"}));

    run.press(Button::Left);  // Skip
    // The right button was Abort a moment ago and confirms the skip here, because the question is
    // showing.
    run.press(Button::Right); // Skip, sure
    // Without captions there is nothing to press until the next step picks Bob.
    EXPECT_EQ(window.last, Shown({"Payment Skipped.      Proceeding...", "", "", ""}));
    p.run();
    EXPECT_EQ(window.last.message, paying("Bob", 10));

    run.press(Button::Right); // Abort
    EXPECT_EQ(window.last, Shown({"Are you sure you wish to abort all remaining payments?",
                                  "Resume", "", "Aye"}));
    run.press(Button::Left); // Resume
    EXPECT_EQ(window.last, Shown({paying("Bob", 10), "Skip", "Retry", "Abort"}));
    // An answer while the abort question shows still counts.
    run.press(Button::Right); // Abort
    // The question does not stop the waiting. Bob's confirmation replaces it, and the run goes on
    // with Cid as if Abort had not been pressed.
    paid("Ye have paid 10 pieces of eight to Bob.");
    p.run();
    EXPECT_EQ(window.last, Shown({paying("Cid", 10), "Skip", "Retry", "Abort"}));
    run.press(Button::Right); // Abort
    run.press(Button::Right); // Aye
    EXPECT_FALSE(run.active());
    EXPECT_FALSE(run.windowOpen());
    // A confirmation that comes after the abort must start nothing.
    p.run({"[19:00:00] Ye have paid 10 pieces of eight to Cid."});
    // Ann twice because of Retry, then Bob and Cid once each.
    EXPECT_EQ(p.typer.typed.size(), 4);
}

TEST_F(PaymentRunTest, TheCloseBoxStopsARunningPayout) {
    p.ctx.pillage.table = rows({row("Ann", 2, 0)});
    ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    // Before Begin there is no payout to abort, so the close box returns no message, and `start`
    // can open a new offer right after it.
    EXPECT_EQ(run.closeBox(), "");
    ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    run.press(Button::Left);
    // After Begin the same call ends the run and says so, even though no command has been typed
    // yet.
    EXPECT_EQ(run.closeBox(), "The current payment sequence has been aborted.");
    EXPECT_FALSE(run.active());
}

TEST_F(PaymentRunTest, NoRowIsPaidTwiceOrBehindTheRunsBack) {
    for (const PillageRow& r : {row("Ann", 2, 0), row("Bob", 1, 0), row("Cid", 1, 0)}) {
        p.ctx.pillage.table.append(r);
    }
    ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    run.press(Button::Left); // Begin
    p.run();                 // picks Ann and types her command
    ASSERT_EQ(p.typer.typed, QStringList({"\r/pay Ann 20"}));

    // Retry queues the command again, but never a second copy while one still waits.
    p.ctx.chatQueue.setPaused(true);
    run.press(Button::Middle);
    run.press(Button::Middle);
    EXPECT_EQ(p.ctx.chatQueue.slot(1), "\r/pay Ann 20");
    EXPECT_EQ(p.ctx.chatQueue.slot(2), "");
    // The first command's confirmation arrives: the waiting copy comes off the queue.
    paid("Ye have paid 20 pieces of eight to Ann.");
    EXPECT_EQ(p.ctx.chatQueue.slot(1), "");

    // A refusal for another pirate does not count for Bob.
    p.run();
    EXPECT_EQ(window.last.message, paying("Bob", 10));
    p.ctx.chatQueue.setPaused(false);
    // This step also types Bob's command, as the queue has resumed; the line itself names Ann and
    // leaves his payment open.
    paid("Ye cannot afford to pay 20 pieces of eight to Ann.");
    EXPECT_EQ(window.last.message, paying("Bob", 10));
    paid("Ye have paid 10 pieces of eight to Bob.");

    // Skipping Cid before his command is typed takes it back.
    p.ctx.chatQueue.setPaused(true);
    p.run();
    ASSERT_EQ(p.ctx.chatQueue.slot(1), "\r/pay Cid 10");
    // Skipping has to remove the command as well, or Cid would still be paid after the queue
    // resumes.
    run.press(Button::Left);  // Skip
    run.press(Button::Right); // Skip, sure
    EXPECT_EQ(p.ctx.chatQueue.slot(1), "");
    p.ctx.chatQueue.setPaused(false);
    // Two steps, one more than the run needs to finish, give a command left behind the chance to
    // show up.
    p.run();
    p.run();
    EXPECT_EQ(p.typer.typed, QStringList({"\r/pay Ann 20", "\r/pay Bob 10"}));
    // "Clear" on the left belongs to the closing question, so the run got to its end.
    EXPECT_EQ(window.last.left, "Clear");
}

// A refusal counts for the payee when it names him anywhere in the line, or names no pirate; one
// that names another pirate does not. The game's wording of a refusal is not known, so the
// language file's refusal slot is tried in several forms.
TEST(PaymentRefusal, CountsWhenItNamesThePayeeOrNobody) {
    // The `counts` column says whether the line ends Ann's payment. "Annie" and "Ann-East" begin
    // with her name but are other pirates, so a match on the beginning is not enough.
    const struct {
        const char* pattern;
        const char* line;
        bool counts;
    } cases[] = {
        {"Ye cannot afford to pay <WILDCARD> pieces of eight to <WILDCARD>.",
         "Ye cannot afford to pay 20 pieces of eight to Ann.", true},
        {"Ye cannot afford to pay <WILDCARD> pieces of eight to <WILDCARD>.",
         "Ye cannot afford to pay 20 pieces of eight to Bob.", false},
        {"Payment failed: <WILDCARD> is not aboard.", "Payment failed: Ann is not aboard.", true},
        {"Payment failed: <WILDCARD> is not aboard.", "Payment failed: ann is not aboard.", true},
        {"Payment failed: <WILDCARD> is not aboard.", "Payment failed: Bob is not aboard.", false},
        {"Payment failed: <WILDCARD> is not aboard.", "Payment failed: Annie is not aboard.",
         false},
        {"Payment failed: <WILDCARD> is not aboard.", "Payment failed: Ann-East is not aboard.",
         false},
        {"That payment could not be made.", "That payment could not be made.", true},
        {"Payment failed: <WILDCARD>", "Payment failed: the vault is empty", true},
    };
    const auto shipped =
        textfile::readLines(QStringLiteral(TALLYHAND_SHARE_DIR "/Languages/English.txt"));
    ASSERT_TRUE(shipped);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
        // A new Program for each case, so neither the replaced pattern nor a payment in progress
        // reaches the next one.
        Program p{"Tally", clock};
        QStringList lines = *shipped;
        // The expression has to match the whole line for `indexOf`, hence the ".*" after the slot
        // number.
        const qsizetype slot = lines.indexOf(QRegularExpression("^027 .*"));
        // `indexOf` gives -1 when nothing matches, and the assertion stops the test before that is
        // used as an index.
        ASSERT_GT(slot, 0);
        lines[slot] = QStringLiteral("027 ") + QLatin1String(c.pattern);
        // Loaded before the payout starts, so the refusal line below is already read with the
        // case's own pattern.
        p.patterns.loadLines(lines, "Tally", "Emerald");
        PaymentRun& run = p.talk->payment;
        WindowRecorder window;
        window.follow(run);
        p.ctx.pillage.table = rows({row("Ann", 2, 0), row("Bob", 1, 0)});
        ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
        run.press(Button::Left); // Begin
        p.run();
        ASSERT_EQ(window.last.message, paying("Ann", 20));
        // The same step that reads the refusal shows the failure; Bob would be picked only in the
        // next one. A line that does not count leaves Ann's paying message in place.
        p.run({QStringLiteral("[19:00:01] ") + QLatin1String(c.line)});
        EXPECT_EQ(window.last.message, c.counts ? QStringLiteral("Payment failure!   Proceeding...")
                                                : paying("Ann", 20));
    }
}

// The buttons act on the screen the run shows, whatever their captions read; a Retry covered by
// the abort question comes back as a Retry on "Resume" and gives way to the paying message at the
// next line.
TEST_F(PaymentRunTest, TheButtonsFollowTheRunsOwnScreens) {
    using Screen = PaymentRun::Screen;
    using State = PaymentRun::State;
    p.ctx.pillage.table = rows({row("Ann", 2, 0), row("Bob", 1, 0)});
    ASSERT_EQ(refusalText(run.start({true, false, false}, "10", "", "")), "");
    // Named actions let the table below read as a script; its entries hold references to them, so
    // they must live as long as the loop.
    const std::function<void()> left = [&] { run.press(Button::Left); };
    const std::function<void()> middle = [&] { run.press(Button::Middle); };
    const std::function<void()> right = [&] { run.press(Button::Right); };
    const std::function<void()> tick = [&] { p.run(); };
    const std::function<void()> bobPaid = [&] { paid("Ye have paid 10 pieces of eight to Bob."); };
    const struct {
        const std::function<void()>& action;
        Screen screen;
        State state;
    } steps[] = {
        {tick, Screen::Offer, State::Idle},   // nothing happens before "Begin"
        {middle, Screen::Offer, State::Idle}, // no middle button
        {left, Screen::Paying, State::Picking},
        {middle, Screen::Paying, State::Picking}, // nothing to retry yet
        {tick, Screen::Paying, State::Waiting},
        {middle, Screen::Retried, State::Waiting},
        {right, Screen::AbortAsked, State::Waiting},
        {left, Screen::Retried, State::Waiting},
        {tick, Screen::Paying, State::Waiting},
        {left, Screen::SkipAsked, State::Waiting},
        {middle, Screen::SkipAsked, State::Waiting},
        {left, Screen::Paying, State::Waiting},
        {left, Screen::SkipAsked, State::Waiting},
        {right, Screen::Proceeding, State::Picking},
        {left, Screen::Proceeding, State::Picking}, // no buttons between two payments
        {tick, Screen::Paying, State::Waiting},
        {bobPaid, Screen::Proceeding, State::Picking},
        {tick, Screen::Finished, State::Idle},
    };
    int n = 0;
    // The steps build on each other: each starts from the screen and state the one before left, so
    // moving or removing one changes what the later ones should expect.
    for (const auto& s : steps) {
        // Names the step in a failure, counted from 0: step 7 is the left press that resumes from
        // the abort question and must bring back Retried.
        SCOPED_TRACE(n++);
        s.action();
        // Screen and state are checked apart because they move separately: during Retried and both
        // questions the run keeps waiting for the payment, and it goes back to picking only when
        // that one is settled.
        EXPECT_EQ(run.shown(), s.screen);
        EXPECT_EQ(run.state(), s.state);
    }
    EXPECT_EQ(window.messages.last(), "All payments have been made. Would you like the paid "
                                      "shares cleared from the table?");
    run.press(Button::Right); // Keep
    EXPECT_FALSE(run.windowOpen());
    EXPECT_TRUE(window.closed);
}
