#pragma once

#include "booty/PaymentRun.h"

#include <QStringList>

namespace th::replay {

class EventPrinter;
struct Session;

// Prints every new message of the payment window as "payment<TAB>MESSAGE".
class PrintingPaymentWindow final : public PaymentView {
public:
    explicit PrintingPaymentWindow(EventPrinter& printer) : printer_(printer) {}
    void show(const PaymentScreen& screen) override;
    void close() override { shown_.clear(); }

private:
    EventPrinter& printer_;
    QString shown_;
};

// Loader step: the conversation handlers on the tick, with the auto responses and the AutoChat
// tables read.
QString startConversations(Session& session);

// "#! autochat KEY": an AutoChat button released, by its letter or a main button's key.
QString pressAutoChat(Session& session, const QStringList& arguments);
// "#! paybutton left|middle|right": a button of the payment window.
QString pressPayButton(Session& session, const QStringList& arguments);

} // namespace th::replay
