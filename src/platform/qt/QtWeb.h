#pragma once

#include "platform/Web.h"

#include <QNetworkAccessManager>

namespace th {

// GET over QNetworkAccessManager: the reply is handled when it arrives, never waited on.
class QtWeb final : public Web {
public:
    QtWeb(QString userAgent, int timeoutMs);
    void get(const QString& url, Reply reply) override;
    // Drops kept-alive connections (a test server can then stop at once).
    void dropConnections();

private:
    QNetworkAccessManager manager_;
    QString userAgent_;
    int timeoutMs_;
};

} // namespace th
