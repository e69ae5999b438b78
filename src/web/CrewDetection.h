#pragma once

#include <QString>
#include <QStringList>

namespace th {

// The game client's technical log to look for a crew page in: the newest "yohoho*.log" (older
// clients write "Yohoho.log", current ones "yohoho_<digits>.log") of the last folder in
// `folders` that holds one; empty when none does.
QString detectionLog(const QStringList& folders);

// The id of the crew page the client opened last, from the last 2000 bytes of its log: the last
// line naming `domain` + "/yoweb/crew/info.wm?crewid=" (letter case aside) gives the text after
// "?crewid=" up to the next ",". Empty when there is none. The first line of the read block is
// skipped, being most likely cut.
QString crewIdFromLog(const QString& logPath, const QString& domain);

} // namespace th
