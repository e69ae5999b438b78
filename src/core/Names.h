#pragma once

#include <QString>

namespace th {

// A pirate name typed by hand: first letter upper case, the rest lower case ("bOB" -> "Bob").
QString normaliseName(const QString& name);

} // namespace th
