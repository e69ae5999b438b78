#pragma once

#include "platform/Web.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace th::test {

// Pages by address; any other address fails as an unreachable server would. The answer comes at
// once, or with `holding` only when the test calls answer().
class FakeWeb final : public Web {
public:
    void get(const QString& url, Reply reply) override {
        requested << url;
        const QString body = pages.value(url, noConnect());
        if (holding) {
            held_.append({body, std::move(reply)});
        } else {
            reply(body);
        }
    }
    // Hands the oldest held request its answer; false when none is held.
    bool answer() {
        if (held_.isEmpty()) {
            return false;
        }
        auto [body, reply] = held_.takeFirst();
        reply(body);
        return true;
    }

    QHash<QString, QString> pages;
    QStringList requested;
    bool holding = false;

private:
    QList<std::pair<QString, Reply>> held_;
};

} // namespace th::test
