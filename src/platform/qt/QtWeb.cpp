#include "platform/qt/QtWeb.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace th {

QtWeb::QtWeb(QString userAgent, int timeoutMs)
    : userAgent_(std::move(userAgent)), timeoutMs_(timeoutMs) {}

QString QtWeb::get(const QString& url) {
    const QUrl address(url);
    if (!address.isValid() || address.host().isEmpty()) {
        return noConnect();
    }
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_);
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The whole request, redirects included, must end within the time-out: a hung server would
    // otherwise hold the tick for good.
    QNetworkReply* reply = manager_.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The answer is taken as it arrives and cut off past the bound (its announced length is
    // checked first), so an oversized one never sits whole in memory.
    QByteArray bytes;
    bool tooLarge = false;
    const auto take = [reply, &bytes, &tooLarge] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (!tooLarge) {
            bytes += reply->read(maxPageBytes - bytes.size());
        }
        if (!tooLarge && (announced >= maxPageBytes || bytes.size() >= maxPageBytes)) {
            tooLarge = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    timer.start(timeoutMs_);
    if (!reply->isFinished()) {
        loop.exec();
    }
    timer.stop();

    take(); // what came with the end of the answer
    QString body = noConnect();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!tooLarge && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
        body = type.contains(QLatin1String("charset=utf-8")) ? QString::fromUtf8(bytes)
                                                             : QString::fromLatin1(bytes);
    }
    reply->disconnect(); // `take` refers to this call's stack
    reply->deleteLater();
    return body;
}

void QtWeb::dropConnections() {
    manager_.clearConnectionCache();
}

} // namespace th
