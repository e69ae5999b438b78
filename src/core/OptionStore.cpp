/*
 * Puts the options back to their starting values, clearing each switch group before turning on the
 * entries that start on.
 */
#include "core/OptionStore.h"

#include "core/OptionEntries.h"

namespace th {

void OptionStore::resetToDefaults() {
    general.clear();
    general.set(generaloption::openGameOnStartUp, true);
    general.set(generaloption::loadPirateOnStartUp, true);
    general.set(generaloption::loadCrewOnStartUp, true);
    sounds.clear();
    pillage.clear();
    damage.clear();
    // One entry from each of the three groups, so each has its one box ticked.
    damage.set(damageoption::pillage, true);
    damage.set(damageoption::cannonballHits, true);
    damage.set(damageoption::simplifiedScore, true);
    alertKeywords.clear();
    plankMessage.clear();
    for (int i = 1; i <= iconrow::count; ++i) {
        iconPositions.set(i, i);
        // Rows 1-4 start at 0, the puzzle rows 5-13 at 4.
        iconLevels.set(i, i <= iconrow::allDuty ? 0 : 4);
    }
    blackListDays = QStringLiteral("60");
    blackListOffences = QStringLiteral("3");
    immuneRank = QStringLiteral("Senior Officer");
    damageScoreMessage.clear();
}

} // namespace th
