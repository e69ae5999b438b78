/*
 * Runs a table of addresses through isOpenableAddress and compares each answer with the expected
 * one. Web and mail addresses are accepted, while a local file has to lie inside the program
 * folder once its path is resolved. Real temporary folders are used, so links and parent steps are
 * followed on an actual disk.
 */
#include "platform/Shell.h"

#include "TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace th;

TEST(Shell, OnlyWebMailAndTheProgramsOwnPagesAreOpened) {
    th::test::TempFolder program;
    program.write("HelpProject/SetUp.html", "<html></html>");
    th::test::TempFolder elsewhere;
    elsewhere.write("evil.html", "<html></html>");
    // The link itself lies inside the program folder and only its target is outside, so a check on
    // the path's text alone would accept it.
    QFile::link(elsewhere.file("evil.html"), program.file("HelpProject/link.html"));

    // The "-other" row shares the program folder's path as a plain text prefix without being
    // inside it, so a bare starts-with test would wrongly pass it.
    const struct {
        QUrl address;
        bool allowed;
    } cases[] = {
        {QUrl("http://emerald.puzzlepirates.com/yoweb/pirate.wm?target=Bob"), true},
        {QUrl("https://example.org/wiki/Special:Search?search=sloop"), true},
        {QUrl("mailto:someone@example.org"), true},
        {QUrl::fromLocalFile(program.file("HelpProject/SetUp.html")), true},
        {QUrl::fromLocalFile(program.file("HelpProject/../../etc/passwd")), false},
        {QUrl::fromLocalFile(program.file("HelpProject/link.html")), false},
        {QUrl::fromLocalFile(elsewhere.file("evil.html")), false},
        {QUrl::fromLocalFile(program.path() + "-other/x.html"), false},
        {QUrl("file:///etc/passwd"), false},
        {QUrl("javascript:alert(1)"), false},
        {QUrl("ftp://example.org/file"), false},
        {QUrl("smb://server/share"), false},
        {QUrl("http://"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toString().toStdString());
        EXPECT_EQ(isOpenableAddress(c.address, program.path()), c.allowed);
    }
}
