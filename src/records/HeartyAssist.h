#pragma once

#include "core/Refusal.h"
#include "records/HeartyNotes.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

namespace th {

class PirateTable;
struct Context;

// The hearty assist window's choices, kept for the run: the sort column (1 by name, 3-11 by the
// rating in that column of the hearty table) and whether only the hearties online are listed.
struct HeartyChoices {
    int sortColumn = 1;
    bool onlineOnly = false;
};

// What the hearty assist window lists, without the widgets: the hearties sorted by name or by a
// rating (best first), only those online when asked, each with its nine ratings, its online mark
// and its note; and the window's commands on one hearty.
class HeartyAssist : public QObject {
    Q_OBJECT

public:
    struct Row {
        QString name;
        QString note;
        // BNav, Guns, Navi, Sails, Rig, Carp, Bilge, Sword, Rumble; -1 when not a number.
        std::array<int, 9> ratings{};
        // "+" online, "-" offline; empty without a row in the hearty table.
        QString online;
    };

    HeartyAssist(Context& ctx, PirateTable& table, HeartyChoices& choices, HeartyNotes& notes);

    const HeartyChoices& choices() const { return choices_; }
    void setSortColumn(int column);
    void setOnlineOnly(bool on);

    // Gives every hearty its sort key, sorts the hearty list and lists the hearties to show.
    // A shown hearty's empty note line is deleted.
    QList<Row> fill();

    // The online marker clicked: "+" becomes "-", anything else "+".
    void flipOnline(const QString& name);
    void setNote(const QString& name, const QString& text);
    // "Remove (TH Only)": every hearty list entry of the name; the game's list is not touched.
    void remove(const QString& name);
    // "/tell name text" and "/who name" onto the chat queue; an empty text says nothing.
    bool tell(const QString& name, const QString& text);
    void who(const QString& name);
    // "Load Stats": queued, already waiting, or refused with the notice to show.
    Result<void, Refusal> loadStats(const QString& name);
    // "Edit": the pirate (up to the first blank, editedPirate) to show in the pirate details
    // window, empty when no name is chosen; refused with the notice when the pirate table does not
    // know him.
    Result<QString, Refusal> edit(const QString& name);
    static QString editedPirate(const QString& name);

signals:
    // What fill() lists may have changed: the sort, the online filter, a mark or an entry.
    void listChanged();

private:
    void giveSortKeys();

    Context& ctx_;
    PirateTable& table_;
    HeartyChoices& choices_;
    HeartyNotes& notes_;
};

} // namespace th
