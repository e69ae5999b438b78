/*
 * Splits the pattern at its stars, pins the first and last literal parts to the ends of the body
 * and collects what lies between the parts.
 */
#include "monitor/WildcardTexts.h"

namespace th {

QStringList wildcardTexts(QStringView pattern, QStringView body) {
    if (!pattern.contains(u'*') || pattern.contains(u'?') || pattern.contains(u'[')) {
        return {};
    }
    const QList<QStringView> parts = pattern.split(u'*');
    const QStringView first = parts.first();
    const QStringView last = parts.last();
    // The length test keeps the two ends from sharing characters: "ab*ba" on "aba" fails, as 3 <
    // 4.
    if (body.size() < first.size() + last.size() || !body.startsWith(first, Qt::CaseInsensitive) ||
        !body.endsWith(last, Qt::CaseInsensitive)) {
        return {};
    }
    const qsizetype end = body.size() - last.size();
    QStringList texts;
    qsizetype from = first.size();
    for (qsizetype k = 1; k + 1 < parts.size(); ++k) {
        const qsizetype at = body.indexOf(parts[k], from, Qt::CaseInsensitive);
        // A middle part may not reach into the text already claimed by the last one.
        if (at < 0 || at + parts[k].size() > end) {
            return {};
        }
        texts << body.mid(from, at - from).toString();
        from = at + parts[k].size();
    }
    texts << body.mid(from, end - from).toString();
    return texts;
}

} // namespace th
