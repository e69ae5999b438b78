#pragma once

#include "platform/Web.h"

#include <QNetworkAccessManager>

namespace th {

// GET over QNetworkAccessManager, waited on with a local event loop so the window keeps working.
class QtWeb final : public Web {
public:
    QtWeb(QString userAgent, int timeoutMs);
    QString get(const QString& url) override;
    // Drops kept-alive connections (a test server can then stop at once).
    void dropConnections();

private:
    QNetworkAccessManager manager_;
    QString userAgent_;
    int timeoutMs_;
};

} // namespace th
