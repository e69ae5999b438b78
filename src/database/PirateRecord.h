#pragma once

#include "core/ProgramFolder.h"

#include <QString>

namespace th {

// One row of the pirate table NewTHData: one pirate on one ocean. Dates are "yy/mm/dd" texts,
// "00/00/00" for none; ratings are 0 (unknown or below Able) to 9 (Ultimate).
struct PirateRecord {
    QString oceanName; // key: ocean + "-" + name, unique
    QString name;
    QString ocean;
    QString rank = QStringLiteral("Unknown");
    QString crew = QStringLiteral("Unknown");
    QString flag = QStringLiteral("Unknown");
    QString firstJob = QStringLiteral("00/00/00");
    QString lastJob = QStringLiteral("00/00/00");
    int jobTotal = 0;
    int blackLists = 0;
    int planks = 0;
    int desertions = 0;
    QString lastOffence = QStringLiteral("None");
    bool allDuty = false;
    int guns = 0;
    int bNav = 0;
    int sails = 0;
    int rig = 0;
    int carp = 0;
    int bilge = 0;
    int navi = 0;
    int sword = 0;
    int rumble = 0;
    QString lastUpdate = QStringLiteral("00/00/00");
    QString ships;
    QString notes;

    // A record of `name` on `ocean` with every default, keyed accordingly.
    static PirateRecord make(const QString& ocean, const QString& name);

    bool operator==(const PirateRecord&) const = default;
};

// ocean + "-" + name, compared exactly (case matters).
QString pirateKey(const QString& ocean, const QString& name);

// <program folder>/Data/NewTHData.db
QString pirateTablePath(const ProgramFolder& folder);

} // namespace th
