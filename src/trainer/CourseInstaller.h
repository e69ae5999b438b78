#pragma once

#include "core/Result.h"
#include "trainer/TrainerFolders.h"

#include <QString>

#include <functional>

namespace th::course {

// Bounds checked before anything is extracted, on the sizes the package claims (an entry that
// unpacks to more than it claimed fails as it is extracted).
struct InstallLimits {
    qint64 maxEntrySize = qint64(200) * 1024 * 1024;
    // Bytes free for the course; negative: ask the disk holding PirateTrainer.
    qint64 freeSpace = -1;
    // All entries together, however much room the disk has.
    qint64 maxTotalSize = qint64(200) * 1024 * 1024;
    // All entries together, as a multiple of the package's own size: course text and pictures
    // pack a few times smaller at most, a zip bomb a thousand times.
    qint64 maxExpansion = 100;
};

// Told, on the installing thread, how many bytes of how many are unpacked so far.
using InstallProgress = std::function<void(qint64 unpacked, qint64 total)>;

// The installed course's title, or why the package was refused or the install failed.
using InstallResult = Result<QString>;

// Installs a course package: the course file named like the package (".tht" for ".zip") goes to
// the course folder made from its title, every other entry to its Media folder, and Courses.txt
// lists the course (an entry of the same title is replaced in place).
//
// A package is refused, with nothing written, when an entry name holds a folder part, "..", or
// an absolute path, when an entry is larger than the limit or all of them together more than the
// free space or the total and expansion limits, when the course file is missing or not a course,
// when its title cannot be a folder name, when another installed course, titled otherwise, has
// its folder ("Sea Dogs" and "Sea-Dogs"), when it would be a course beyond maxCourses, or when it
// names a media file the package does not hold. The course is unpacked into a staging folder
// first and only then swapped in, so an install failing part-way leaves Courses.txt and the
// installed courses as they were.
InstallResult installPackage(const TrainerFolders& folders, const QString& packagePath,
                             const InstallLimits& limits = {},
                             const InstallProgress& progress = {});

// Deletes the course's folder (with its Media folder) and takes the course out of Courses.txt.
// A course whose folders are gone still leaves the list. False when Courses.txt could not be
// written.
bool removeCourse(const TrainerFolders& folders, const QString& title);

} // namespace th::course
