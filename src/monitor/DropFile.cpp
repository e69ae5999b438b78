#include "monitor/DropFile.h"

#include "core/Context.h"
#include "core/TextFile.h"

#include <QFile>

namespace th {

namespace dropfile {

QString path(const Context& ctx) {
    return ctx.folder.path(QStringLiteral("DCMsg.txt"));
}

void take(Context& ctx) {
    const QString file = path(ctx);
    if (!QFile::exists(file)) {
        return;
    }
    if (const auto lines = textfile::readLines(file); lines && !lines->isEmpty()) {
        ctx.chatQueue.enqueueDelayed(lines->first(), QStringLiteral("Message file"));
    }
    QFile::remove(file);
}

void discard(const Context& ctx) {
    QFile::remove(path(ctx));
}

} // namespace dropfile

} // namespace th
