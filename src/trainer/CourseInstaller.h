#pragma once

#include "trainer/TrainerFolders.h"

#include <QString>

namespace th::course {

// Bounds checked before anything is extracted.
struct InstallLimits {
    qint64 maxEntrySize = qint64(256) * 1024 * 1024;
    // Bytes free for the course; negative: ask the disk holding PirateTrainer.
    qint64 freeSpace = -1;
};

struct InstallResult {
    bool ok = false;
    QString title; // the installed course's title
    QString error; // why the package was refused or the install failed
};

// Installs a course package: the course file named like the package (".tht" for ".zip") goes to
// the course folder made from its title, every other entry to its Media folder, and Courses.txt
// lists the course (an entry of the same title is replaced in place).
//
// A package is refused, with nothing written, when an entry name holds a folder part, "..", or
// an absolute path, when an entry is larger than the limit or all of them more than the free
// space, when the course file is missing or not a course, when its title cannot be a folder name,
// when another installed course, titled otherwise, has its folder ("Sea Dogs" and "Sea-Dogs"),
// when it would be a course beyond maxCourses, or when it names a media file the package does
// not hold. The course is unpacked into a staging
// folder first and only then swapped in, so an install failing part-way leaves Courses.txt and
// the installed courses as they were.
InstallResult installPackage(const TrainerFolders& folders, const QString& packagePath,
                             const InstallLimits& limits = {});

// Deletes the course's folder (with its Media folder) and takes the course out of Courses.txt.
// A course whose folders are gone still leaves the list. False when Courses.txt could not be
// written.
bool removeCourse(const TrainerFolders& folders, const QString& title);

} // namespace th::course
