#pragma once

#include "platform/Web.h"

#include <QHash>
#include <QStringList>

namespace th::test {

// Pages by address; any other address fails as an unreachable server would.
class FakeWeb final : public Web {
public:
    QString get(const QString& url) override {
        requested << url;
        return pages.value(url, noConnect());
    }

    QHash<QString, QString> pages;
    QStringList requested;
};

} // namespace th::test
