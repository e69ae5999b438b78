/*
 * Passes each request on to whoever is connected to `shown`, keeping no state.
 */
#include "database/ShownPirate.h"

namespace th {

void ShownPirate::show(const QString& ocean, const QString& name) {
    emit shown(ocean, name);
}

} // namespace th
