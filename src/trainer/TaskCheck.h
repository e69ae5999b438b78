#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace th::course {

// One check line of a step: a skill rating, an experience level or a crew rank to reach.
struct TaskCheck {
    enum class Kind { Rating, Experience, Rank };
    Kind kind = Kind::Rating;
    QString puzzle; // four-letter puzzle code (rating and experience)
    int level = 0;  // NN of the line (rating and experience)
    QString rank;   // crew rank name (rank)
};

// The sixteen puzzles in the editor's order: code and the name the editor lists.
struct Puzzle {
    QString code;
    QString name;
};
const QList<Puzzle>& puzzles();
// "Able" .. "Ultimate" (level = index + 2).
const QStringList& ratingNames();
// "Novice" .. "Sublime" (level = index + 1).
const QStringList& experienceNames();
// "Cabin Person" .. "Captain" (rank index = index + 1).
const QStringList& rankNames();

// "C-LD(SailSK=05)", "C-LD(BilgXP=03)", "C-LD(CRank=Fleet Officer)".
QString format(const TaskCheck& check);
// Nothing when the line is not a check line.
std::optional<TaskCheck> parse(const QString& line);

// What the checks are tested against: the own standing and experience words ("Sail=Mast") and
// the crew rank of the own pirate record (none when there is no record).
struct PirateStanding {
    QStringList standings;
    QStringList experience;
    std::optional<QString> rank;
};

// Whether every check line passes. An empty standing list fails every rating check; a puzzle
// missing from a non-empty list passes; no own record passes the rank check.
bool passes(const QStringList& checkLines, const PirateStanding& pirate);

} // namespace th::course
