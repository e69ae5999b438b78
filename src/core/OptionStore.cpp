#include "core/OptionStore.h"

namespace th {

void OptionStore::resetToDefaults() {
    general.clear();
    general.set(9, true);
    general.set(10, true);
    general.set(11, true);
    sounds.clear();
    pillage.clear();
    damage.clear();
    damage.set(1, true);
    damage.set(3, true);
    damage.set(8, true);
    alertKeywords.clear();
    plankMessage.clear();
    for (int i = 1; i <= 13; ++i) {
        iconPositions.set(i, i);
        iconLevels.set(i, i <= 4 ? 0 : 4);
    }
    blackListDays = QStringLiteral("60");
    blackListOffences = QStringLiteral("3");
    immuneRank = QStringLiteral("Senior Officer");
    damageScoreMessage.clear();
}

} // namespace th
