/*
 * Turns what the program would type, play, ask or dock into output: each port method builds a list
 * of fields and hands it to EventPrinter::print, which writes one line. Prompts are flushed at
 * once, while other events may wait in the stream's buffer. Docking prints nothing and only moves
 * the rectangles kept in windows_.
 */
#include "ReplayPorts.h"

#include "battle/DamageCounter.h"
#include "bridge/TypingPlan.h"
#include "core/ChatQueue.h"
#include "core/OptionStore.h"
#include "monitor/ChatWindowGeometry.h"

#include <QFileInfo>

namespace th::replay {

void EventPrinter::print(const QStringList& fields) {
    QString line = fields.join(QLatin1Char('\t'));
    // A message of two lines stays one event: its line feed goes out as a backslash and an n.
    line.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out_ << line << '\n';
}

QDateTime gameTime(const QDate& firstDay, qint64 second) {
    return QDateTime(firstDay, QTime(0, 0), Qt::UTC).addSecs(second);
}

void ReplayGameWindow::dockBeside(const Frame& game) {
    FakeGameWindow::dockBeside(game);
    // Only the first docking sets the opening places; later ones start from where the last left
    // the windows.
    if (windows_.screen.isEmpty()) {
        windows_ = {QRect(0, 0, 213, 600),
                    ChatWindowGeometry::designed().window,
                    false,
                    std::nullopt,
                    QSize(1920, 1080),
                    false};
    }
    windows_.damageOpen = damage_.isOpen();
    // Unlike the main window and the chat viewer, an open damage counter starts from its opening
    // place at every docking.
    windows_.damage =
        windows_.damageOpen ? std::optional<QRect>(QRect(0, 625, 213, 89)) : std::nullopt;
    const DockPlaces places = dockPlaces(game, windows_, options_);
    if (places.main) {
        windows_.main.moveTopLeft(*places.main);
    }
    if (places.chat) {
        windows_.chat->moveTopLeft(*places.chat);
    }
    if (places.damage) {
        windows_.damage->moveTopLeft(*places.damage);
    }
}

void PrintingTyper::type(const QString& message, Done done) {
    const TypingPlan plan = planMessage(message, {});
    if (plan.returnFocus) {
        queue_.returnFocus = true;
    }
    printer_.print({QStringLiteral("typed"), plan.text});
    // The callback runs before type() returns, so the focus request must be set by then.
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
