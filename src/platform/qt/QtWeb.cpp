#include "platform/qt/QtWeb.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace th {

namespace {

// One request's answer as it arrives, cut off past the bound (its announced length is checked
// first), so an oversized one never sits whole in memory.
struct Answer {
    QByteArray bytes;
    bool tooLarge = false;

    void take(QNetworkReply* reply) {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!tooLarge) {
            bytes += reply->read(Web::maxPageBytes - bytes.size());
        }
        if (!tooLarge && (announced >= Web::maxPageBytes || bytes.size() >= Web::maxPageBytes)) {
            tooLarge = true;
            reply->abort();
        }
    }

    QString body(QNetworkReply* reply) const {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (tooLarge || reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
            return noConnect();
        }
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
        return type.contains(QLatin1String("charset=utf-8")) ? QString::fromUtf8(bytes)
                                                             : QString::fromLatin1(bytes);
    }
};

} // namespace

QtWeb::QtWeb(QString userAgent, int timeoutMs)
    : userAgent_(std::move(userAgent)), timeoutMs_(timeoutMs) {}

void QtWeb::get(const QString& url, Reply done) {
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty()) {
        done(noConnect());
        return;
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_);
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager_.get(request);
    auto answer = std::make_shared<Answer>();
    const auto take = [reply, answer] { answer->take(reply); };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    // The whole request, redirects included, must end within the time-out: a hung server would
    // otherwise keep its reader busy for good.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, answer, timer, done = std::move(done)]() mutable {
                         timer->stop();
                         answer->take(reply); // what came with the end of the answer
                         const QString body = answer->body(reply);
                         // Taken out first: disconnecting ends this very slot's captures.
                         const Reply call = std::move(done);
                         reply->disconnect();
                         reply->deleteLater();
                         call(body);
                     });
    timer->start(timeoutMs_);
}

void QtWeb::dropConnections() {
    manager_.clearConnectionCache();
}

} // namespace th
