#pragma once

#include "core/Refusal.h"
#include "trainer/CourseDocument.h"
#include "trainer/TrainerFolders.h"

#include <QString>
#include <QStringList>

#include <array>

namespace th::course {

// The task checks of a step as the editor's check boxes and lists show them: which kinds are on
// and the list positions chosen (puzzle in the puzzle list, level from "Able" or "Novice", rank
// from "Cabin Person").
struct CheckChoice {
    bool rating = false;
    bool experience = false;
    bool rank = false;
    int ratingPuzzle = 0;
    int ratingLevel = 0;
    int experiencePuzzle = 0;
    int experienceLevel = 0;
    int rankIndex = 0;
};

// The step pages' content of one step.
struct StepPage {
    QString subTitle;
    QString portrait;
    QStringList speech;
    QStringList task;
    CheckChoice checks;
    QString failurePortrait;
    QString failureText;
    // Pictures 1-3, sound, video.
    std::array<QString, 5> media;
    std::array<Link, 3> links;
};

// Which media line: the three pictures, the sound and the video.
enum class Media { Picture1, Picture2, Picture3, Sound, Video };

// The course editor's document and current step. Every change acts on the document at once, in
// the layout the trainer reads; typed "<" and ">" become "(" and ")" so no typed line is ever
// taken for a tag.
class CourseEditor {
public:
    // A new one-step course by `author` (pirate name + " of " + ocean).
    CourseEditor(const QString& programFolder, const QString& author);

    const QStringList& document() const { return document_; }
    int current() const { return current_; }
    int total() const { return stepCount(document_); }
    const TrainerFolders& folders() const { return folders_; }

    // The folders of Characters (created when missing), and the portraits of a set: its ".bmp"
    // pictures without the extension.
    QStringList characterSets() const;
    QStringList portraits(const QString& set) const;
    QString portraitPath(const QString& set, const QString& portrait) const;

    // Lines 0 to 5 hold something other than nothing or a single blank.
    bool mainInfoComplete() const;
    // The setters of the main info refuse a text they cannot take, with the message to show
    // (the line keeps its value then).
    Result<void, Refusal> setFileName(const QString& name);
    Result<void, Refusal> setTitle(const QString& title);
    void setAuthor(const QString& author);
    // The box's lines joined with a blank where neither side has one; at most 200 characters.
    void setDescription(const QStringList& lines);
    void setCharacterSet(const QString& set);

    // The current step, read from the document.
    StepPage page() const;
    void setSubTitle(const QString& text);
    void setPortrait(const QString& portrait);
    void setSpeech(const QStringList& lines);
    void setTask(const QStringList& lines);
    void setChecks(const CheckChoice& checks);
    // No lines when the text is empty, else the portrait and the text's lines joined.
    void setFailure(const QString& portrait, const QStringList& text);
    void setMedia(Media which, const QString& path);
    void setLink(int which, const QString& text, const QString& address);

    // The next step, appending a new one after the last.
    void nextStep();
    void previousStep();
    // Deletes the current step (never the only one) and goes to the one before.
    bool deleteStep();
    // A new step in front of the current one, which it becomes.
    void insertStep();

    // Writes SavedFiles/<file name>.pts; the message to show.
    QString save() const;
    // Reads a saved document; false (nothing changes) when it is not a course document.
    bool load(const QString& path);

    // What a typed line becomes: "<" and ">" as "(" and ")".
    static QString typed(QString text);
    // The description rule: lines joined with one blank between words.
    static QString joined(const QStringList& lines);

private:
    int stepLine() const;
    // Replaces the non-tag lines after `tag` of the current step.
    void replaceSection(const QString& tag, const QStringList& lines);

    TrainerFolders folders_;
    QStringList document_;
    int current_ = 1;
};

} // namespace th::course
