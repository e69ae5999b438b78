/*
 * Turns an editable course into a zip package, reporting each stage through `log`. The document
 * first gets full media paths and is checked, then its compiled form is written as a temporary
 * course file, which is packed together with the media. Once packing has begun, errors are
 * collected in one string instead of returning at once, so that success and failure share the same
 * clean-up. fail() then reports the error and removes the package.
 */
#include "trainer/CourseCompiler.h"

#include "trainer/CourseDocument.h"
#include "trainer/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace th::course {

namespace {

// Removes the package begun at `packagePath`, when there is one, and tells the error.
CompileResult fail(const QString& packagePath, const QString& error,
                   const std::function<void(const QString&)>& log) {
    // An empty path means that no package was begun; an earlier package of the same name is then
    // left alone.
    if (!packagePath.isEmpty()) {
        QFile::remove(packagePath);
    }
    log(QStringLiteral("Terminated Before Completion!"));
    log(QString());
    log(error);
    return Failed{error};
}

} // namespace

Result<> checkMainInfo(const QStringList& document) {
    for (int l = FileNameLine; l <= DescriptionLine; ++l) {
        // line() gives an empty text past the end, so a document of three lines fails here at
        // index 3. That makes the direct indexing further down valid.
        const QString value = line(document, l);
        if (value.isEmpty() || value == QLatin1String(" ")) {
            return Failed{QStringLiteral("The main info is incomplete.")};
        }
    }
    if (!isValid(document)) {
        return Failed{QStringLiteral("This is not a training course document.")};
    }
    if (!isValidFileName(document[FileNameLine])) {
        return Failed{
            QStringLiteral("The file name may only hold letters and numbers, at most 12 of them.")};
    }
    return checkTitle(document[TitleLine]);
}

CompileResult compileCourse(const TrainerFolders& folders, const QStringList& editable,
                            const std::function<void(const QString&)>& log,
                            const std::function<bool()>& aborted) {
    // Relative media paths are resolved before anything else, so the file tests and the packing
    // below do not depend on the working directory.
    const QStringList document = withMediaFrom(editable, folders.savedFiles());
    const QString fileName = line(document, FileNameLine);
    log(QStringLiteral("Compiling %1...").arg(fileName));
    log(QStringLiteral("Configuring Course File..."));
    if (const Result<> complete = checkMainInfo(document); !complete) {
        return fail({}, QStringLiteral("ERROR : ") + complete.reason(), log);
    }

    const QString courseFile =
        folders.savedFiles() + QLatin1Char('/') + fileName + QStringLiteral(".tht");
    log(QStringLiteral("Saving course file: ") + courseFile);
    // Only the copy written here has bare media names. `document` keeps the full paths, which are
    // needed to find the files.
    if (!write(courseFile, compiled(document))) {
        return fail({}, QStringLiteral("ERROR : Could not write \"%1\".").arg(courseFile), log);
    }

    const QString packagePath =
        folders.packages() + QLatin1Char('/') + fileName + QStringLiteral(".zip");
    log(QStringLiteral("Creating Course Package: ") + packagePath);
    // From here on the earlier package of this name is gone, even if the compile fails later. The
    // result is ignored because there may be none to remove.
    QFile::remove(packagePath);
    ZipWriter zip;
    QString error;
    if (!QFileInfo(folders.packages()).isDir() && !QDir().mkpath(folders.packages())) {
        error = QStringLiteral("ERROR : Could not create \"%1\".").arg(folders.packages());
    } else if (const Result<> opened = zip.open(packagePath); !opened) {
        error = QStringLiteral("ERROR : ") + opened.reason();
    } else {
        log(QStringLiteral("Adding Course File: %1.tht").arg(fileName));
        // A package without its course file is no course: it stops the compile like a media file.
        if (const Result<> packed = zip.add(courseFile, fileName + QStringLiteral(".tht"));
            !packed) {
            error = QStringLiteral("ERROR : ") + packed.reason();
        }
        // The package holds its files without folders: each name once. A file named twice is
        // packed once; two different files of one name would lose one of them.
        QHash<QString, QString> added{{fileName + QStringLiteral(".tht"), courseFile}};
        // After an earlier error the list is empty and the loop does not run.
        for (const QString& media : error.isEmpty() ? mediaLines(document) : QStringList()) {
            // An empty function must not be called, hence the first test. The question is asked
            // before each media file, so an abort takes effect between files, not within one.
            if (aborted && aborted()) {
                error = QStringLiteral("Proccess Aborted by User.");
                break;
            }
            if (!QFileInfo(media).isFile()) {
                error = QStringLiteral("ERROR : Could not find file \"%1\".").arg(media);
                break;
            }
            const QString name = mediaFileName(media);
            // The canonical path resolves links and "..", so two spellings of one file compare
            // equal. It is empty for a file that does not exist, which is why isFile() is tested
            // first.
            const QString path = QFileInfo(media).canonicalFilePath();
            // With a/cat.bmp already added, a second mention of it is skipped, while b/cat.bmp
            // stops the compile because both would be stored as cat.bmp.
            if (const auto before = added.constFind(name); before != added.cend()) {
                if (*before == path) {
                    continue;
                }
                error = QStringLiteral("ERROR : \"%1\" and \"%2\" have the same file name, and a "
                                       "package holds one file of each name. Rename one of them.")
                            .arg(*before, media);
                break;
            }
            log(QStringLiteral("Adding File: ") + media);
            if (const Result<> packed = zip.add(media, name); !packed) {
                error = QStringLiteral("ERROR : ") + packed.reason();
                break;
            }
            added.insert(name, path);
        }
    }
    if (error.isEmpty()) {
        log(QStringLiteral("Delete from Disk: ") + courseFile);
    }
    if (error.isEmpty()) {
        // The package is committed only when every file went in; a failed commit joins the same
        // error path.
        if (const Result<> committed = zip.commit(); !committed) {
            error = QStringLiteral("ERROR : ") + committed.reason();
        }
    }
    zip.discard();
    // The course file was only needed for packing, so it goes after success and failure alike.
    // This has to come after the last use of the zip.
    QFile::remove(courseFile);
    if (!error.isEmpty()) {
        return fail(packagePath, error, log);
    }
    log(QStringLiteral("Successful Completion!"));
    log(QString());
    log(QStringLiteral("%1.zip has been successfuly compiled and saved to %2")
            .arg(fileName, packagePath));
    return packagePath;
}

} // namespace th::course
