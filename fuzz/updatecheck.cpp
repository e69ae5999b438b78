// The update server's answer (THVersion.txt): whatever the body, the panel shows one of its three
// states, and only the release version itself means no update.
#include "FuzzInput.h"

#include "platform/Web.h"
#include "settings/UpdateCheck.h"
#include "settings/Versions.h"

#include <cstdlib>
#include <optional>

namespace {

class AnsweringWeb final : public th::Web {
public:
    explicit AnsweringWeb(QString body) : body_(std::move(body)) {}
    void get(const QString&, Reply reply) override { reply(body_); }

private:
    QString body_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString body = QString::fromLatin1(th::fuzz::bytes(data, size));
    AnsweringWeb web(body);
    std::optional<th::UpdateStatus> answered;
    th::checkForUpdate(web, QStringLiteral("http://updates.example/"), th::releaseVersion(),
                       [&answered](const th::UpdateStatus& s) { answered = s; });
    if (!answered) {
        std::abort(); // the answer came at once, so the status must have
    }
    const th::UpdateStatus& status = *answered;
    const bool known = (status.text == u"No Updates." && !status.updateAvailable) ||
                       (status.text == u"Unable to Connect." && !status.updateAvailable) ||
                       (status.text == u"Update Available." && status.updateAvailable);
    if (!known || (status.text == u"No Updates." && body != th::releaseVersion())) {
        std::abort();
    }
    return 0;
}
