/*
 * Holds the state of the trainer's window: the installed courses, the pirate's progress in them,
 * and the course document and step on show. open loads the list and the progress; start or
 * openPreview then picks a document, and showStep turns one of its steps into the view. next tests
 * the step's checks, moves on and records the furthest step reached. A preview runs through the
 * same code but leaves the progress untouched. The furthest step is kept both in courses_ and in
 * progress_, so code changing one must change the other.
 */
#include "trainer/TrainerSession.h"

#include "core/FileWriter.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace th::course {

TrainerSession::TrainerSession(const QString& programFolder, const QString& profileFolder,
                               FileWriter& files)
    : files_(files), folders_(programFolder), progressPath_(progressFile(profileFolder)) {}

void TrainerSession::open() {
    document_.clear();
    preview_ = false;
    title_.clear();
    view_ = {};
    courses_.clear();
    // Every installed course is listed, even beyond what an install lets in.
    for (const CourseEntry& entry : loadCourses(folders_.coursesFile())) {
        // The 1 holds only until the progress has been read below.
        courses_.append({entry, 1});
    }
    files_.waitUntilWritten(); // a step's progress may still be on its way
    if (const auto lines = textfile::readLines(progressPath_)) {
        progress_ = Progress::parse(*lines);
    } else {
        progress_ = {};
        // A missing progress file is written at once, with every listed course at step 1.
        saveProgress(Save::Now);
    }
    for (CourseRecord& c : courses_) {
        c.furthest = progress_.furthest(c.entry.title);
    }
}

bool TrainerSession::openPreview(const QStringList& document) {
    // Comes before the validity test, so even a refused document closes the course that was on
    // show.
    open();
    if (!isValid(document)) {
        return false;
    }
    preview_ = true;
    document_ = document;
    title_ = line(document, TitleLine);
    characters_ = folders_.characterSet(line(document, CharacterSetLine));
    showStep(1);
    return true;
}

QStringList TrainerSession::sortedTitles() const {
    QStringList titles;
    for (const CourseRecord& c : courses_) {
        titles << c.entry.title;
    }
    std::sort(titles.begin(), titles.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return titles;
}

const CourseRecord* TrainerSession::record(const QString& title) const {
    for (const CourseRecord& c : courses_) {
        if (c.entry.title == title) {
            return &c;
        }
    }
    return nullptr;
}

// Nothing in the session changes until the document has been read, so a failed start leaves the
// course on show as it was. With several .tht files in the folder, the first by name is taken.
bool TrainerSession::start(const QString& title) {
    const QString folder = folders_.courseFolder(title);
    if (folder.isEmpty()) {
        return false;
    }
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.tht")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        return false;
    }
    const auto document = read(folder + QLatin1Char('/') + files.first());
    if (!document) {
        return false;
    }
    preview_ = false;
    document_ = *document;
    title_ = title;
    courseFolder_ = folder;
    characters_ = folders_.characterSet(line(document_, CharacterSetLine));
    const CourseRecord* rec = record(title);
    // The recorded step may be absent, for instance step 12 after the course was replaced by one
    // of 8 steps; the course then begins at step 1.
    if (!showStep(rec ? rec->furthest : 1)) {
        showStep(1);
    }
    return true;
}

QString TrainerSession::windowTitle() const {
    const QString base = QStringLiteral("TH Pirate Trainer");
    return running() ? base + QStringLiteral(" - ") + title_ : base;
}

QString TrainerSession::mediaPath(const QString& mediaLine) const {
    if (mediaLine.isEmpty()) {
        return {};
    }
    // An installed course only ever shows files of its own Media folder.
    return preview_ ? QDir::cleanPath(QDir(folders_.savedFiles()).absoluteFilePath(mediaLine))
                    : courseFolder_ + QStringLiteral("/Media/") + mediaFileName(mediaLine);
}

QString TrainerSession::existing(const QString& path) const {
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// Looks the step up before touching the view, so a false result leaves the old step on show. On
// success the view is rebuilt from scratch, which also clears a failure text left by next.
bool TrainerSession::showStep(int n) {
    const int index = findStep(document_, n);
    if (index < 0) {
        return false;
    }
    step_ = parseStep(document_, index);
    // Saved before the view is cleared: a step whose portrait file is missing goes on showing the
    // one before it.
    const QString oldPortrait = view_.portrait;
    view_ = {};
    view_.step = n;
    view_.total = stepCount(document_);
    view_.backEnabled = n > 1;
    view_.nextEnabled = n < view_.total;
    view_.heading = step_.subTitle;
    view_.portrait =
        existing(characters_ + QLatin1Char('/') + step_.portrait + QStringLiteral(".bmp"));
    if (view_.portrait.isEmpty()) {
        view_.portrait = oldPortrait;
    }
    view_.speech = step_.speech;
    view_.task = step_.task;
    // Pictures without a file become empty paths, whereas the sound and video paths below are
    // passed on without that test.
    for (int k = 0; k < 3; ++k) {
        view_.pictures[k] = existing(mediaPath(step_.pictures[k]));
        view_.links[k] = step_.links[k];
    }
    view_.sound = mediaPath(step_.sound);
    view_.video = mediaPath(step_.video);
    return true;
}

void TrainerSession::furthest() {
    const CourseRecord* rec = preview_ ? nullptr : record(title_);
    showStep(rec ? rec->furthest : 1);
}

bool TrainerSession::checksDue() const {
    if (step_.checks.isEmpty()) {
        return false;
    }
    const CourseRecord* rec = record(title_);
    // Steps the pirate has already got past are not tested again: with furthest at 5, "Next" on
    // step 3 goes straight on, while on step 5 the checks run. A preview always runs them.
    return preview_ || !rec || rec->furthest <= view_.step;
}

// A failed check keeps the step and swaps its portrait and speech for the failure ones, so a later
// call tests the same step again. In a preview the result is only told in the notice and the step
// advances either way.
TrainerSession::NextOutcome TrainerSession::next(const PirateStanding& pirate, bool cheated) {
    NextOutcome outcome;
    if (!running() || view_.step >= view_.total) {
        return outcome;
    }
    bool passed = true;
    if (checksDue()) {
        passed = cheated || passes(step_.checks, pirate);
        if (preview_) {
            outcome.notice = passed ? QStringLiteral("Your current pirate would have passed the "
                                                     "task checks successfuly.")
                                    : QStringLiteral("Your current pirate would not have passed "
                                                     "the task checks. Continuing with course "
                                                     "steps.");
            passed = true;
        }
    }
    if (!passed) {
        const QString failure = existing(characters_ + QLatin1Char('/') + step_.failurePortrait +
                                         QStringLiteral(".bmp"));
        if (!failure.isEmpty()) {
            view_.portrait = failure;
        }
        view_.speech = {step_.failureText};
        return outcome;
    }
    const int n = view_.step + 1;
    if (!preview_) {
        for (CourseRecord& c : courses_) {
            // Progress only grows here: going from step 3 to 4 with furthest at 5 changes nothing
            // and writes nothing.
            if (c.entry.title == title_ && c.furthest < n) {
                c.furthest = n;
                progress_.set(title_, n);
                saveProgress(Save::Queued);
            }
        }
    }
    outcome.advanced = showStep(n);
    return outcome;
}

bool TrainerSession::saveProgress(Save when) {
    QList<CourseEntry> entries;
    for (const CourseRecord& c : courses_) {
        entries << c.entry;
    }
    const QStringList lines = progress_.lines(entries);
    // True here means handed to the writer, not written. open waits for the queue before it reads
    // the file back.
    if (when == Save::Queued) {
        files_.writeLines(progressPath_, lines);
        return true;
    }
    return bool(files_.writeNow(progressPath_, [lines] { return textfile::linesBytes(lines); }));
}

bool TrainerSession::reset(const QString& title) {
    progress_.set(title, 1);
    // Only the record is set back; the step on show stays.
    for (CourseRecord& c : courses_) {
        if (c.entry.title == title) {
            c.furthest = 1;
        }
    }
    return saveProgress(Save::Now);
}

bool TrainerSession::remove(const QString& title) {
    const bool listed = removeCourse(folders_, title);
    // The record must go before the save, because saveProgress writes a line for each course still
    // in courses_.
    courses_.removeIf([&title](const CourseRecord& c) { return c.entry.title == title; });
    // The save stands first so that it runs even when Courses.txt could not be written.
    return saveProgress(Save::Now) && listed;
}

bool TrainerSession::install(const QString& packagePath, PackageInstall::Progress progress,
                             PackageInstall::Done done, const InstallLimits& limits) {
    if (installing()) {
        return false;
    }
    install_.reset(); // the one before has ended; its thread is joined here
    install_ = std::make_unique<PackageInstall>(
        folders_, packagePath, limits, std::move(progress),
        [this, done = std::move(done)](const InstallResult& result) {
            // Reloads the list before the caller hears of the result. This happens after a failed
            // install too, and it closes the course on show.
            open();
            if (done) {
                done(result);
            }
        });
    return true;
}

} // namespace th::course
