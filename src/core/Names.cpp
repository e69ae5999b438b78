#include "core/Names.h"

namespace th {

QString normaliseName(const QString& name) {
    if (name.isEmpty()) {
        return name;
    }
    return name.left(1).toUpper() + name.mid(1).toLower();
}

} // namespace th
