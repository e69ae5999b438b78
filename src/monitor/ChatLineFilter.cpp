/*
 * Checks by fixed character positions that a line opens with a time stamp.
 */
#include "monitor/ChatLineFilter.h"

#include "monitor/ChatLine.h"

namespace th::chatlinefilter {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Two decimal digits at `at` whose value is below `below`.
bool twoDigits(QStringView text, qsizetype at, int below) {
    const QChar tens = text[at];
    const QChar ones = text[at + 1];
    // The digit tests come first, so the sum sees 0 to 9 alone: "23" gives 23 and passes a limit
    // of 24, "24" fails.
    return isDigit(tens) && isDigit(ones) &&
           (tens.unicode() - u'0') * 10 + (ones.unicode() - u'0') < below;
}

} // namespace

bool hasStamp(QStringView raw) {
    // Guards the fixed indexes below, which reach 10.
    if (raw.size() < ChatLine::stampLength) {
        return false;
    }
    return raw[0] == u'[' && twoDigits(raw, 1, 24) && raw[3] == u':' && twoDigits(raw, 4, 60) &&
           raw[6] == u':' && twoDigits(raw, 7, 60) && raw[9] == u']' && raw[10] == u' ';
}

} // namespace th::chatlinefilter
