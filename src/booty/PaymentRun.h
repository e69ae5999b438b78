#pragma once

#include "booty/PillageRows.h"
#include "core/MessageButtons.h"
#include "core/Refusal.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace th {

struct Context;

// Pays the pillage shares out in the game one pirate at a time: "/pay NAME AMOUNT" onto the chat
// queue, then waits for the game's line that confirms or refuses it. Started by the booty
// manager's "Pay", driven by the payment window's buttons and by the monitor's step for every
// chat line. The window draws screen() whenever screenChanged() is emitted and closes on
// windowClosed().
class PaymentRun : public QObject {
    Q_OBJECT

public:
    enum class State { Idle, Picking, Waiting };
    // What the window asks, which decides what its buttons do; their captions are only drawn
    // from it: "Begin"/"Cancel", "Skip"/"Retry"/"Abort" (also after a Retry, until the game
    // answers or the next line comes), "Oops!"/"Skip", "Resume"/"Aye", no buttons between two
    // payments, "Clear"/"Keep".
    enum class Screen { Offer, Paying, Retried, SkipAsked, AbortAsked, Proceeding, Finished };
    // The most the game pays in one "/pay": its purse counts pieces of eight in 32 bits.
    static constexpr qint64 payMax = 2147483647;
    enum class Button { Left, Middle, Right };

    struct Items {
        bool fruit = false;
        bool gold = false;
        bool krakenBlood = false;
        bool greedy = false; // the greedy hits of the voyage's battles not paid yet
    };
    // Unit values in pieces of eight; an item not chosen counts 0.
    struct Values {
        qint64 fruit = 0;
        qint64 gold = 0;
        qint64 krakenBlood = 0; // the "1 KB =" amount: a whole Kraken Blood's worth
        qint64 greedy = 0;      // per greedy hit
    };

    explicit PaymentRun(Context& ctx) : ctx_(ctx) {}

    // "Pay": the share rule over all ten KB slots (saved). The booty manager then asks which
    // items to pay.
    void preparePay();
    // "Cont..": checks the values of the ticked items (value texts as the boxes hold them) and
    // opens the window with the required total; with no pirate on the table nothing happens.
    // Refused with the notice for the booty manager's message panel when a value is missing or
    // beyond payMax, or when a pirate's amount would be.
    Result<void, Refusal> start(Items items, const QString& fruitValue, const QString& goldValue,
                                const QString& kbValue, const QString& greedyValue = {});

    // A button of the window, by position; what it does depends on the screen shown.
    void press(Button button);
    // The window's close box. Returns the booty manager's notice when a run was stopped.
    QString closeBox();
    // The booty manager closes: the window goes with it and the run stops.
    void bootyManagerClosed();

    // Once for every chat line read by the tick (an empty line in a tick that read none), with
    // the line, whether it matched the confirmation and refusal patterns, and the pirates a
    // refusal names. A confirmation counts when the line ends with the payee's name and a full
    // stop; a refusal when it names the payee as a word anywhere, or names no pirate at all.
    void step(const QString& raw, bool confirmation, bool refusal, const QStringList& refusalNames);

    // A pirate's amount: the KB shares (units of 1/100000) times the KB value divided by 100000,
    // plus gold times its value, plus fruit times its value, plus the pirate's unpaid greedy hits
    // times their value; each part with its fraction dropped.
    static qint64 amount(const PillageRow& row, Items items, const Values& values,
                         int greedyHits = 0);
    // What every payment together needs: the KB value for each KB slot with sharers, plus all
    // gold and all fruit at their values, plus the greedy hits of the table's pirates at theirs.
    static qint64 requiredTotal(const PillageRows& table, Items items, const Values& values,
                                const QMap<QString, int>& greedyHits = {});

    bool windowOpen() const { return open_; }
    bool active() const { return state_ != State::Idle; }
    State state() const { return state_; }
    Screen shown() const { return shown_; }
    // The message and the captions of the three buttons.
    const MessageButtons& screen() const { return screen_; }

signals:
    void screenChanged();
    void windowClosed();

private:
    void pick();
    // A skipped or stopped payment's command comes off the queue if it has not been typed yet.
    void withdrawCommand();
    void stop();
    void answer(bool paid);
    void clearPaidShares();
    void showScreen(Screen screen, const QString& message);
    void closeWindow();
    QString payingMessage() const;

    Context& ctx_;
    Items items_;
    Values values_;
    PillageRows payList_;
    // The unpaid greedy hits per pirate when the run began, and how many finished battles of the
    // ledger they cover (cleared with "Clear").
    QMap<QString, int> greedyHits_;
    qsizetype greedyBattles_ = 0;
    int position_ = 1;
    State state_ = State::Idle;
    QString payeeName_;
    qint64 payeeAmount_ = 0;
    // What the abort question covered, shown again on "Resume".
    Screen savedScreen_ = Screen::Paying;
    QString savedMessage_;
    Screen shown_ = Screen::Offer;
    MessageButtons screen_;
    bool open_ = false;
};

} // namespace th
