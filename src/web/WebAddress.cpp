/*
 * Builds web addresses from a host template or a wiki address, percent-encoding names, ids and
 * search words before joining them on. host() fills in the ocean for the pirate and crew pages,
 * while webDomain() strips the same template down to its bare domain.
 */
#include "web/WebAddress.h"

#include <QUrl>

namespace th {

namespace {

const QLatin1String oceanToken("{ocean}");

QString host(const QString& webTemplate, const QString& ocean) {
    QString address = webTemplate;
    address.replace(oceanToken, ocean.toLower());
    // The paths joined on later begin with a slash of their own.
    while (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
    }
    return address;
}

QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QString pirateAddress(const QString& webTemplate, const QString& ocean, const QString& pirate) {
    return host(webTemplate, ocean) + QStringLiteral("/yoweb/pirate.wm?target=") + encoded(pirate);
}

QString crewAddress(const QString& webTemplate, const QString& ocean, const QString& crewId) {
    return host(webTemplate, ocean) + QStringLiteral("/yoweb/crew/info.wm?crewid=") +
           encoded(crewId);
}

QString webDomain(const QString& webTemplate) {
    QString domain = webTemplate;
    const qsizetype scheme = domain.indexOf(QLatin1String("://"));
    if (scheme >= 0) {
        domain.remove(0, scheme + 3);
    }
    // The token goes with its dot first: removing the bare token from "{ocean}.host" would leave
    // ".host".
    domain.remove(oceanToken + QLatin1Char('.'));
    domain.remove(oceanToken);
    while (domain.endsWith(QLatin1Char('/'))) {
        domain.chop(1);
    }
    return domain;
}

std::optional<QUrl> wikiSearchAddress(const QString& wikiAddress, const QString& typed) {
    const QStringList words = typed.split(QLatin1Char(' '));
    QByteArray query;
    for (qsizetype i = 0; i < words.size(); ++i) {
        query += (i > 0 ? "+" : "") + QUrl::toPercentEncoding(words[i]);
    }
    // A single blank splits into two empty words and gives "+"; a typed plus arrives as "%2B" and
    // passes.
    if (query.isEmpty() || query == "+") {
        return std::nullopt;
    }
    return QUrl::fromEncoded(wikiAddress.toUtf8() + "/Special:Search?search=" + query);
}

} // namespace th
