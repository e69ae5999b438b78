/*
 * Picks the back-up slot of this run and stores the following one for the next. The number in the
 * file decides; without a usable one, the times of the back-up files do.
 */
#include "settings/BackUpNoFile.h"

#include "core/DamagedFile.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace th {

namespace {

constexpr int lastSlot = 5;

int following(int slot) {
    return slot == lastSlot ? 1 : slot + 1;
}

// The slot after the back-up written last, 1 when there is none.
int slotAfterNewestBackUp(const QString& folder) {
    int newest = 0;
    QDateTime newestTime;
    for (int slot = 1; slot <= lastSlot; ++slot) {
        const QFileInfo backUp(QDir(folder).filePath(QStringLiteral("PillageBU%1.txt").arg(slot)));
        // The first back-up found is taken without comparing times. On equal times the lower slot
        // stays: with slot 3 newest, the answer is 4.
        if (backUp.exists() && (newest == 0 || backUp.lastModified() > newestTime)) {
            newest = slot;
            newestTime = backUp.lastModified();
        }
    }
    return newest == 0 ? 1 : following(newest);
}

} // namespace

BackUpSlot takeBackUpSlot(const QString& path, const QDateTime& now) {
    BackUpSlot taken;
    const auto lines = textfile::readLines(path);
    bool ok = false;
    // A missing or empty file leaves `ok` false, just as text that is no number does.
    const int stored = lines && !lines->isEmpty() ? lines->first().toInt(&ok) : 0;
    if (ok && stored >= 1 && stored <= lastSlot) {
        taken.slot = stored;
    } else {
        taken.slot = slotAfterNewestBackUp(QFileInfo(path).absolutePath());
        // Only a file that could be read counts as damaged; a missing one brings no notice.
        if (lines) {
            const QString kept = damagedfile::keepAside(path, now);
            taken.notice = damagedfile::notice(
                path, kept,
                QStringLiteral("back-up %1, the one after the newest back-up, is").arg(taken.slot));
            // The damaged file could not be kept aside, so it is not overwritten.
            if (kept.isEmpty()) {
                taken.stored = false;
                return taken;
            }
        }
    }
    taken.stored = bool(textfile::writeLines(path, {QString::number(following(taken.slot))}));
    return taken;
}

} // namespace th
