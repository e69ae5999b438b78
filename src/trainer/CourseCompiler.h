#pragma once

#include "core/Result.h"
#include "trainer/TrainerFolders.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace th::course {

// The package made, PirateTrainer/Packages/<file name>.zip, or the error text.
using CompileResult = Result<QString>;

// Compiles an editable course document (media lines are full paths) and packs it: the compiled
// course file is written to SavedFiles, added to a new package in Packages with every media file
// the course names, and deleted again. A relative media path is taken from SavedFiles. Every step
// is reported through `log` in the words the editor's compile panel shows. On any error, or when
// `aborted` answers true between two files, no package is left.
CompileResult compileCourse(const TrainerFolders& folders, const QStringList& document,
                            const std::function<void(const QString&)>& log,
                            const std::function<bool()>& aborted = {});

// Fails with why a document cannot be compiled or saved (main info incomplete, a bad file name or
// title, not a course document).
Result<> checkMainInfo(const QStringList& document);

} // namespace th::course
