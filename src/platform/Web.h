#pragma once

#include <QString>

namespace th {

// Reads web pages for the program.
class Web {
public:
    virtual ~Web() = default;
    // The body of the page at `url`, or "No Connect" on any failure (no answer, time-out, an
    // error status, an answer of maxPageBytes or more).
    virtual QString get(const QString& url) = 0;

    // No page of the game's web host comes near this; an answer that reaches it is cut off and
    // failed, so a hostile or broken server cannot fill the memory. (The client may stop
    // inflating a compressed answer right at such a size, so reaching it is failing.)
    static constexpr qint64 maxPageBytes = 4 * 1024 * 1024;
};

// The body every failed request gives.
inline QString noConnect() {
    return QStringLiteral("No Connect");
}

// The user agent every request of the program sends.
inline QString webUserAgent(const QString& displayVersion) {
    return QStringLiteral("Tallyhand Ver.") + displayVersion +
           QStringLiteral(" - Mozilla/3.0 (compatible; Indy Library)");
}

} // namespace th
