#include "startup/BackUpNoFile.h"

#include "core/TextFile.h"

namespace th {

namespace {
constexpr int lastSlot = 5;
}

BackUpSlot takeBackUpSlot(const QString& path) {
    const auto lines = textfile::readLines(path);
    bool ok = false;
    int slot = lines && !lines->isEmpty() ? lines->first().toInt(&ok) : 1;
    // A damaged file must not send the booty manager to a back-up file outside the five.
    if (!ok || slot < 1 || slot > lastSlot) {
        slot = 1;
    }
    const int next = slot == lastSlot ? 1 : slot + 1;
    return {slot, textfile::writeLines(path, {QString::number(next)})};
}

} // namespace th
