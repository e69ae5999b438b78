#include "ReplayPorts.h"

#include "bridge/TypingPlan.h"
#include "core/ChatQueue.h"

#include <QFileInfo>

namespace th::replay {

void EventPrinter::print(const QStringList& fields) {
    QString line = fields.join(QLatin1Char('\t'));
    line.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out_ << line << '\n';
}

void PrintingTyper::type(const QString& message, Done done) {
    const TypingPlan plan = planMessage(message, {});
    if (plan.returnFocus) {
        queue_.returnFocus = true;
    }
    printer_.print({QStringLiteral("typed"), plan.text});
    done(true);
}

void PrintingSoundPlayer::play(const QString& path) {
    printer_.print({QStringLiteral("sound"), QFileInfo(path).fileName()});
}

// A prompt waits for its answer: whoever follows the output sees it at once.
void PrintingPrompter::show(const Prompt& prompt) {
    printer_.print({QStringLiteral("prompt"), prompt.actionCode, prompt.message});
    printer_.flush();
}

void PrintingPrompter::retext(const QString& actionCode, const QString& message) {
    printer_.print({QStringLiteral("prompt"), actionCode, message});
    printer_.flush();
}

} // namespace th::replay
