#include "monitor/ChatLineFilter.h"

#include "monitor/ChatLine.h"

namespace th {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Two decimal digits at `at` whose value is below `below`.
bool twoDigits(QStringView text, qsizetype at, int below) {
    const QChar tens = text[at];
    const QChar ones = text[at + 1];
    return isDigit(tens) && isDigit(ones) &&
           (tens.unicode() - u'0') * 10 + (ones.unicode() - u'0') < below;
}

} // namespace

bool ChatLineFilter::hasStamp(QStringView raw) {
    if (raw.size() < ChatLine::stampLength) {
        return false;
    }
    return raw[0] == u'[' && twoDigits(raw, 1, 24) && raw[3] == u':' && twoDigits(raw, 4, 60) &&
           raw[6] == u':' && twoDigits(raw, 7, 60) && raw[9] == u']' && raw[10] == u' ';
}

ChatLineFilter::Kind ChatLineFilter::classify(const QString& raw) {
    if (!hasStamp(raw)) {
        return Kind::NotChat;
    }
    const ChatLine line = ChatLine::fromRaw(raw);
    const QStringView stamp = QStringView(raw).left(ChatLine::stampLength);
    if (!openStamp_.isEmpty()) {
        if (stamp == openStamp_) {
            if (line.quoted()) {
                openStamp_.clear();
            }
            return Kind::WrappedMessage;
        }
        openStamp_.clear();
    }
    // A quote opened and not closed on this line: the message goes on in the next lines.
    if (line.body.contains(QLatin1Char('"')) && !line.quoted()) {
        openStamp_ = stamp.toString();
        return Kind::WrappedMessage;
    }
    return Kind::Chat;
}

} // namespace th
