/*
 * Answers a spoken request with one yarn, fed into the chat queue a line at a time. spoken() picks
 * the yarn and leaves lineIndex_ on its header, pace() then steps through the lines on a
 * countdown, and an empty line or abort() leads to stop(), which frees the teller for the next
 * request.
 */
#include "monitor/YarnTeller.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/Prompter.h"
#include "monitor/ChatLine.h"

#include <QRandomGenerator>

namespace th {

namespace {

constexpr int firstPause = 3;
constexpr int charactersPerPass = 15;

} // namespace

YarnTeller::YarnTeller(Context& ctx, Prompter& prompter, QStringList yarns)
    : ctx_(ctx), prompter_(prompter),
      pick_([](int n) { return int(QRandomGenerator::global()->bounded(1, n + 1)); }),
      yarns_(std::move(yarns)) {}

void YarnTeller::spoken(const ChatLine& line) {
    const QString& name = ctx_.identity.name;
    // The request holds a "!", which no letter's case turns into: a line without one is passed
    // over before the slower search that ignores case.
    if (!ctx_.options.general[generaloption::easterEggs] || active_ || line.speaker == name ||
        line.bodyBeginsWith(name) || !line.raw.contains(QLatin1Char('!')) ||
        !line.raw.contains(request(name), Qt::CaseInsensitive)) {
        return;
    }
    const int count = yarns_.value(0).toInt();
    if (count < 1) {
        return;
    }
    const QString header = QStringLiteral("<<%1>>").arg(pick_(count), 3, 10, QLatin1Char('0'));
    const qsizetype at = yarns_.indexOf(header, 1);
    if (at < 0) {
        return;
    }
    active_ = true;
    teller_ = name;
    lineIndex_ = at;
    countdown_ = firstPause;
    ctx_.chatQueue.enqueue(QStringLiteral("\rAye mate, if ye like..."), QStringLiteral("Yarn"));
    prompter_.show({QStringLiteral("YarnTell"),
                    QStringLiteral("Telling a yarn..."),
                    {},
                    QStringLiteral("Abort"),
                    {}});
}

const QString& YarnTeller::request(const QString& name) {
    if (request_.isEmpty() || name != requestName_) {
        requestName_ = name;
        request_ = QLatin1Char('"') + name + QStringLiteral("! tell us a yarn mate");
    }
    return request_;
}

void YarnTeller::pace() {
    // Under another pirate's name the yarn stands still with active_ set, and goes on once the
    // teller's name is back.
    if (!active_ || teller_ != ctx_.identity.name) {
        return;
    }
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    // value() gives an empty string past the end of the list, so a last yarn without its closing
    // empty line still stops.
    const QString next = yarns_.value(++lineIndex_);
    if (next.isEmpty()) {
        stop(QStringLiteral("Harrr!"));
        return;
    }
    ctx_.chatQueue.enqueue(QLatin1Char('\r') + next, QStringLiteral("Yarn"));
    // A line of 40 characters gives 40 / 15 + 1 = 3: three passes only count down and the fourth
    // speaks.
    countdown_ = int(next.size() / charactersPerPass) + 1;
}

void YarnTeller::abort() {
    if (active_) {
        stop(QStringLiteral("Arrr, I will finish this one another time mates."));
    }
}

void YarnTeller::stop(const QString& farewell) {
    active_ = false;
    countdown_ = 0;
    teller_.clear();
    ctx_.chatQueue.enqueue(QLatin1Char('\r') + farewell, QStringLiteral("Yarn"));
    prompter_.hide();
}

} // namespace th
