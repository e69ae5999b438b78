#pragma once

#include "trainer/CourseDocument.h"
#include "trainer/CourseInstaller.h"
#include "trainer/CourseList.h"
#include "trainer/PackageInstall.h"
#include "trainer/TaskCheck.h"
#include "trainer/TrainerFolders.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace th {
class FileWriter;
}

namespace th::course {

// An installed course with the pirate's furthest step in it.
struct CourseRecord {
    CourseEntry entry;
    int furthest = 1;
};

// What the step view shows. Paths are empty when their file is missing (pictures, portrait) or
// the step names no such medium.
struct StepView {
    int step = 0;
    int total = 0;
    QString heading;
    QString portrait;
    QStringList speech;
    QStringList task;
    std::array<QString, 3> pictures;
    std::array<Link, 3> links;
    QString sound;
    QString video;
    bool backEnabled = false;
    bool nextEnabled = false;
};

// The trainer's state for one pirate: the installed courses and the pirate's progress in them,
// the course being run and its current step. A preview runs the editor's document from memory,
// with media lines taken as full paths and no progress read or written. The window draws view()
// whenever stepShown() is emitted.
class TrainerSession : public QObject {
    Q_OBJECT

public:
    // `profileFolder` holds the pirate's PTCourses.txt, written through `files` (the program's
    // writer): a step's progress is queued, a reset or removal written at once.
    TrainerSession(const QString& programFolder, const QString& profileFolder, FileWriter& files);

    // Reads Courses.txt and PTCourses.txt (each created when missing) and leaves any course.
    void open();
    // Opens the editor's document; false when it is not a valid course document.
    bool openPreview(const QStringList& document);

    const QList<CourseRecord>& courses() const { return courses_; }
    QStringList sortedTitles() const;
    const CourseRecord* record(const QString& title) const;

    // Starts an installed course at the pirate's furthest step; false when the course folder
    // holds no valid course file.
    bool start(const QString& title);
    bool running() const { return !document_.isEmpty(); }
    bool preview() const { return preview_; }
    // "TH Pirate Trainer", or with " - " and the course title while a course runs.
    QString windowTitle() const;

    // Shows step n; false (nothing changes) when the document has no such step.
    bool showStep(int n);
    const StepView& view() const { return view_; }
    void first() { showStep(1); }
    void back() { showStep(std::max(1, view_.step - 1)); }
    // The furthest step reached (step 1 in preview).
    void furthest();

    // Whether "Next >" must test the pirate first: the step has checks and the pirate has not yet
    // been beyond it (always in preview).
    bool checksDue() const;
    struct NextOutcome {
        bool advanced = false;
        // In preview with checks: what the checks would have said.
        QString notice;
    };
    // "Next >": advances unless the due checks fail (cheating passes them); on failing, the
    // view shows the failure portrait and text instead. Progress is kept when the pirate gets
    // beyond its furthest step.
    NextOutcome next(const PirateStanding& pirate, bool cheated = false);

    // Progress back to step 1. False when PTCourses.txt could not be written.
    bool reset(const QString& title);
    // Deletes the course's folders, its Courses.txt entry and its progress line.
    bool remove(const QString& title);
    // Installs a package on a thread of its own (PackageInstall); once it is done the lists are
    // read again, then `done` is told. False, and nothing started, while an install runs.
    bool install(const QString& packagePath, PackageInstall::Progress progress,
                 PackageInstall::Done done, const InstallLimits& limits = {});
    bool installing() const { return install_ && install_->running(); }

    const TrainerFolders& folders() const { return folders_; }

signals:
    // view() shows another step, or the failure of the step's checks.
    void stepShown();

private:
    enum class Save { Queued, Now };
    bool saveProgress(Save when);
    QString mediaPath(const QString& mediaLine) const;
    QString existing(const QString& path) const;

    FileWriter& files_;
    TrainerFolders folders_;
    QString progressPath_;
    QList<CourseRecord> courses_;
    Progress progress_;

    QStringList document_;
    QString title_;
    QString courseFolder_;
    QString characters_;
    bool preview_ = false;
    Step step_;
    StepView view_;
    // Last: its thread ends before the rest goes.
    std::unique_ptr<PackageInstall> install_;
};

} // namespace th::course
