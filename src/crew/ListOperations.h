#pragma once

#include "core/PirateLists.h"

#include <QString>

#include <optional>

namespace th {

class PirateTable;
class Prompter;
struct Context;

// The two list boxes of the main window: the main box and the one above it (shown in the
// Blacklist and Crews views).
enum class ListBox { Main, Upper };

// The items of the list boxes' context menu.
enum class MenuItem {
    Remove,
    Plank,
    PayCut,
    BlackList,
    PermBlackList,
    GoldList,
    LoadStats,
    Who,
    Tell,
    Edit
};

// What the main window's context menu and entry boxes do to the lists, in the current
// ListView. Each operation posts its THLog line and rewrites the files of the lists it changed.
// An entry taken from a list box that is empty or a header line ("<...") makes an operation do
// nothing.
class ListOperations {
public:
    ListOperations(Context& ctx, PirateTable& table, Prompter& prompter);

    // The menu's captions ("Remove", "Perm. Black List", "/who" ...); nothing for other texts.
    static std::optional<MenuItem> menuItem(const QString& caption);
    // Whether the item is enabled when the menu opens over `box` in `view`.
    static bool enabled(MenuItem item, ListView view, ListBox box);
    // The list `box` shows in the current view; nothing when the box is hidden there.
    static QStringList* shownList(PirateLists& lists, ListBox box);

    void remove(ListBox box, const QString& entry);
    void plank(const QString& entry);
    void payCut(const QString& entry);
    void blackList(const QString& entry);
    void permBlackList(ListBox box, const QString& entry);
    void goldList(const QString& entry);

    // The main entry box. False when the text stays in the box (empty or an illegal name, which
    // shows the "Close" notice); true when the box is cleared.
    bool addByName(const QString& text);
    // The upper entry box (Blacklist and Crews views), with the same answer.
    bool addAbove(const QString& text);

    // A typed pirate name, first letter upper case and the rest lower case; nothing (and the
    // notice shown) when it holds anything but the letters A-Z and a-z.
    std::optional<QString> checkTypedName(const QString& text);

private:
    void post(const QString& text);
    void rebuildIcons();
    void takeOffGoldAndBlackLists(const QString& name);
    // Finds or creates the record of a pirate added by hand with LastOffence today, counting a
    // black listing when asked; gives the record's BlackLists.
    int touchRecord(const QString& name, bool blackListing);

    Context& ctx_;
    PirateTable& table_;
    Prompter& prompter_;
};

} // namespace th
