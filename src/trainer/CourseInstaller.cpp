/*
 * Unpacks a course package into the trainer's folders and takes installed courses out again.
 * installPackage judges the package's entry list with checkEntries first, then unpacks the course
 * file alone, because its title decides the target folder and whether checkPlace finds room for
 * it; the media come last. The finished staging folder is renamed into place by swapIn, which also
 * runs the write of Courses.txt and moves the old folder back when either step fails. Every early
 * return after staging has begun leaves the staging folder to QTemporaryDir, whose destructor
 * deletes it.
 */
#include "trainer/CourseInstaller.h"

#include "core/TextFile.h"
#include "trainer/CourseDocument.h"
#include "trainer/CourseList.h"
#include "trainer/ZipArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <QTemporaryDir>

namespace th::course {

namespace {

// An entry name that, joined to a folder, stays a file directly inside that folder.
bool isPlainName(const QString& name) {
    // "." and ".." hold no separator, so the loop below would let them through although they name
    // folders.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : name) {
        // Both slashes count on every platform. The colon is refused because on Windows
        // "C:map.bmp" points to another drive and "map.bmp:x" to a stream inside a file.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.unicode() < 0x20) {
            return false;
        }
    }
    return true;
}

InstallResult refused(const QString& error) {
    return Failed{error};
}

// Index of the entry called `name`, exactly or else ignoring case; -1 when none is.
int entryIndex(const QList<ZipReader::Entry>& entries, const QString& name) {
    // Remembers the first match that differs in case while the search goes on, so an exact match
    // further down the list still wins.
    int caseBlind = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) {
            return i;
        }
        if (caseBlind < 0 && entries[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            caseBlind = i;
        }
    }
    return caseBlind;
}

// Adds up the claimed sizes while testing each name, then holds the sum against three bounds. The
// per-entry limit is tested before an entry is added, so one huge claim is reported by its file
// name and not as a total.
Result<> checkEntries(const QList<ZipReader::Entry>& entries, const InstallLimits& limits,
                      const QString& root, qint64 packageSize) {
    QSet<QString> seen;
    qint64 total = 0;
    for (const ZipReader::Entry& e : entries) {
        if (!isPlainName(e.name)) {
            return Failed{
                QStringLiteral("The package holds \"%1\", a name with a folder part; a course "
                               "package holds plain file names only.")
                    .arg(e.name)};
        }
        // Names are compared in lower case because "Map.bmp" and "map.BMP" would be one file on a
        // file system that ignores case, the second overwriting the first.
        if (seen.contains(e.name.toLower())) {
            return Failed{QStringLiteral("The package holds \"%1\" twice.").arg(e.name)};
        }
        seen.insert(e.name.toLower());
        if (e.size > limits.maxEntrySize) {
            return Failed{QStringLiteral("The package's file \"%1\" is too large (%2 bytes).")
                              .arg(e.name)
                              .arg(e.size)};
        }
        total += e.size;
    }
    // With the default limits a package of 1,000,000 bytes may claim up to 100,000,000. From 2 MiB
    // upwards the fixed total of 200 MiB is the tighter bound.
    if (total > limits.maxTotalSize || total > limits.maxExpansion * packageSize) {
        return Failed{QStringLiteral("The package would unpack to %1 bytes, far more than a course "
                                     "holds; it was not installed.")
                          .arg(total)};
    }
    // A limit of zero or more replaces the question to the disk, so 0 means a full disk and not
    // "no limit".
    const qint64 free =
        limits.freeSpace >= 0 ? limits.freeSpace : QStorageInfo(root).bytesAvailable();
    if (total > free) {
        return Failed{QStringLiteral("The package needs %1 bytes but only %2 are free.")
                          .arg(total)
                          .arg(free)};
    }
    return {};
}

// Puts `staged` in the place of `target`, keeping the old folder until `commit` succeeds.
bool swapIn(const QString& staged, const QString& target, const std::function<bool()>& commit) {
    const QString backup = target + QStringLiteral(".replaced");
    // A backup left by an earlier run would stand in the way of the rename below.
    QDir(backup).removeRecursively();
    const bool hadOld = QFileInfo::exists(target);
    if (hadOld && !QDir().rename(target, backup)) {
        return false;
    }
    // The order matters: commit runs only when the rename succeeded, so the list is not written
    // for a folder that never arrived.
    if (QDir().rename(staged, target) && commit()) {
        QDir(backup).removeRecursively();
        return true;
    }
    QDir(target).removeRecursively();
    if (hadOld) {
        QDir().rename(backup, target);
    }
    return false;
}

// Fails with why the course titled `title` has no place beside the installed ones: another course,
// titled otherwise, has its folder (blanks become "-"), or a new course would pass the most the
// trainer holds. Installing it would replace that course, or it would never be listed.
Result<> checkPlace(const TrainerFolders& folders, const QList<CourseEntry>& installed,
                    const QString& title) {
    bool replaces = false;
    for (const CourseEntry& c : installed) {
        if (c.title == title) {
            // Replacing a course adds none, so with 50 installed a package of a known title still
            // goes in while a new title is refused.
            replaces = true;
        } else if (folders.courseFolder(c.title) == folders.courseFolder(title)) {
            return Failed{
                QStringLiteral("The course \"%1\" would take the folder of the installed course "
                               "\"%2\". Remove that course first, or rename this one.")
                    .arg(title, c.title)};
        }
    }
    if (!replaces && installed.size() >= maxCourses) {
        return Failed{QStringLiteral("The trainer holds at most %1 courses. Remove a course before "
                                     "installing \"%2\".")
                          .arg(maxCourses)
                          .arg(title)};
    }
    return {};
}

} // namespace

InstallResult installPackage(const TrainerFolders& folders, const QString& packagePath,
                             const InstallLimits& limits, const InstallProgress& progress) {
    const QString packageName = QFileInfo(packagePath).fileName();
    ZipReader zip;
    if (const Result<> opened = zip.open(packagePath); !opened) {
        return refused(QStringLiteral("The package \"%1\" cannot be read: %2")
                           .arg(packageName, opened.reason()));
    }
    // Made before the checks because the free space is asked for this folder, and the staging
    // folder is created inside it.
    QDir().mkpath(folders.root());
    if (const Result<> fits =
            checkEntries(zip.entries(), limits, folders.root(), QFileInfo(packagePath).size());
        !fits) {
        return refused(fits.reason());
    }
    qint64 total = 0;
    for (const ZipReader::Entry& e : zip.entries()) {
        total += e.size;
    }
    qint64 done = 0;
    // Each call adds its bytes to one running sum, so the progress covers the whole package and
    // does not start again with every entry.
    const ZipReader::Unpacked unpacked = [&progress, &done, total](qint64 bytes) {
        done += bytes;
        if (progress) {
            progress(done, total);
        }
    };
    // Cutting three characters keeps the dot: "Sails.zip" becomes "Sails." and then "Sails.tht".
    const QString courseName = packageName.left(packageName.size() - 3) + QStringLiteral("tht");
    const int courseIndex = entryIndex(zip.entries(), courseName);
    if (courseIndex < 0) {
        return refused(QStringLiteral("The package holds no course file \"%1\".").arg(courseName));
    }

    // Staging below the trainer's root keeps it beside the course folders, so swapIn can finish
    // with a rename instead of copying.
    QTemporaryDir stage(folders.root() + QStringLiteral("/.install-XXXXXX"));
    const QString courseFile = stage.filePath(courseName);
    // The archive is touched only when the staging folder exists; otherwise the folder's own error
    // becomes the reason.
    const Result<> extracted = stage.isValid() ? zip.extract(courseIndex, courseFile, unpacked)
                                               : Result<>(Failed{stage.errorString()});
    if (!extracted) {
        return refused(QStringLiteral("The course file could not be unpacked: ") +
                       extracted.reason());
    }
    const auto document = read(courseFile);
    if (!document) {
        return refused(QStringLiteral("\"%1\" is not a valid training course.").arg(courseName));
    }
    const QString title = line(*document, TitleLine);
    if (const Result<> accepted = checkTitle(title); !accepted) {
        return refused(accepted.reason());
    }
    // The fallback holds the end line alone, and withCourse puts a new entry in front of it. The
    // same lines serve the place check here and the write in swapIn.
    const QStringList listed = textfile::readLines(folders.coursesFile())
                                   .value_or(QStringList{QStringLiteral("<<END-FILE>>")});
    if (const Result<> placed = checkPlace(folders, parseCourses(listed), title); !placed) {
        return refused(placed.reason());
    }
    // Runs before the media are unpacked, so an incomplete package is refused early. Case is
    // ignored: a course naming "Map.bmp" is content with an entry "map.bmp".
    for (const QString& media : mediaLines(*document)) {
        if (!isPlainName(media) || entryIndex(zip.entries(), media) < 0) {
            return refused(
                QStringLiteral("The course names the file \"%1\", which the package does not "
                               "hold.")
                    .arg(media));
        }
    }
    // Gives the staging folder the layout of an installed course, with the course file at the top
    // and everything else in Media, as TrainerSession looks for them.
    const QString mediaFolder = stage.filePath(QStringLiteral("Media"));
    QDir().mkpath(mediaFolder);
    for (int i = 0; i < zip.entries().size(); ++i) {
        if (i == courseIndex) {
            continue;
        }
        if (const Result<> extracted =
                zip.extract(i, mediaFolder + QLatin1Char('/') + zip.entries()[i].name, unpacked);
            !extracted) {
            return refused(QStringLiteral("The package could not be unpacked: ") +
                           extracted.reason());
        }
    }

    const CourseEntry entry{title, line(*document, AuthorLine), line(*document, StepsLine),
                            line(*document, DescriptionLine)};
    // The staging folder itself becomes the course folder. Writing the list is passed as the
    // commit step, so a failed write undoes the swap.
    const bool installed =
        swapIn(stage.path(), folders.courseFolder(title), [&folders, &listed, &entry] {
            return bool(textfile::writeLines(folders.coursesFile(), withCourse(listed, entry)));
        });
    if (!installed) {
        return refused(QStringLiteral("The course \"%1\" could not be installed; nothing was "
                                      "changed.")
                           .arg(title));
    }
    // After the rename the files belong to the installed course, and nothing is left at the
    // staging path to delete.
    stage.setAutoRemove(false);
    return title;
}

bool removeCourse(const TrainerFolders& folders, const QString& title) {
    const QString folder = folders.courseFolder(title);
    // QDir takes an empty path for the current directory, so without this test a refused title
    // would delete the program's working folder.
    if (!folder.isEmpty()) {
        QDir(folder).removeRecursively();
    }
    const auto listed = textfile::readLines(folders.coursesFile());
    return !listed ||
           bool(textfile::writeLines(folders.coursesFile(), withoutCourse(*listed, title)));
}

} // namespace th::course
