#pragma once

#include <QString>

namespace th {

// Reads web pages for the program.
class Web {
public:
    virtual ~Web() = default;
    // The body of the page at `url`, or "No Connect" on any failure (no answer, time-out, an
    // error status).
    virtual QString get(const QString& url) = 0;
};

// The body every failed request gives.
inline QString noConnect() {
    return QStringLiteral("No Connect");
}

// The user agent every request of the program sends.
QString webUserAgent(const QString& displayVersion);

} // namespace th
