#include "monitor/JobRequests.h"

#include "core/Context.h"
#include "core/Names.h"
#include "core/OptionEntries.h"
#include "crew/ListEntries.h"
#include "crew/SortedLists.h"
#include "monitor/ChatLine.h"
#include "monitor/PatternTable.h"

namespace th {

namespace {

// Every request answered here names a job, and only "j" and "J" lower-case to "j": a line without
// either needs no lower-case copy.
bool namesAJob(const QString& raw) {
    return raw.contains(QLatin1Char('j'), Qt::CaseInsensitive);
}

// Words that follow "job" in chat without naming a pirate: "good job everyone", "job me".
bool addressesNoPirate(const QString& lowerWord) {
    static const QStringList words{
        QStringLiteral("me"),       QStringLiteral("us"),        QStringLiteral("you"),
        QStringLiteral("ye"),       QStringLiteral("him"),       QStringLiteral("her"),
        QStringLiteral("them"),     QStringLiteral("all"),       QStringLiteral("yall"),
        QStringLiteral("everyone"), QStringLiteral("everybody"), QStringLiteral("guys"),
        QStringLiteral("mates"),    QStringLiteral("lads"),      QStringLiteral("crew"),
    };
    return words.contains(lowerWord);
}

// Where the word after the first "job " of the message begins: "job" opening the message or
// standing after a blank, never inside the speaker's name ("Bigjob says, ..."). -1 when none.
qsizetype requestedAt(const QString& lowerLine) {
    const qsizetype quote = lowerLine.indexOf(QLatin1Char('"'));
    for (qsizetype at = quote < 0 ? -1 : lowerLine.indexOf(QLatin1String("job "), quote); at > 0;
         at = lowerLine.indexOf(QLatin1String("job "), at + 1)) {
        const QChar before = lowerLine[at - 1];
        if (before == QLatin1Char('"') || before == QLatin1Char(' ')) {
            return at + 4;
        }
    }
    return -1;
}

} // namespace

void JobRequests::loadAutoResponses() {
    responses_ = readAutoResponses(ctx_.folder.path(QStringLiteral("Users/AutoResponses.txt")));
}

bool JobRequests::onBlackLists(const QString& name) const {
    // Both lists are searched without regard to case. A name that has the form of a list header is
    // not looked up in the permanent list.
    return lists::sorted::anyNameMatch(ctx_.lists.blackList, name, Qt::CaseInsensitive) ||
           (!lists::isHeader(name) &&
            lists::sorted::contains(ctx_.lists.permBlackList, name, Qt::CaseInsensitive));
}

void JobRequests::setAutoJobbing(bool on) {
    ctx_.options.pillage.set(pillageoption::autoJobbing, on);
    lastJobbed_.clear();
    if (!on) {
        setThirdPartyRequests(false);
    }
    ctx_.optionNotice.tell(OptionNotice::Change::Switches);
}

void JobRequests::setThirdPartyRequests(bool on) {
    ctx_.options.pillage.set(pillageoption::thirdPartyRequests, on);
    if (!on) {
        invitedList_.clear();
    }
    ctx_.optionNotice.tell(OptionNotice::Change::Switches);
}

void JobRequests::doNotDisturb(ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::doNotDisturb)) {
        return;
    }
    if (ctx_.options.pillage[pillageoption::autoJobbing] && !lastJobbed_.isEmpty()) {
        ctx_.chatQueue.enqueue(
            QStringLiteral("/tell ") + lastJobbed_ +
                QStringLiteral(" Please turn DND off and try your jobbing request "
                               "again."),
            QStringLiteral("Job answer"));
    }
    line.recognised = true;
}

// The tell's own words: after the tell form's separator, up to the closing double quote.
QString JobRequests::tellText(const ChatLine& line) const {
    const QString& separator = patterns_.separator(chatpattern::tellsYe);
    const qsizetype at = line.raw.indexOf(separator, ChatLine::stampLength);
    if (separator.isEmpty() || at < 0) {
        return {};
    }
    const qsizetype from = at + separator.size();
    const qsizetype close = line.raw.lastIndexOf(QLatin1Char('"'));
    return close < from ? QString() : line.raw.mid(from, close - from);
}

void JobRequests::tell(const ChatLine& line) {
    if (!patterns_.matches(line, chatpattern::tellsYe) || !isPlayerName(line.speaker)) {
        return;
    }
    const QString& speaker = line.speaker;
    lastTeller_ = speaker;
    const QString lower = namesAJob(line.raw) ? line.raw.toLower() : QString();
    if (ctx_.options.pillage[pillageoption::autoJobbing] &&
        lower.contains(QLatin1String("job me")) && !onBlackLists(speaker)) {
        ctx_.chatQueue.enqueue(QStringLiteral("/job ") + speaker, QStringLiteral("Job answer"));
        lastJobbed_ = speaker;
    }
    if (ctx_.options.general[generaloption::autoResponses]) {
        for (const QString& reply : autoResponsesTo(responses_, tellText(line), speaker)) {
            ctx_.chatQueue.enqueue(reply, QStringLiteral("Job answer"));
        }
    }
    if (ctx_.options.pillage[pillageoption::thirdPartyRequests] && asksForAJob(lower)) {
        thirdPartyRequest(speaker, lower);
    }
}

void JobRequests::spoken(const ChatLine& line) {
    if (!ctx_.options.pillage[pillageoption::thirdPartyRequests] || !isPlayerName(line.speaker) ||
        !(patterns_.matches(line, chatpattern::says) ||
          patterns_.matches(line, chatpattern::crewChats)) ||
        line.bodyBeginsWith(ctx_.identity.name)) {
        return;
    }
    if (!namesAJob(line.raw)) {
        return;
    }
    const QString lower = line.raw.toLower();
    if (asksForAJob(lower)) {
        thirdPartyRequest(line.speaker, lower);
    }
}

bool JobRequests::asksForAJob(const QString& lowerLine) {
    // "job" must follow a quote or blank and be followed by a blank: "job bob" at the start of the
    // speech passes, "jobs bob" does not.
    return lowerLine.contains(QLatin1String("\"job ")) ||
           lowerLine.contains(QLatin1String(" job "));
}

void JobRequests::thirdPartyRequest(const QString& speaker, const QString& lowerLine) {
    const qsizetype at = requestedAt(lowerLine);
    QString target;
    for (qsizetype i = at; at >= 0 && i < lowerLine.size(); ++i) {
        const QChar c = lowerLine[i];
        if (c < QLatin1Char('a') || c > QLatin1Char('z')) {
            break;
        }
        target += c;
    }
    if (target.size() < 2 || target.size() > maxPlayerNameLength || addressesNoPirate(target)) {
        return;
    }
    target[0] = target[0].toUpper();
    const QString tell =
        QStringLiteral("/tell ") + speaker + QStringLiteral(" Sorry mate, but ") + target;
    if (invitedList_.contains(target)) {
        ctx_.chatQueue.enqueue(tell +
                                   QStringLiteral(" has already been sent job invite. Please ask "
                                                  "them to apply in person by sending me a "
                                                  "\"Job me\" /tell"),
                               QStringLiteral("Job answer"));
    } else if (onBlackLists(target)) {
        ctx_.chatQueue.enqueue(tell + QStringLiteral(" is currently on my blacklist."),
                               QStringLiteral("Job answer"));
    } else {
        ctx_.chatQueue.enqueue(QStringLiteral("/job ") + target, QStringLiteral("Job answer"));
        invitedList_ << target;
    }
}

} // namespace th
