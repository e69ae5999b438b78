#pragma once

#include "core/Result.h"

#include <QString>

namespace th::course {

// The trainer's places below the program folder.
class TrainerFolders {
public:
    explicit TrainerFolders(const QString& programFolder);

    const QString& root() const { return root_; } // <program folder>/PirateTrainer
    QString coursesFile() const;                  // PirateTrainer/Courses.txt
    QString characters() const;                   // PirateTrainer/Characters
    QString savedFiles() const;                   // PirateTrainer/SavedFiles
    QString packages() const;                     // PirateTrainer/Packages
    // The folder of a character set; "Default" when the name is empty or its folder is missing.
    QString characterSet(const QString& name) const;
    // The installed course's folder (title with every blank made "-"); empty for a refused title.
    QString courseFolder(const QString& title) const;

private:
    QString root_;
};

// The progress file of a pirate: PTCourses.txt in its profile folder.
QString progressFile(const QString& profileFolder);

// Titles become folder names, so only letters, digits, blanks, "-" and "'" are let through; at
// most 30 characters, not empty, no blank at either end, and not the name of one of the trainer's
// own folders. Fails with why a title is not accepted.
Result<> checkTitle(const QString& title);
// File names: 1 to 12 letters A-Z, a-z or digits.
bool isValidFileName(const QString& name);

} // namespace th::course
