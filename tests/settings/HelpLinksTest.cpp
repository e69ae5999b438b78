/*
 * Checks where a link in the help pages leads, how the list of pages is built, and whether the
 * shipped pages hold together. The first two tests make a small program folder of their own, so
 * the expected addresses and titles are known exactly. The last one reads the real help folder
 * named at build time and fails when a page refers to a file that is not there.
 */
#include "settings/HelpLinks.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace th;

TEST(HelpLinks, EachLinkLeadsToAPageTheDesktopOrNowhere) {
    test::TempFolder program;
    program.write("HelpProject/BeforeStart.html", "<title>Before</title>");
    program.write("HelpProject/Options.html", "<title>Options</title>");
    program.write("Images/Logo.png", "png");
    const QString help = program.file("HelpProject");
    // Relative links are resolved against this page, so "Options.html" means the file beside it
    // and "../Images" the folder next to HelpProject.
    const QUrl current = QUrl::fromLocalFile(help + "/BeforeStart.html");
    const auto local = [](const QString& path) { return QUrl::fromLocalFile(path); };

    using K = HelpLink::Kind;
    // A page need not exist to count as one: Missing.html is still a Page. Old absolute links lose
    // "C:\" and the 13 characters after it ("Program Files" and "TALLYHAND-1.0" both have 13), and
    // the rest is taken from the program folder. A path that climbs out of that folder is refused,
    // with an empty address. The "#jobs" address is joined as text because fromLocalFile would
    // take "#" as part of the file name.
    const std::vector<std::tuple<QString, K, QUrl>> cases{
        {"Options.html", K::Page, local(help + "/Options.html")},
        {"Options.html#jobs", K::Page, QUrl(local(help + "/Options.html").toString() + "#jobs")},
        {"Missing.html", K::Page, local(help + "/Missing.html")},
        {"#top", K::Anchor, QUrl("#top")},
        // Written for the old home: "C:\" and 13 characters, whatever they are, in any case.
        {"C:\\Program Files\\HelpProject\\Options.html", K::Page, local(help + "/Options.html")},
        {"c:\\TALLYHAND-1.0\\HelpProject\\Options.html", K::Page, local(help + "/Options.html")},
        {"C:\\Program Files\\..\\..\\etc\\passwd.html", K::Refused, QUrl()},
        {"https://example.org/a?b=c", K::External, QUrl("https://example.org/a?b=c")},
        {"mailto:crew@example.org", K::External, QUrl("mailto:crew@example.org")},
        {"../Images/Logo.png", K::External, local(program.file("Images/Logo.png"))},
        {"javascript:alert(1)", K::Refused, QUrl()},
        {"JavaScript:alert(1)", K::Refused, QUrl()},
        {"file:///etc/passwd", K::Refused, QUrl()},
        {"../../outside.html", K::Refused, QUrl()},
        {"ftp://example.org/x", K::Refused, QUrl()},
        {"data:text/html,<b>x</b>", K::Refused, QUrl()},
    };
    for (const auto& [href, kind, address] : cases) {
        const HelpLink link = followHelpLink(QUrl(href), current, program.path());
        EXPECT_EQ(link.kind, kind) << href.toStdString();
        EXPECT_EQ(link.address, address) << href.toStdString();
    }
}

TEST(HelpLinks, ThePageListPutsTheContentsFirstThenTitles) {
    test::TempFolder program;
    // The title is found whatever the case of its tag, and the spaces around it are cut. The file
    // names run against the order of the titles, so sorting by file name would put Alpha.html
    // before Zeta.html and fail.
    program.write("HelpProject/Zeta.html", "<html><head><TITLE> Booty manager </TITLE>");
    program.write("HelpProject/index.html", "<title>Contents</title>");
    // A page without a title is listed under its file name, and that name is also what it is
    // sorted by.
    program.write("HelpProject/Untitled.html", "<p>no title</p>");
    program.write("HelpProject/Alpha.html", "<title>The main window</title>");
    program.write("HelpProject/notes.txt", "not a page");
    const QString help = program.file("HelpProject");
    EXPECT_EQ(helpPages(program.path()),
              QList<HelpPageEntry>({{"Contents", help + "/index.html"},
                                    {"Booty manager", help + "/Zeta.html"},
                                    {"The main window", help + "/Alpha.html"},
                                    {"Untitled.html", help + "/Untitled.html"}}));
}

// Every page shipped links only to pages, anchors' pages and pictures that are shipped, and every
// side window's F1 page is there.
TEST(HelpLinks, TheShippedPagesLeadOnlyToShippedPagesAndPictures) {
    const QDir help(QStringLiteral(TALLYHAND_SHARE_DIR "/HelpProject"));
    const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    const QStringList pages = help.entryList({"*.html"}, QDir::Files);
    // Guards the loop below: with a wrong folder the list would be empty and the test would pass
    // without checking a link.
    ASSERT_GE(pages.size(), 12);
    for (const QString& page : pages) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        // Latin-1 maps each byte to one character, so decoding cannot fail whatever the page's
        // encoding.
        const QString text = QString::fromLatin1(file.readAll());
        for (auto it = reference.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            if (target.contains(QLatin1Char(':')) || target.startsWith(QLatin1Char('#'))) {
                continue; // the web, mail, or this page
            }
            // The part after "#" is cut before the file is looked up: "Options.html#jobs" is
            // checked as "Options.html". The path is resolved from the help folder, so
            // "../Images/..." works as well.
            EXPECT_TRUE(QFileInfo::exists(help.filePath(target.section(QLatin1Char('#'), 0, 0))))
                << page.toStdString() << " -> " << target.toStdString();
        }
    }
    for (const char* page :
         {"BootyManager.html", "PirateDetails.html", "CrewWindow.html", "HeartyAssist.html",
          "ChatLog.html", "Trainer.html", "BattleTools.html", "Options.html", "VoyageReport.html",
          "index.html"}) {
        EXPECT_TRUE(pages.contains(page)) << page;
    }
}
