#pragma once

#include "core/Refusal.h"
#include "database/PirateRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace th {

class PirateTable;
class ShownPirate;
struct Context;

// The crews and flags typed in the pirate details window, side by side: flag i is the flag last
// seen with crew i. Kept for one sign-in.
struct CrewFlagPicks {
    QStringList crews;
    QStringList flags;
};

// What the pirate details window does with the pirate it shows, without the widgets: the rank
// and rating pickers, the offence counts (the part of BlackLists that planks and desertions do
// not explain is the "unknown" count), the crew and flag pick lists, Find Pirate and New Pirate.
// It keeps its pirate by ocean and name and reads his record afresh whenever it shows or changes
// it, so what others store meanwhile is kept. Every change is stored into his record at once.
// It takes the pirate of every request on the ShownPirate it is given, and asks there itself when
// the user finds or makes a pirate, so the crew window's member panel follows too.
class PirateDetails final : public QObject {
    Q_OBJECT

public:
    static const QStringList& ranks();
    // "BNav :" ... "Rmble :", in the order of puzzles().
    static const QStringList& ratingLabels();

    // What a record shows beside its bound fields.
    struct Shown {
        int rank = -1; // index in ranks(); -1 shows nothing
        QString crew;
        QString flag;
        int unknownOffences = 0;
    };

    PirateDetails(Context& ctx, PirateTable& table, CrewFlagPicks& picks, ShownPirate& shown);

    // The pirate of `ocean` and `name` is shown from now on, here and in the crew window's member
    // panel, when he has a record; false (and the pirate shown kept) when he has none.
    bool showPirate(const QString& ocean, const QString& name);
    // The record of the pirate shown as the table holds it now; nothing before the first pirate
    // or once his record is gone.
    std::optional<PirateRecord> record() const;
    // Shows the pirate's record: a BlackLists count below planks + desertions is raised to it.
    // A rank outside the list shows "Unknown", or nothing when the window has just opened.
    std::optional<Shown> show(bool justOpened = false);
    int unknownOffences() const { return unknown_; }
    // True while the pirate's record holds the values last shown: the table announced a change
    // of other records only, and nothing needs drawing again.
    bool showsLatest() const;

    void setRank(int index);
    void setRating(int picker, int rating);
    // Leaving "Job Total :": its digits are stored (an empty box is 0); the text it keeps.
    QString setJobTotal(const QString& text);
    void setLastOffence(const QString& text);
    void setShips(const QString& text);
    void setNotes(const QString& text);
    // Leaving an offence field: the field's text as it stays, BlackLists = planks + desertions
    // + unknown stored. An empty count is 0; the unknown count keeps only its digits.
    QString setPlanks(const QString& text);
    QString setDesertions(const QString& text);
    QString setUnknown(const QString& text);

    // Leaving the crew or flag box (with the other box's text): the text the box keeps.
    QString leaveCrew(const QString& crew, const QString& flag);
    QString leaveFlag(const QString& flag, const QString& crew);
    // The flag last seen with a crew of the pick list; nothing for any other crew.
    std::optional<QString> flagOf(const QString& crew) const;
    // The boxes' items: the pick list and "Unknown", sorted, without repeats.
    QStringList crewItems() const;
    QStringList flagItems() const;

    // Find Pirate and New Pirate: `name` is rewritten as a typed name; refused with the message
    // to show, else the pirate found or made is shown from now on (nothing happens for an empty
    // name, nor when the new record could not be stored: the table reports that).
    Result<void, Refusal> findPirate(QString& name, const QString& ocean);
    Result<void, Refusal> newPirate(QString& name, const QString& ocean);

signals:
    // Another pirate is shown, or the same one is to be drawn afresh.
    void pirateChanged();

private:
    // The pirate of `ocean` and `name` is shown from now on, his record as soon as he has one
    // (the user's own pirate at the sign-in).
    void setPirate(const QString& ocean, const QString& name);
    // Edits the pirate's record and stores it; false when there is none.
    bool change(const std::function<void(PirateRecord&)>& edit);
    QString setCount(int PirateRecord::*count, const QString& text);
    void placeInRoster(const PirateRecord& record);

    Context& ctx_;
    PirateTable& table_;
    CrewFlagPicks& picks_;
    ShownPirate& shownPirate_;
    // The pirate shown.
    QString ocean_;
    QString name_;
    int unknown_ = 0;
    std::optional<PirateRecord> shown_;
};

} // namespace th
