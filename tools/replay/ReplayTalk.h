#pragma once

#include "booty/PaymentRun.h"
#include "core/Result.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace th::replay {

class EventPrinter;
struct Session;

// Prints every new message of the payment window as "payment<TAB>MESSAGE".
class PrintingPaymentWindow final {
public:
    explicit PrintingPaymentWindow(EventPrinter& printer) : printer_(printer) {}
    // Follows `run` from now on, and no other.
    void follow(PaymentRun& run);

private:
    void show(const QString& message);

    EventPrinter& printer_;
    QString shown_;
    // Holds the connections to the run followed.
    std::unique_ptr<QObject> following_;
};

// Loader step: the conversation handlers on the tick, with the auto responses and the AutoChat
// tables read.
Result<> startConversations(Session& session);

// "#! autochat KEY": an AutoChat button released, by its letter or a main button's key.
Result<> pressAutoChat(Session& session, const QStringList& arguments);
// "#! paybutton left|middle|right": a button of the payment window.
Result<> pressPayButton(Session& session, const QStringList& arguments);

} // namespace th::replay
