#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace th {

// Where a link clicked in the help window leads.
struct HelpLink {
    enum class Kind {
        Page,     // a help page of the program folder, shown in the help window
        Anchor,   // a place on the page shown
        External, // handed to the desktop (web and mail addresses, other program files)
        Refused,  // anything else: scripts, files outside the program folder, unknown schemes
    };
    Kind kind = Kind::Refused;
    // Page: the page's file address (with its fragment); Anchor: the link; External: the address.
    QUrl address;
};

// A help page of the program folder by file name, e.g. "Options.html".
QString helpPage(const QString& programFolder, const QString& name);

// A page of the help window's page list.
struct HelpPageEntry {
    QString title; // the page's <title>, else its file name
    QString path;
    bool operator==(const HelpPageEntry&) const = default;
};

// Every page of the program folder's HelpProject: the contents page "index.html" first, then the
// others by title.
QList<HelpPageEntry> helpPages(const QString& programFolder);

// Decides a clicked link. Relative links are taken from `currentPage`. A link written for the
// help pages' old home, "C:\" and a 13-character folder followed by the page's path inside the
// program folder, leads to that page of this program folder whatever the folder is called here.
HelpLink followHelpLink(const QUrl& link, const QUrl& currentPage, const QString& programFolder);

} // namespace th
