/*
 * Builds the trainer's paths below the program folder and decides which names may become part of
 * them. Paths are put together as text: characterSet alone looks at the disk, and no folder is
 * created here. courseFolder leans on checkTitle, so its callers must treat an empty path as a
 * refused title.
 */
#include "trainer/TrainerFolders.h"

#include <QDir>
#include <QFileInfo>

namespace th::course {

TrainerFolders::TrainerFolders(const QString& programFolder)
    : root_(QDir(programFolder).filePath(QStringLiteral("PirateTrainer"))) {}

QString TrainerFolders::coursesFile() const {
    return root_ + QStringLiteral("/Courses.txt");
}

QString TrainerFolders::characters() const {
    return root_ + QStringLiteral("/Characters");
}

QString TrainerFolders::savedFiles() const {
    return root_ + QStringLiteral("/SavedFiles");
}

QString TrainerFolders::packages() const {
    return root_ + QStringLiteral("/Packages");
}

QString TrainerFolders::characterSet(const QString& name) const {
    // Without separators or dot names the path stays directly below Characters; other names fall
    // back to Default.
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
                       !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
                       name != QLatin1String("..");
    if (plain && QFileInfo(characters() + QLatin1Char('/') + name).isDir()) {
        return characters() + QLatin1Char('/') + name;
    }
    return characters() + QStringLiteral("/Default");
}

QString TrainerFolders::courseFolder(const QString& title) const {
    if (!checkTitle(title)) {
        return {};
    }
    // "Sea Dogs" and "Sea-Dogs" both give "Sea-Dogs", so a folder does not identify one title.
    return root_ + QLatin1Char('/') + QString(title).replace(QLatin1Char(' '), QLatin1Char('-'));
}

QString progressFile(const QString& profileFolder) {
    return QDir(profileFolder).filePath(QStringLiteral("PTCourses.txt"));
}

Result<> checkTitle(const QString& title) {
    if (title.isEmpty()) {
        return Failed{QStringLiteral("The course has no title.")};
    }
    if (title.size() > 30) {
        return Failed{QStringLiteral("The course title is longer than 30 characters.")};
    }
    // front() and back() need a non-empty string, which the first test has ensured.
    if (title.front() == QLatin1Char(' ') || title.back() == QLatin1Char(' ')) {
        return Failed{QStringLiteral("The course title begins or ends with a blank.")};
    }
    // Compared in its folder form and ignoring case, so "packages" is refused like "Packages".
    const QString folder = QString(title).replace(QLatin1Char(' '), QLatin1Char('-'));
    for (const char* own : {"Characters", "SavedFiles", "Packages"}) {
        if (folder.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) {
            return Failed{
                QStringLiteral("The course title would take the place of the trainer's own "
                               "folder \"%1\".")
                    .arg(QLatin1String(own))};
        }
    }
    // Dots and separators are not let through, so a title can neither leave the root nor meet
    // Courses.txt, a ".replaced" backup or an ".install-" staging folder.
    for (const QChar c : title) {
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-') &&
            c != QLatin1Char('\'')) {
            return Failed{
                QStringLiteral("The course title holds \"%1\": only letters, numbers, blanks, "
                               "\"-\" and \"'\" may be used.")
                    .arg(c)};
        }
    }
    return {};
}

bool isValidFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 12) {
        return false;
    }
    for (const QChar c : name) {
        // toLatin1 gives 0 for a character outside Latin-1, which lies in none of the ranges and
        // is refused.
        const char l = c.toLatin1();
        if (!((l >= 'a' && l <= 'z') || (l >= 'A' && l <= 'Z') || (l >= '0' && l <= '9'))) {
            return false;
        }
    }
    return true;
}

} // namespace th::course
