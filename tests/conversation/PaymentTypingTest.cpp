// The payment run against the real typing of its commands, with the desktop faked: a click on
// the payment window can land at any wait of a "/pay" being typed, and no pirate is paid twice
// nor any queued message lost.
#include "booty/PaymentRun.h"
#include "booty/PillageRow.h"
#include "bridge/GameTyper.h"
#include "platform/WindowByTitle.h"

#include "FakeClipboard.h"
#include "FakeInput.h"
#include "FakeWindows.h"
#include "Program.h"
#include "RefusalText.h"

using namespace th;
using th::test::Program;
using th::test::refusalText;

namespace {

using Button = PaymentRun::Button;

// What the payment window's officer does while Ann's command is being typed.
enum class Click { Skip, Aye, CloseBox, BootyManagerClosed };

// The program with its fake desktop, the game answering every "/pay" it receives.
struct PayingDesk {
    PayingDesk() {
        clipboard.content = QStringLiteral("user text");
        windows.add(p.patterns.gameWindowTitle(), {100, 50, 900, 650});
        for (const char* name : {"Ann", "Bob", "Cid"}) {
            p.ctx.pillage.table.append(PillageRow{.name = name, .battles = 1, .fruit = 1});
        }
    }

    // The lines the game received: each paste followed by the Enter that sends it.
    QStringList received() const {
        const QStringList actions = log.actions();
        QStringList lines;
        for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
            if (actions[i].startsWith("paste ") && actions[i + 1] == "key Enter") {
                lines << actions[i].mid(6);
            }
        }
        return lines;
    }

    // A tick with the game's answer to every "/pay" it received since the last tick, then the
    // typing it started carried to its end.
    void tickAndType() {
        QStringList answers;
        const QStringList lines = received();
        for (qsizetype i = answered_; i < lines.size(); ++i) {
            const QStringList words = lines[i].trimmed().split(' ');
            if (words.size() == 3 && words[0] == "/pay") {
                answers << QStringLiteral("[19:00:00] Ye have paid %1 pieces of eight to %2.")
                               .arg(words[2], words[1]);
            }
        }
        answered_ = lines.size();
        p.run(answers);
        clock.fireAll();
    }

    void click(Click what) {
        switch (what) {
        case Click::Skip:
            run.press(Button::Right); // "Skip", sure: the question was up already
            break;
        case Click::Aye:
            run.press(Button::Right);
            break;
        case Click::CloseBox:
            run.closeBox();
            break;
        case Click::BootyManagerClosed:
            run.bootyManagerClosed();
            break;
        }
    }

    th::test::ActionLog log;
    th::test::FakeClipboard clipboard;
    th::test::FakeInput input{log, &clipboard};
    th::test::FakeWindows windows{log};
    th::test::FakeClock clock{QDateTime(QDate(2024, 3, 10), QTime(19, 0, 0))};
    GameInput gameInput{windows, input, clipboard, clock};
    Program p{"Tally", clock, &typer};
    WindowByTitle found{windows, p.patterns.gameWindowTitle()};
    GameTyper typer{gameInput, found, p.ctx.options, p.ctx.chatQueue};
    PaymentRun& run = p.talk->payment;
    qsizetype answered_ = 0;
};

} // namespace

TEST(PaymentWhileTyping, AClickAtAnyWaitPaysNoPirateTwiceAndLosesNoMessage) {
    const struct {
        const char* name;
        Click click;
    } clicks[] = {{"Skip", Click::Skip},
                  {"Aye", Click::Aye},
                  {"close box", Click::CloseBox},
                  {"booty manager closed", Click::BootyManagerClosed}};
    for (const auto& c : clicks) {
        for (int waits = 0; waits <= 12; ++waits) {
            SCOPED_TRACE(testing::Message() << c.name << " after " << waits << " waits");
            PayingDesk t;
            ASSERT_EQ(refusalText(t.run.start({true, false, false}, "10", "", "")), "");
            t.run.press(Button::Left); // Begin
            t.p.run();                 // Ann's command is queued and its typing starts
            ASSERT_TRUE(t.p.ctx.chatQueue.typing());
            // A message queued behind it by a handler.
            t.p.ctx.chatQueue.enqueue(QStringLiteral("\rAhoy"));
            t.run.press(c.click == Click::Skip ? Button::Left : Button::Right); // the question
            for (int i = 0; i < waits; ++i) {
                t.clock.fireNext();
            }
            t.click(c.click);
            t.clock.fireAll();
            for (int tick = 0; tick < 8; ++tick) {
                t.tickAndType();
            }

            const QStringList got = t.received();
            for (const char* pirate : {"Ann", "Bob", "Cid"}) {
                EXPECT_LE(got.count(QStringLiteral("\r/pay %1 10").arg(QLatin1String(pirate))), 1)
                    << pirate;
            }
            EXPECT_EQ(got.count("\rAhoy"), 1);
            EXPECT_EQ(t.p.ctx.chatQueue.slot(1), "");
            if (c.click == Click::Skip) {
                // The run went on with the others, whether or not Ann's command was typed.
                EXPECT_EQ(got.mid(got.size() - 2), QStringList({"\r/pay Bob 10", "\r/pay Cid 10"}));
                EXPECT_EQ(t.run.screen().button(0), "Clear");
            } else {
                EXPECT_FALSE(t.run.active());
                EXPECT_FALSE(got.contains("\r/pay Bob 10"));
            }
            EXPECT_EQ(t.clipboard.content, "user text");
        }
    }
}
