/*
 * Runs checkStartupFiles() on temporary folders holding damaged or shipped copies of Config.txt
 * and the pattern files. Damaged sets must be refused with a message naming file and problem, and
 * without files appearing or vanishing; the shipped set must pass. Several damaged copies are cut
 * from the shipped files at run time, so the table depends on texts such as "SHIP DECKS" and the
 * numbered pattern lines being found in them.
 */
#include "loader/StartupFiles.h"

#include "TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace th;

namespace {

QByteArray shipped(const QString& relative) {
    QFile file(QStringLiteral(TALLYHAND_SHARE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sorted because the iterator promises no order. Only paths are listed, so a changed content or an
// empty folder goes unnoticed.
QStringList filesIn(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    files.sort();
    return files;
}

} // namespace

TEST(StartupFiles, EachDamagedFileIsNamedWithWhatIsWrong) {
    const QByteArray config = shipped("Config.txt");
    const QByteArray english = shipped("Languages/English.txt");
    // Without this check an unreadable file would turn the cut copies below into empty ones, and
    // their rows would test something else.
    ASSERT_FALSE(config.isEmpty());
    ASSERT_FALSE(english.isEmpty());
    // Emerald is served in Spanish when Languages/Spanish.txt exists.
    QByteArray spanishConfig = config;
    spanishConfig.replace("Emerald=English", "Emerald=Spanish");
    // replace() does nothing when the text is absent, which would leave the Spanish row testing
    // the English setup.
    ASSERT_NE(spanishConfig, config);

    const struct {
        const char* what;
        // Nullopt means the file is not written at all, while an empty array writes a file of no
        // bytes. The garbage row passes its length, 9, because the bytes would otherwise end at
        // the first zero.
        std::optional<QByteArray> config;
        std::optional<QByteArray> english;
        std::optional<QByteArray> spanish;
        const char* file;    // named in the message
        const char* problem; // in the message
    } cases[] = {
        {"no Config.txt", std::nullopt, english, std::nullopt, "/Config.txt", "does not exist"},
        {"empty Config.txt", QByteArray(), english, std::nullopt, "/Config.txt", "names no ocean"},
        {"garbage Config.txt", QByteArray("\x01\xff\r\n==\r\n\0\0", 9), english, std::nullopt,
         "/Config.txt", "names no ocean"},
        {"no pattern file", config, std::nullopt, std::nullopt, "/Languages/English.txt",
         "is missing"},
        {"empty pattern file", config, QByteArray(), std::nullopt, "/Languages/English.txt",
         "is empty"},
        {"pattern file without marker", config, QByteArray("Patterns\r\nTitle\r\n001 x\r\n"),
         std::nullopt, "/Languages/English.txt", "has no line \"******Puzzle Pirates******\""},
        {"pattern file with nothing after the marker", config,
         QByteArray("Patterns\r\nTitle\r\n******Puzzle Pirates******\r\n\r\n001 x\r\n"),
         std::nullopt, "/Languages/English.txt", "holds no pattern"},
        {"a native language's pattern file", spanishConfig, english, QByteArray("x\r\ny\r\n"),
         "/Languages/Spanish.txt", "has no line"},
        // Copies cut short, at a line's end or in its middle, and lines out of order.
        {"half of Config.txt", config.left(config.indexOf("SHIP DECKS") + 40), english,
         std::nullopt, "/Config.txt", "SHIP DECKS section is missing or has no end line"},
        {"Config.txt without its last line break", config.chopped(2), english, std::nullopt,
         "/Config.txt", "its last line is not finished"},
        {"half of the pattern file", config, english.left(english.indexOf("\n123 ") + 1),
         std::nullopt, "/Languages/English.txt", "is cut short: it ends at pattern 122 of the 249"},
        {"pattern file cut in its last line", config, english.chopped(10), std::nullopt,
         "/Languages/English.txt", "is cut short"},
        {"pattern file with a line missing", config,
         QByteArray(english).remove(english.indexOf("\n050 ") + 1,
                                    english.indexOf("\n051 ") - english.indexOf("\n050 ")),
         std::nullopt, "/Languages/English.txt", "should hold pattern 50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each row, so no file carries over to the next.
        test::TempFolder dir;
        if (c.config) {
            dir.write("Config.txt", *c.config);
        }
        if (c.english) {
            dir.write("Languages/English.txt", *c.english);
        }
        if (c.spanish) {
            dir.write("Languages/Spanish.txt", *c.spanish);
        }
        QDir().mkpath(dir.file("Users"));
        const QStringList before = filesIn(dir.path());

        const Result<> checked = checkStartupFiles(ProgramFolder(dir.path()));
        // Ends the whole test, not just this row, since a passed check has no reason to examine.
        ASSERT_FALSE(checked);
        const QString& problem = checked.reason();
        // Expects the full path, which is why the file names in the table begin with a slash.
        EXPECT_TRUE(problem.contains(dir.path() + QLatin1String(c.file))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << problem.toStdString();
        EXPECT_EQ(filesIn(dir.path()), before);
    }
}

TEST(StartupFiles, TheShippedFilesPass) {
    test::TempFolder dir;
    dir.write("Config.txt", shipped("Config.txt"));
    dir.write("Languages/English.txt", shipped("Languages/English.txt"));
    const Result<> checked = checkStartupFiles(ProgramFolder(dir.path()));
    // The reason is only asked for when the expectation fails, as the streamed part is not
    // evaluated otherwise.
    EXPECT_TRUE(checked) << checked.reason().toStdString();
}
