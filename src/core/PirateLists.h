#pragma once

#include <QString>
#include <QStringList>

namespace th {

// The list the main window shows, chosen by its hot spots.
enum class ListView { Vessel, Paycut, Blacklist, Goldlist, Crews };

// The seven pirate lists and the icon code lines beside the vessel list, shared by the chat
// monitor and the main window. Pay cut and black list entries are a name followed by " (Plank)",
// " (Deserter)" or " (Unknown)"; the permanent and crew lists begin with a header line ("<...").
struct PirateLists {
    QStringList vesselList;
    QStringList payCutList;
    QStringList blackList;
    QStringList permBlackList;
    QStringList goldList;
    QStringList crewGoldList;
    QStringList crewBlackList;
    // Line k belongs to vesselList entry k: the entry followed by a 40-character icon code.
    QStringList iconCodeList;
    ListView listView = ListView::Vessel;
};

} // namespace th
