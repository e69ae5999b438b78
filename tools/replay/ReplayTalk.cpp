/*
 * Connects the replay to the program's conversations: the payment window's messages become printed
 * events, and action lines press its buttons or those of AutoChat. startConversations attaches the
 * printer to the payment run, whose signals then drive the output. The press functions check their
 * words first and return a Failed with the reason instead of acting on a bad one.
 */
#include "ReplayTalk.h"

#include "Session.h"

#include "crew/AutoChatTables.h"
#include "monitor/ConversationEvents.h"

namespace th::replay {

void PrintingPaymentWindow::follow(PaymentRun& run) {
    // Replacing the context object destroys the one before, and Qt drops the connections made with
    // it, so an earlier run no longer prints.
    following_ = std::make_unique<QObject>();
    QObject::connect(&run, &PaymentRun::screenChanged, following_.get(),
                     [this, &run] { show(run.screen().message); });
    // Forgetting the text lets a window that opens again with the same message print it again.
    QObject::connect(&run, &PaymentRun::windowClosed, following_.get(), [this] { shown_.clear(); });
}

void PrintingPaymentWindow::show(const QString& message) {
    if (message != shown_) {
        shown_ = message;
        printer_.print({QStringLiteral("payment"), message});
    }
}

Result<> startConversations(Session& s) {
    // The pirate change closed the booty manager.
    s.program.closeBootyDesk();
    s.paymentWindow.follow(s.program.talk().payment);
    return {};
}

Result<> pressAutoChat(Session& s, const QStringList& args) {
    if (args.size() != 1) {
        return Failed{QStringLiteral("autochat takes a letter A-T or a main button's key")};
    }
    const AutoChatTables& tables = s.program.talk().autoChat;
    const QString& key = args[0];
    // Letters are searched before main buttons, so a key found in both presses the letter.
    for (int i = 0; i < AutoChatTables::letterCount; ++i) {
        if (tables.letters()[std::size_t(i)].key == key) {
            tables.sayLetter(i, s.ctx.chatQueue);
            return {};
        }
    }
    for (int i = 0; i < AutoChatTables::mainCount; ++i) {
        if (tables.mains()[std::size_t(i)].key == key) {
            tables.sayMain(i, s.ctx.chatQueue);
            return {};
        }
    }
    return Failed{QStringLiteral("no AutoChat button ") + key};
}

Result<> pressPayButton(Session& s, const QStringList& args) {
    // value(0) gives an empty string for an empty list, where args[0] would be out of range.
    const QString where = args.value(0);
    if (args.size() != 1 || (where != QLatin1String("left") && where != QLatin1String("middle") &&
                             where != QLatin1String("right"))) {
        return Failed{QStringLiteral("paybutton takes left, middle or right")};
    }
    PaymentRun& run = s.program.talk().payment;
    if (!run.windowOpen()) {
        return Failed{QStringLiteral("paybutton: no payment window is open")};
    }
    run.press(where == QLatin1String("left")     ? PaymentRun::Button::Left
              : where == QLatin1String("middle") ? PaymentRun::Button::Middle
                                                 : PaymentRun::Button::Right);
    return {};
}

} // namespace th::replay
