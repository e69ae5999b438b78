#include "monitor/KeywordAlert.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "monitor/ChatLine.h"
#include "settings/SoundCue.h"

namespace th {

namespace {} // namespace

bool keywordInLine(const Context& ctx, const QString& raw) {
    const QString body = raw.mid(ChatLine::stampLength);
    if (body.startsWith(ctx.identity.name + QLatin1Char(' ')) ||
        body.startsWith(QLatin1String("You "))) {
        return false;
    }
    QString text = body;
    for (const QChar c : {u',', u'"', u'?', u'!', u'.'}) {
        text.replace(c, QLatin1Char(' '));
    }
    text = QLatin1Char(' ') + text + QLatin1Char(' ');
    for (const QString& keyword : ctx.options.alertKeywords) {
        // An empty keyword or a lone blank would be found in every padded text. Others match
        // inside words too: "art" finds "party", " art " only the separate word.
        if (!keyword.isEmpty() && keyword != QLatin1String(" ") &&
            text.contains(keyword, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

void alertOnKeywords(const Context& ctx, SoundPlayer* player, const QString& raw) {
    if (!ctx.options.alertKeywords.isEmpty() && keywordInLine(ctx, raw)) {
        playAlertSound(ctx, player, soundoption::keywordAlert, QStringLiteral("Keyword.wav"));
    }
}

} // namespace th
