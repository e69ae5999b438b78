/*
 * Cuts one web or e-mail address out of a chat line and hands it to the channels as a link.
 * catchLink drops lines spoken under the context's own name, asks addressIn for the address and
 * picks a colour by its form. addressIn finds an anchor inside the address, then widens from there
 * in both directions to the nearest delimiters.
 */
#include "monitor/LinkCatcher.h"

#include "core/Context.h"

namespace th {

namespace {

constexpr qsizetype leftmostAddressIndex = 9; // character 10: the address never reaches the stamp
constexpr qsizetype shortestAddress = 5;

} // namespace

QString addressIn(const QString& raw) {
    qsizetype anchor = -1;
    if (raw.contains(QLatin1String("://"))) {
        anchor = raw.indexOf(QLatin1Char('/'));
    }
    // Later checks override earlier ones, so an "@" wins over "www", and "www" over "://".
    if (const qsizetype www = raw.indexOf(QLatin1String("www")); www >= 0) {
        anchor = www;
    }
    if (const qsizetype at = raw.indexOf(QLatin1Char('@')); at >= 0) {
        anchor = at;
    }
    if (anchor < 0) {
        return {};
    }
    qsizetype left = anchor;
    while (left >= leftmostAddressIndex) {
        const QChar c = raw[left];
        if (c == QLatin1Char(' ') ||
            (c == QLatin1Char('"') && left > 0 && raw[left - 1] == QLatin1Char(' '))) {
            break;
        }
        --left;
    }
    qsizetype right = anchor + 1;
    const qsizetype n = raw.size();
    while (right < n && raw[right] != QLatin1Char(' ') &&
           !(raw[right] == QLatin1Char('"') && right == n - 1)) {
        ++right;
    }
    const QString address = raw.mid(left + 1, right - left - 1);
    if (address.size() < shortestAddress || address.startsWith(QLatin1Char('.')) ||
        address.startsWith(QLatin1Char('/')) || address.startsWith(QLatin1Char('@'))) {
        return {};
    }
    return address;
}

void LinkCatcher::catchLink(const ChatLine& line) const {
    if (line.speaker == ctx_.identity.name) {
        return;
    }
    const QString address = addressIn(line.raw);
    if (address.isEmpty()) {
        return;
    }
    const bool email = address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.')) &&
                       !address.contains(QLatin1Char('/')) &&
                       !address.contains(QLatin1String("www.")) &&
                       !address.contains(QLatin1String("www2."));
    ctx_.channels.addLink(line.speaker, address,
                          email ? QStringLiteral("yellow") : QStringLiteral("green"));
}

} // namespace th
