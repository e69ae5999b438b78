#pragma once

#include <QString>
#include <QStringList>

namespace th {

// A message with the captions of the buttons under it, from the left; an empty caption is a
// hidden button. What the confirmation panel, the booty manager's message panel, the payment
// window and the crew window's linking dialogue show.
struct MessageButtons {
    QString message;
    QStringList buttons;

    // The caption of button `i`, empty when there is none.
    QString button(qsizetype i) const { return buttons.value(i); }
    bool operator==(const MessageButtons&) const = default;
};

} // namespace th
