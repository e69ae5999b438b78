#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace th::gamesim {

// A scripted scenario, one step a line: a delay in milliseconds (counted from the previous step),
// a blank, and what happens then. Empty lines and lines starting with "#" are skipped.
//
//   1500 Bob says, "ahoy"     a chat log line, written as it stands
//   500 @board Bob [DECK]     Bob comes aboard (the boarding sentence; DECK defaults to Top deck)
//   500 @leave Bob            Bob leaves the vessel (the departure sentence)
//   0 @ship Cheap Mako        the vessel's name in the "/who" answer
//   0 @client TEXT            a line of the technical log
//   0 @slot 26 100|Ann        the sentence of pattern slot 26, wildcards filled in order
//   0 @crew 5000123 Zegel's Raiders|Salty Dogs
//                             a crew's page: id, name and flag (none when left out)
//   0 @pirate Ann|Officer|5000123|Bob,Zed
//                             a pirate's stats page: rank and crew id (independent without),
//                             the hearties on his page (the signed-in pirate's own)
struct ScenarioStep {
    int delayMs = 0;
    QString text;
};

struct Scenario {
    QList<ScenarioStep> steps;
};

// Fails with "cannot read PATH" or "line N: ..." when the file cannot be used.
Result<Scenario> readScenario(const QString& path);

} // namespace th::gamesim
