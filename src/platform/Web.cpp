/*
 * Builds the user agent by setting the display version between two fixed parts.
 */
#include "platform/Web.h"

namespace th {

QString webUserAgent(const QString& displayVersion) {
    return QStringLiteral("Tallyhand Ver.") + displayVersion +
           QStringLiteral(" - Mozilla/3.0 (compatible; Indy Library)");
}

} // namespace th
