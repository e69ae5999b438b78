/*
 * Follows a course from an author's document through compiling and packing to installing and
 * removing it. Two temporary program folders stand for the author's and the user's machines, and
 * the shared document is edited by tests to make new versions or faulty input. Normal packages
 * come from compileCourse; package() builds others entry by entry, so that contents the compiler
 * would not produce can reach the installer. The failure tests compare files before and after,
 * because a refused or broken install must leave the folder as it was.
 */
#include "trainer/CourseCompiler.h"
#include "trainer/CourseDocument.h"
#include "trainer/CourseInstaller.h"
#include "trainer/CourseList.h"
#include "trainer/PackageInstall.h"
#include "trainer/ZipArchive.h"

#include "TempFolder.h"

#include "core/TextFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace th::course {
namespace {

// Every file below `root`, relative to it, sorted.
QStringList allFiles(const QString& root) {
    QStringList out;
    // Hidden and system files are included so that a leftover temporary file cannot go unnoticed.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        out << QDir(root).relativeFilePath(it.next());
    }
    // QDirIterator promises no order, so the list is sorted before it is compared.
    out.sort();
    return out;
}

// An author's program folder with a two-step course whose first step shows a picture and plays
// a sound from the author's own folders, and an empty program folder to install it into.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        author.write("pics/Deck.bmp", "BM-deck");
        author.write("sounds/Bell.wav", "RIFF-bell");
        // The ten header lines must keep this order, since tests address them by index, and the
        // "2" must match the number of step templates appended.
        document = QStringList{"Ropes",
                               "Sailing Basics",
                               "Ann of Emerald",
                               "2",
                               "Default",
                               "Learn to sail.",
                               "",
                               "",
                               "",
                               ""}
                   << stepTemplate(1) << stepTemplate(2) << "<<END-ALL>>";
        setMedia("<<PICTURE1>>", author.file("pics/Deck.bmp"));
        setMedia("<<SOUND>>", author.file("sounds/Bell.wav"));
    }

    void setMedia(const QString& tag, const QString& path) {
        // Searching from FirstStepLine skips the header, and the first match lies in step 1. The
        // path is inserted, not replaced, so a second call with the same tag would add another
        // line.
        document.insert(document.indexOf(tag, FirstStepLine) + 1, path);
    }

    // Compiles the current document into the author's Packages folder. Without a log the progress
    // lines are simply dropped.
    CompileResult compile(QStringList* log = nullptr) {
        return compileCourse(TrainerFolders(author.path()), document, [log](const QString& l) {
            if (log) {
                *log << l;
            }
        });
    }

    // A package holding exactly these entries (name, bytes).
    QString package(const QList<std::pair<QString, QByteArray>>& entries,
                    const QString& name = "Ropes.zip") {
        // Calls using the same name write to the same path, so a package has to be installed
        // before the next one is built.
        const QString path = author.file("made/" + name);
        QDir().mkpath(author.file("made/files"));
        ZipWriter zip;
        EXPECT_TRUE(zip.open(path));
        int n = 0;
        for (const auto& [entry, bytes] : entries) {
            // The bytes go to numbered files on disk and get their entry name only inside the
            // archive. Names such as "../../evil.sh" could not be used as file names here without
            // leaving the folder.
            const QString file = author.file(QStringLiteral("made/files/%1").arg(n++));
            EXPECT_TRUE(textfile::writeBytes(file, bytes));
            EXPECT_TRUE(zip.add(file, entry)) << entry.toStdString();
        }
        EXPECT_TRUE(zip.commit());
        return path;
    }

    QByteArray compiledCourse(const QString& title = "Sailing Basics") const {
        QStringList doc = compiled(document);
        // The title is replaced after compiled() has run, so titles that the installer must refuse
        // still get into the package.
        doc[TitleLine] = title;
        QByteArray bytes;
        for (const QString& l : doc) {
            bytes += l.toLatin1() + "\r\n";
        }
        return bytes;
    }

    // Every file below the target's PirateTrainer folder, relative to it.
    QStringList installedFiles() const {
        QStringList out;
        const QDir root(target.file("PirateTrainer"));
        // Lists a single level: the names of files and folders directly inside PirateTrainer,
        // hidden ones too, in name order. A staging or backup folder left by an install would show
        // up here.
        for (const QFileInfo& f : QDir(root).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden |
                                                           QDir::NoDotAndDotDot)) {
            out << f.fileName();
        }
        return out;
    }

    test::TempFolder author;
    test::TempFolder target;
    QStringList document;
};

TEST_F(PackageTest, ACompiledPackageInstallsOnAnotherProgramFolder) {
    QStringList log;
    const CompileResult made = compile(&log);
    ASSERT_TRUE(made) << made.reason().toStdString();
    EXPECT_EQ(*made, author.file("PirateTrainer/Packages/Ropes.zip"));
    const QString courseFile = author.file("PirateTrainer/SavedFiles/Ropes.tht");
    // The log shows the order of work: the course file is written to SavedFiles, packed together
    // with the media, then deleted again, so only the zip remains.
    EXPECT_EQ(log,
              (QStringList{"Compiling Ropes...", "Configuring Course File...",
                           "Saving course file: " + courseFile, "Creating Course Package: " + *made,
                           "Adding Course File: Ropes.tht",
                           "Adding File: " + author.file("pics/Deck.bmp"),
                           "Adding File: " + author.file("sounds/Bell.wav"),
                           "Delete from Disk: " + courseFile, "Successful Completion!", "",
                           "Ropes.zip has been successfuly compiled and saved to " + *made}));
    EXPECT_FALSE(QFile::exists(courseFile));

    // The target already lists one course, which shows that the new one is added before the end
    // mark and the old entry is kept.
    target.write("PirateTrainer/Courses.txt", "<<1>>Gunnery\r\n<<2>>Bob\r\n<<3>>2\r\n"
                                              "<<4>>Boom.\r\n<<END-FILE>>\r\n");
    const InstallResult installed = installPackage(TrainerFolders(target.path()), *made);
    ASSERT_TRUE(installed) << installed.reason().toStdString();
    EXPECT_EQ(*installed, "Sailing Basics");
    EXPECT_EQ(target.read("PirateTrainer/Sailing-Basics/Media/Deck.bmp"), "BM-deck");
    EXPECT_EQ(target.read("PirateTrainer/Sailing-Basics/Media/Bell.wav"), "RIFF-bell");
    // The course file belongs in the course folder itself; only pictures and sounds go to Media.
    EXPECT_FALSE(target.exists("PirateTrainer/Sailing-Basics/Media/Ropes.tht"));
    const auto course = read(target.file("PirateTrainer/Sailing-Basics/Ropes.tht"));
    ASSERT_TRUE(course);
    EXPECT_TRUE(course->contains("Deck.bmp"));
    EXPECT_EQ(target.read("PirateTrainer/Courses.txt"),
              "<<1>>Gunnery\r\n<<2>>Bob\r\n<<3>>2\r\n<<4>>Boom.\r\n"
              "<<1>>Sailing Basics\r\n<<2>>Ann of Emerald\r\n<<3>>2\r\n<<4>>Learn to sail.\r\n"
              "<<END-FILE>>\r\n");
    // Nothing but the course folder and the list is left behind.
    EXPECT_EQ(installedFiles(), (QStringList{"Courses.txt", "Sailing-Basics"}));
}

// The install runs on a thread of its own: the caller goes on at once, and the progress and the
// result arrive through its event loop, the progress rising to 100 before the result.
TEST_F(PackageTest, AnInstallRunsOffTheCallersThreadAndReportsItsProgress) {
    // A picture's bytes, which pack little.
    QByteArray picture(300000, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run. 300000 bytes are exactly 75000 quint32
    // values, so no byte of the uninitialized array is left unset.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(picture.data()),
                                  picture.size() / qsizetype(sizeof(quint32)));
    author.write("pics/Deck.bmp", picture);
    ASSERT_TRUE(compile());
    QList<int> percents;
    std::optional<InstallResult> result;
    // Declared after percents and result, so it is destroyed before them; its callbacks hold
    // references to both.
    PackageInstall install(
        TrainerFolders(target.path()), author.file("PirateTrainer/Packages/Ropes.zip"), {},
        [&percents](int percent) { percents << percent; },
        [&result](const InstallResult& r) { result = r; });
    EXPECT_TRUE(install.running());
    // No result can have arrived yet, because it is delivered through this thread's event loop,
    // which has not run since the install started.
    EXPECT_FALSE(result);
    QDeadlineTimer deadline(10000);
    // Events have to be processed here or the callbacks would never run. The deadline of ten
    // seconds turns a hanging install into a failed test, and 50 ms caps a single pass.
    while (!result && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_TRUE(result);
    EXPECT_FALSE(install.running());
    EXPECT_TRUE(*result) << result->reason().toStdString();
    ASSERT_FALSE(percents.isEmpty());
    // is_sorted accepts equal neighbours, so a percentage may be reported twice but must not fall.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.last(), 100);
    EXPECT_EQ(target.read("PirateTrainer/Sailing-Basics/Media/Deck.bmp").size(), 300000);
}

TEST_F(PackageTest, ReinstallingReplacesTheCourseAndItsListEntryInPlace) {
    ASSERT_TRUE(compile());
    const TrainerFolders folders(target.path());
    ASSERT_TRUE(installPackage(folders, author.file("PirateTrainer/Packages/Ropes.zip")));
    // A file that is in neither package. It must be gone after the second install, which shows
    // that the course folder is replaced as a whole and not merged with the new files.
    target.write("PirateTrainer/Sailing-Basics/Media/Old.bmp", "stale");
    document[DescriptionLine] = "Learn to sail better.";
    ASSERT_TRUE(compile());
    ASSERT_TRUE(installPackage(folders, author.file("PirateTrainer/Packages/Ropes.zip")));

    const QList<CourseEntry> listed = loadCourses(folders.coursesFile());
    // The title is unchanged, so the entry is updated and no second one is added.
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].description, "Learn to sail better.");
    EXPECT_FALSE(target.exists("PirateTrainer/Sailing-Basics/Media/Old.bmp"));
    EXPECT_TRUE(target.exists("PirateTrainer/Sailing-Basics/Media/Deck.bmp"));
}

TEST_F(PackageTest, AMissingMediaFileStopsTheCompileAndLeavesNoPackage) {
    // This first compile leaves a valid package behind. The failing one has to remove it, or an
    // outdated zip would pass for the result.
    ASSERT_TRUE(compile());
    QFile::remove(author.file("sounds/Bell.wav"));
    QStringList log;
    const CompileResult made = compile(&log);
    const QString error = "ERROR : Could not find file \"" + author.file("sounds/Bell.wav") + "\".";
    EXPECT_FALSE(made);
    EXPECT_EQ(made.reason(), error);
    // The closing log line and the returned reason carry the same text.
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"Terminated Before Completion!", "", error}));
    EXPECT_FALSE(author.exists("PirateTrainer/Packages/Ropes.zip"));
    EXPECT_FALSE(author.exists("PirateTrainer/SavedFiles/Ropes.tht"));
}

// A package holds its files without folders: two pictures of one name from two folders would
// leave one of them out, so the compile stops; one file named twice is packed once.
TEST_F(PackageTest, TwoMediaFilesOfOneNameStopTheCompile) {
    author.write("old/Deck.bmp", "BM-old-deck");
    // The same file now fills two picture slots, yet the package has three entries: the course
    // file, Deck.bmp and Bell.wav.
    setMedia("<<PICTURE3>>", author.file("pics/Deck.bmp"));
    ASSERT_TRUE(compile());
    ZipReader packed;
    ASSERT_TRUE(packed.open(author.file("PirateTrainer/Packages/Ropes.zip")));
    EXPECT_EQ(packed.entries().size(), 3);

    // The name is the same but the folder is not, so this is a different picture and the compile
    // has to stop. The package made just above goes with it.
    setMedia("<<PICTURE2>>", author.file("old/Deck.bmp"));
    const CompileResult made = compile();
    EXPECT_FALSE(made);
    EXPECT_EQ(made.reason(), "ERROR : \"" + author.file("pics/Deck.bmp") + "\" and \"" +
                                 author.file("old/Deck.bmp") +
                                 "\" have the same file name, and a package holds one file of each "
                                 "name. Rename one of them.");
    EXPECT_FALSE(author.exists("PirateTrainer/Packages/Ropes.zip"));
}

// "Sea Dogs" and "Sea-Dogs" would share the folder Sea-Dogs: the second is refused and the first
// stays installed as it was.
TEST_F(PackageTest, ACourseTakingAnotherCoursesFolderIsRefused) {
    // Spaces turn into dashes in folder names, so this is the folder of "Sea Dogs" as well as the
    // one "Sea-Dogs" would get.
    target.write("PirateTrainer/Sea-Dogs/Dogs.tht", "the first course");
    const QByteArray listed = "<<1>>Sea Dogs\r\n<<2>>Bob\r\n<<3>>2\r\n<<4>>Woof.\r\n"
                              "<<END-FILE>>\r\n";
    target.write("PirateTrainer/Courses.txt", listed);
    const InstallResult installed = installPackage(
        TrainerFolders(target.path()),
        package({{"Ropes.tht", compiledCourse("Sea-Dogs")}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}}));
    EXPECT_FALSE(installed);
    EXPECT_EQ(installed.reason(), "The course \"Sea-Dogs\" would take the folder of the installed "
                                  "course \"Sea Dogs\". Remove that course first, or rename this "
                                  "one.");
    EXPECT_EQ(target.read("PirateTrainer/Sea-Dogs/Dogs.tht"), "the first course");
    EXPECT_EQ(target.read("PirateTrainer/Courses.txt"), listed);
}

// With fifty courses installed a new one is refused (it would never be listed); a course already
// installed may still be installed again.
TEST_F(PackageTest, AFiftyFirstCourseIsRefused) {
    QList<CourseEntry> fifty;
    // 49 filler courses plus Sailing Basics make exactly 50. They exist only as list entries,
    // without folders, so it is the list that is counted.
    for (int i = 1; i <= maxCourses - 1; ++i) {
        fifty << CourseEntry{QStringLiteral("Course %1").arg(i), "Bob", "1", "One."};
    }
    fifty << CourseEntry{"Sailing Basics", "Ann of Emerald", "2", "Learn to sail."};
    const TrainerFolders folders(target.path());
    QDir().mkpath(folders.root());
    ASSERT_TRUE(textfile::writeLines(folders.coursesFile(), courseLines(fifty)));
    const auto entries = [this](const QString& title) {
        return QList<std::pair<QString, QByteArray>>{
            {"Ropes.tht", compiledCourse(title)}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}};
    };
    // Reinstalling replaces an entry, so the count stays at 50; Gunnery would be the 51st.
    EXPECT_TRUE(installPackage(folders, package(entries("Sailing Basics"))));
    const InstallResult refused = installPackage(folders, package(entries("Gunnery")));
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason(), "The trainer holds at most 50 courses. Remove a course before "
                                "installing \"Gunnery\".");
    EXPECT_EQ(loadCourses(folders.coursesFile()).size(), maxCourses);
    EXPECT_FALSE(target.exists("PirateTrainer/Gunnery"));
}

TEST_F(PackageTest, AbortingBetweenFilesLeavesNoPackage) {
    // The last argument is asked whether to stop. Answering true from the start ends the compile
    // with the abort message and no zip.
    const CompileResult made = compileCourse(
        TrainerFolders(author.path()), document, [](const QString&) {}, [] { return true; });
    EXPECT_FALSE(made);
    EXPECT_EQ(made.reason(), "Proccess Aborted by User.");
    EXPECT_FALSE(QFile::exists(author.file("PirateTrainer/Packages/Ropes.zip")));
}

TEST_F(PackageTest, IncompleteMainInfoIsNotCompiled) {
    // A lone space counts as blank, so the author is treated as missing.
    document[AuthorLine] = " ";
    EXPECT_FALSE(compile());
    EXPECT_FALSE(author.exists("PirateTrainer/Packages/Ropes.zip"));
}

TEST_F(PackageTest, UnsafePackagesAreRefusedWithNothingWritten) {
    const QByteArray course = compiledCourse();
    struct Case {
        const char* what;
        QList<std::pair<QString, QByteArray>> entries;
        // Judging by the cases below, the fields are the largest size of one entry, the free space
        // and the largest total; {} keeps the defaults.
        InstallLimits limits;
    };
    // Apart from "not a course", a case changes one thing in an otherwise complete package, so the
    // refusal can be put down to that change. The limit cases work the same way: a 5000 byte
    // picture breaks the entry limit of 4096, while the other two raise that limit to 1 GiB and
    // let the total of 4000 or the free space of 3000 stop it.
    const Case cases[] = {
        {"folder part",
         {{"Ropes.tht", course}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}, {"sub/a.bmp", "x"}},
         {}},
        {"parent folder",
         {{"Ropes.tht", course}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}, {"../../evil.sh", "x"}},
         {}},
        {"backslash parent",
         {{"Ropes.tht", course}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}, {"..\\evil.sh", "x"}},
         {}},
        {"absolute",
         {{"Ropes.tht", course}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}, {"/tmp/evil.sh", "x"}},
         {}},
        {"dot dot alone",
         {{"Ropes.tht", course}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}, {"..", "x"}},
         {}},
        {"title leaving the trainer folder",
         {{"Ropes.tht", compiledCourse("../../Users")}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}},
         {}},
        {"over-long title",
         {{"Ropes.tht", compiledCourse("A title that runs well past thirty")},
          {"Deck.bmp", "x"},
          {"Bell.wav", "x"}},
         {}},
        {"missing media file", {{"Ropes.tht", course}, {"Deck.bmp", "x"}}, {}},
        {"no course file", {{"Other.tht", course}, {"Deck.bmp", "x"}, {"Bell.wav", "x"}}, {}},
        {"not a course", {{"Ropes.tht", "hello\r\n"}}, {}},
        {"entry over the size limit",
         {{"Ropes.tht", course}, {"Deck.bmp", QByteArray(5000, 'x')}, {"Bell.wav", "x"}},
         {4096, -1}},
        // 2 MB of one byte deflates to a few kilobytes: a thousand times its package.
        {"unpacking far beyond its package",
         {{"Ropes.tht", course}, {"Deck.bmp", QByteArray(2 << 20, 'x')}, {"Bell.wav", "x"}},
         {}},
        {"more than the total bound",
         {{"Ropes.tht", course}, {"Deck.bmp", QByteArray(5000, 'x')}, {"Bell.wav", "x"}},
         {qint64(1) << 30, -1, 4000}},
        {"more than the free space",
         {{"Ropes.tht", course}, {"Deck.bmp", QByteArray(5000, 'x')}, {"Bell.wav", "x"}},
         {qint64(1) << 30, 3000}},
    };
    for (const Case& c : cases) {
        // The program folder is two levels down, so an entry escaping it would still land inside
        // the temporary folder and be seen.
        test::TempFolder fresh;
        // The list exists beforehand, so the checks can also tell that a refused install did not
        // rewrite it.
        fresh.write("a/b/PirateTrainer/Courses.txt", "<<END-FILE>>\r\n");
        const InstallResult r =
            installPackage(TrainerFolders(fresh.file("a/b")), package(c.entries), c.limits);
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.reason().isEmpty()) << c.what;
        EXPECT_EQ(allFiles(fresh.path()), QStringList{"a/b/PirateTrainer/Courses.txt"}) << c.what;
        EXPECT_EQ(fresh.read("a/b/PirateTrainer/Courses.txt"), "<<END-FILE>>\r\n") << c.what;
    }
    // The absolute entry would land outside the temporary folder, where allFiles cannot see it.
    EXPECT_FALSE(QFile::exists("/tmp/evil.sh"));
}

TEST_F(PackageTest, AnInstallFailingPartWayLeavesTheInstalledCourseAsItWas) {
    const TrainerFolders folders(target.path());
    ASSERT_TRUE(compile());
    ASSERT_TRUE(installPackage(folders, author.file("PirateTrainer/Packages/Ropes.zip")));
    const QByteArray listBefore = target.read("PirateTrainer/Courses.txt");
    const QByteArray courseBefore = target.read("PirateTrainer/Sailing-Basics/Ropes.tht");

    // A new version whose last media file is damaged inside the archive: its data no longer
    // matches the checksum, which only shows once it has been read to the end.
    QByteArray noise(8192, '\0');
    // Random bytes hardly compress, so the archive keeps them as they are and the marker put in
    // front can be found in the zip. 8192 bytes are 2048 values.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    noise.prepend("NOISE-MARK");
    QStringList doc = compiled(document);
    doc[DescriptionLine] = "A newer version.";
    // The course has to name the file for it to be part of the new version. It is also the last
    // entry, so the damage shows only after the other files have been read.
    doc.insert(doc.indexOf("<<VIDEO>>", FirstStepLine) + 1, "Noise.avi");
    QByteArray course;
    for (const QString& l : doc) {
        course += l.toLatin1() + "\r\n";
    }
    const QString broken = package(
        {{"Ropes.tht", course}, {"Deck.bmp", "new"}, {"Bell.wav", "new"}, {"Noise.avi", noise}});
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype mark = bytes.indexOf("NOISE-MARK");
    // Covers a missing marker too, as indexOf then gives -1.
    ASSERT_GT(mark, 0) << "the noise is stored as it is";
    // The marker and noise take 10 + 8192 bytes, so offset 4000 falls well inside the data and not
    // in the zip's own records. XOR with a nonzero value is sure to change the byte.
    bytes[mark + 4000] = char(bytes[mark + 4000] ^ 0x5a);
    // The same number of bytes is written back over the old ones, so the offsets stored in the
    // archive still hold.
    f.seek(0);
    f.write(bytes);
    f.close();

    const InstallResult r = installPackage(folders, broken);
    EXPECT_FALSE(r);
    EXPECT_EQ(target.read("PirateTrainer/Courses.txt"), listBefore);
    EXPECT_EQ(target.read("PirateTrainer/Sailing-Basics/Ropes.tht"), courseBefore);
    // The broken package held "new" for this picture; the old bytes show that files unpacked
    // before the failure did not reach the installed course.
    EXPECT_EQ(target.read("PirateTrainer/Sailing-Basics/Media/Deck.bmp"), "BM-deck");
    EXPECT_FALSE(target.exists("PirateTrainer/Sailing-Basics/Media/Noise.avi"));
    EXPECT_EQ(installedFiles(), (QStringList{"Courses.txt", "Sailing-Basics"}));
}

TEST_F(PackageTest, ACourseListThatCannotBeWrittenUndoesTheSwap) {
    const TrainerFolders folders(target.path());
    ASSERT_TRUE(compile());
    ASSERT_TRUE(installPackage(folders, author.file("PirateTrainer/Packages/Ropes.zip")));
    const QByteArray courseBefore = target.read("PirateTrainer/Sailing-Basics/Ropes.tht");
    document[StepsLine] = "1";
    // Keeps the header and step 1 and closes the document again. The new version now differs from
    // the installed one, so comparing the course file afterwards shows which of them is in place.
    document = document.mid(0, findStep(document, 2)) << "<<END-ALL>>";
    ASSERT_TRUE(compile());
    // Courses.txt replaced by a folder: the list cannot be rewritten.
    QFile::remove(folders.coursesFile());
    // The folder inside makes Courses.txt a folder that is not empty, which cannot simply be
    // replaced by a file.
    QDir().mkpath(folders.coursesFile() + "/blocked");

    EXPECT_FALSE(installPackage(folders, author.file("PirateTrainer/Packages/Ropes.zip")));
    EXPECT_EQ(target.read("PirateTrainer/Sailing-Basics/Ropes.tht"), courseBefore);
    // Courses.txt appears here as a folder, since installedFiles lists both kinds. No backup of
    // the old course may remain beside it.
    EXPECT_EQ(installedFiles(), (QStringList{"Courses.txt", "Sailing-Basics"}));
}

TEST_F(PackageTest, RemovingACourseDeletesItsFoldersAndListEntry) {
    const TrainerFolders folders(target.path());
    ASSERT_TRUE(compile());
    ASSERT_TRUE(installPackage(folders, author.file("PirateTrainer/Packages/Ropes.zip")));
    // Removal goes by title: the folder Sailing-Basics is derived from it, and the same title
    // picks the four lines to take out of the list.
    EXPECT_TRUE(removeCourse(folders, "Sailing Basics"));
    EXPECT_EQ(target.read("PirateTrainer/Courses.txt"), "<<END-FILE>>\r\n");
    EXPECT_EQ(installedFiles(), QStringList{"Courses.txt"});
    // Already gone: the list is still rewritten.
    target.write("PirateTrainer/Courses.txt", "<<1>>Gone\r\n<<2>>a\r\n<<3>>1\r\n<<4>>d\r\n"
                                              "<<END-FILE>>\r\n");
    // This course has an entry but no folder. A missing folder does not count as a failure,
    // otherwise such an entry could never be removed.
    EXPECT_TRUE(removeCourse(folders, "Gone"));
    EXPECT_EQ(target.read("PirateTrainer/Courses.txt"), "<<END-FILE>>\r\n");
}

} // namespace
} // namespace th::course
