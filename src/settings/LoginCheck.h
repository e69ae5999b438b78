#pragma once

#include "core/Context.h"

#include <QDateTime>
#include <QString>

namespace th {

// The two checks on the chosen pirate's chat log before the pirate is loaded.
enum class LoginCheck {
    Ready,
    MissingLog, // no pirate or ocean chosen, or no chat log for them
    OldLog,     // the log was last written more than 750 hours before today began
};

// `now` gives "today"; the age is measured from today's midnight, not from now.
LoginCheck checkLogin(const LogLocations& logs, const QString& pirate, const QString& ocean,
                      const QDateTime& now);

// The log location panel's text for a failed check; empty for Ready.
QString loginMessage(LoginCheck check);

// Beside the missing-log message: the file looked for and what to do, or that a pirate and an
// ocean must be chosen first.
QString missingLogHint(const LogLocations& logs, const QString& pirate, const QString& ocean);

// The signed-in pirate as the pickers show it: the name normalised, the ocean as listed.
PirateIdentity identityFor(const QString& pirate, const QString& ocean);

} // namespace th
