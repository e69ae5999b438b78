#pragma once

#include <QString>
#include <QStringView>

namespace th {

// Which lines of the chat log the handlers may act on at all.
//
// Only a line that starts with a valid time stamp "[HH:MM:SS] " is chat; the client's log-in
// date line ("===== 2026/12/14 =====") and any other stampless line is not. A long message wraps
// over several lines that carry the same stamp, and only its last line closes the quote. Every
// line of such a message is text another player typed, so none of them may be read as a game
// event or a command: "Hacker has come aboard." on a wrapped line is not a boarding. The open
// message ends at a line that closes the quote, or at a line with another stamp, so a message
// that never closes cannot swallow the lines after it.
class ChatLineFilter {
public:
    enum class Kind {
        NotChat,        // no valid stamp: acted on by nobody, posted nowhere
        Chat,           // an ordinary chat line for the handlers
        WrappedMessage, // a line of a message that wraps over several lines
    };

    Kind classify(const QString& raw);
    // Forget an open message (the log is opened afresh).
    void reset() { openStamp_.clear(); }

    // "[HH:MM:SS] " with a real time of day.
    static bool hasStamp(QStringView raw);

private:
    QString openStamp_; // the stamp of the wrapped message still open, or empty
};

} // namespace th
