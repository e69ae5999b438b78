/*
 * Keeps the lists in an array and finds each by the position of its name in names().
 */
#include "ReplayLists.h"

namespace th::replay {

const QStringList& ReplayLists::names() {
    static const QStringList all{"VesselList", "PayCutList",   "BlackList",    "PermBlackList",
                                 "GoldList",   "CrewGoldList", "CrewBlackList"};
    return all;
}

QStringList& ReplayLists::operator[](const QString& name) {
    // indexOf gives -1 for an unknown name, which the clamp turns into 0, the index of VesselList.
    return lists_[std::max<qsizetype>(0, names().indexOf(name))];
}

const QStringList& ReplayLists::operator[](const QString& name) const {
    return lists_[std::max<qsizetype>(0, names().indexOf(name))];
}

} // namespace th::replay
