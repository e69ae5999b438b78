#pragma once

#include <QString>

#include <functional>

namespace th {

// Reads web pages for the program, without waiting: the answer is handed over when it arrives.
class Web {
public:
    using Reply = std::function<void(const QString& body)>;

    virtual ~Web() = default;
    // Asks for the page at `url`; `reply` is called once with its body, or with "No Connect" on
    // any failure (no answer, time-out, an error status, an answer of maxPageBytes or more),
    // possibly before this call returns. The caller guards against having gone meanwhile.
    virtual void get(const QString& url, Reply reply) = 0;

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
