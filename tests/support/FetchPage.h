#pragma once

#include "platform/Web.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <optional>

namespace th::test {

// Runs the test's own event loop until `done()` holds, at most `timeoutMs`; false on time-out.
template <typename Done> bool spinUntil(Done done, int timeoutMs = 20000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() >= timeoutMs) {
            return false;
        }
        QEventLoop loop;
        loop.processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The page at `url`, waited for with an event loop of the test's own.
inline QString fetchPage(Web& web, const QString& url) {
    std::optional<QString> body;
    web.get(url, [&](const QString& b) { body = b; });
    spinUntil([&] { return body.has_value(); });
    return body.value_or(QString());
}

} // namespace th::test
