/*
 * The trainer and the course editor run here on a temporary program folder, with recorders in
 * place of the shell, the sound and the video player. A test clicks widgets by object name and
 * then reads labels, the message panel and the recorders. Checks of a pirate's standing use what
 * the context holds, or wait for a stats reader if the test passes one. Progress must outlive a
 * window, so one test builds a second window over the same folder.
 */
#include "FakeClock.h"
#include "FakeWeb.h"
#include "RecordingPrompter.h"
#include "RecordingShell.h"
#include "RecordingSoundPlayer.h"
#include "RecordingVideoPlayer.h"
#include "StatsQueueEntries.h"
#include "TempFolder.h"
#include "WidgetChecks.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "database/PirateTable.h"
#include "web/StatsReader.h"
#include "windows/CourseEditorWindow.h"
#include "windows/TrainerWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace th {
namespace {

// A program folder that borrows the shipped pictures and holds a copy of the shipped trainer
// folder with "Learning the Ropes" installed, for the pirate Zegel of Emerald.
class TrainerWindowsTest : public ::testing::Test {
protected:
    // The pictures are only linked, but the trainer folder is copied, because compiling a course
    // writes a package into it and the shipped folder must stay as it is.
    TrainerWindowsTest() {
        const QString share = QStringLiteral(TALLYHAND_SHARE_DIR);
        QFile::link(share + "/Images", folder.file("Images"));
        copy(share + "/PirateTrainer", folder.file("PirateTrainer"));
        ctx.identity = {QStringLiteral("Zegel"), QStringLiteral("Emerald")};
        table = std::move(*PirateTable::create(folder.file("Data/NewTHData.db")));
    }

    // Copies a folder with all its subfolders by calling itself for each one. Leaving out "." and
    // ".." is what keeps it from going round without end.
    static void copy(const QString& from, const QString& to) {
        QDir().mkpath(to);
        for (const QFileInfo& f :
             QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (f.isDir()) {
                copy(f.filePath(), to + "/" + f.fileName());
            } else {
                QFile::copy(f.filePath(), to + "/" + f.fileName());
            }
        }
    }

    // Without a reader the trainer has nothing to wait for and checks a task at once. Deletion on
    // close is switched off because the unique_ptr owns the window, which would otherwise be
    // deleted twice.
    std::unique_ptr<TrainerWindow> trainer(StatsReader* stats = nullptr) {
        auto window =
            std::make_unique<TrainerWindow>(ctx, TrainerPorts{*table, shell, video, &sound, stats});
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        return window;
    }

    // A missing name is noted as a failure with the name in the message, and null is returned.
    // Without a type given it looks for any widget, which is enough to ask whether it is enabled
    // or shown.
    template <typename T = QWidget> static T* child(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget& window, const char* name) {
        QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
    }
    static QString text(QWidget& window, const char* name) {
        return child<QLabel>(window, name)->text();
    }

    test::TempFolder folder;
    test::FakeClock clock;
    PillageState pillageState;
    // The context is built from the folder, the clock and the pillage state, so these have to be
    // declared above it: members are built in the order of their declaration.
    Context ctx{ProgramFolder(folder.path()), clock, pillageState};
    std::unique_ptr<PirateTable> table;
    test::RecordingShell shell;
    test::RecordingSoundPlayer sound;
    test::RecordingVideoPlayer video;
};

TEST_F(TrainerWindowsTest, TheTrainerRunsAnInstalledCourse) {
    auto window = trainer();
    EXPECT_EQ(window->windowTitle(), "TH Pirate Trainer");
    test::expectTextsFit(*window);
    auto* list = child<QListWidget>(*window, "CourseList");
    ASSERT_EQ(list->count(), 1);
    // The title is there without a click in the list, so the only course is selected on opening.
    EXPECT_EQ(text(*window, "CourseTitle"), "Learning the Ropes");
    EXPECT_EQ(text(*window, "CourseAuthor"), "by The Tallyhand crew");

    click(*window, "Start");
    EXPECT_EQ(window->windowTitle(), "TH Pirate Trainer - Learning the Ropes");
    EXPECT_EQ(text(*window, "StepHeading"), "Welcome aboard mate!");
    EXPECT_EQ(text(*window, "StepCounter"), "1 / 5");
    EXPECT_FALSE(child<QAbstractButton>(*window, "Back")->isEnabled());
    EXPECT_FALSE(child<QLabel>(*window, "Picture1")->pixmap().isNull());
    EXPECT_FALSE(child<QAbstractButton>(*window, "PlayAudio")->isEnabled());

    click(*window, "Next");
    EXPECT_EQ(text(*window, "StepCounter"), "2 / 5");
    // The link's signal carries just "#". The address that reaches the shell has to come from the
    // step itself.
    emit child<QLabel>(*window, "Link1")->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(shell.opened, QStringList{"https://yppedia.puzzlepirates.com/Jobbing"});
    click(*window, "PlayAudio");
    ASSERT_EQ(sound.played.size(), 1);
    EXPECT_TRUE(sound.played[0].endsWith("/PirateTrainer/Learning-the-Ropes/Media/Chat-Tell.wav"));

    // Step 3 asks for Able in Bilging; with no stats read yet the check fails.
    click(*window, "Next");
    click(*window, "Next");
    EXPECT_EQ(text(*window, "StepCounter"), "3 / 5");
    EXPECT_EQ(child<QTextEdit>(*window, "Speech")->toPlainText(),
              "Keep pumping, mate! Ye need Able standing in Bilging first.");
    // The standing is placed in the context by hand, in the place of a stats read. The same click
    // that was refused a moment ago now goes on to step 4.
    ctx.ownStandings = QStringList{"Bilg=Able"};
    click(*window, "Next");
    EXPECT_EQ(text(*window, "StepCounter"), "4 / 5");

    // Progress is kept after a restart.
    window.reset();
    window = trainer();
    click(*window, "Start");
    EXPECT_EQ(text(*window, "StepCounter"), "4 / 5");
}

TEST_F(TrainerWindowsTest, TaskChecksWaitForAFreshStatsRead) {
    test::FakeWeb web;
    test::RecordingPrompter prompter;
    StatsReader reader(ctx, *table, web, prompter);
    // The pacing starts at 30 so that its drop to 0 can be seen once the check asks for a read.
    reader.setPacing(30);
    // Bob waits in the queue first, so it shows whether the trainer's request goes ahead of him.
    th::test::queueStats(ctx.statsQueue, {"+Bob"});
    auto window = trainer(&reader);
    click(*window, "Start");
    click(*window, "Next");
    click(*window, "Next");
    ASSERT_EQ(text(*window, "StepCounter"), "3 / 5");

    click(*window, "Next");
    EXPECT_EQ(text(*window, "MessageText"), "Checking yer stats...");
    // The pirate's own read is put before Bob's and the pacing falls to 0, so the check does not
    // have to wait behind other reads.
    EXPECT_EQ(ctx.statsQueue.entries(), (QStringList{"-Zegel", "+Bob"}));
    EXPECT_EQ(reader.pacing(), 0);
    click(*window, "MessageButton1"); // "Cheat!"
    EXPECT_EQ(text(*window, "MessageText"), "Cheating...");
    // Pressing the cheat does not move the step yet: it only changes how the answer will be taken
    // when the read has ended.
    EXPECT_EQ(text(*window, "StepCounter"), "3 / 5");

    // The read fails (no page), but the cheat lets the pirate past.
    reader.readNext();
    EXPECT_TRUE(child(*window, "MessagePanel")->isHidden());
    EXPECT_EQ(text(*window, "StepCounter"), "4 / 5");
    // The failed read must not raise a prompt of its own.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// With the chat queue paused no read comes: the panel says so and Cancel leaves the step.
TEST_F(TrainerWindowsTest, APausedQueueLetsTheOfficerCancelTheStatsCheck) {
    test::FakeWeb web;
    test::RecordingPrompter prompter;
    StatsReader reader(ctx, *table, web, prompter);
    // The queue is paused before the check is asked for, so the panel has to give the reason on
    // its first showing.
    ctx.chatQueue.setPaused(true);
    auto window = trainer(&reader);
    click(*window, "Start");
    click(*window, "Next");
    click(*window, "Next");
    click(*window, "Next");
    EXPECT_TRUE(text(*window, "MessageText").contains("which is paused"));
    EXPECT_EQ(child<QAbstractButton>(*window, "MessageButton2")->text(), "Cancel");
    click(*window, "MessageButton2");
    EXPECT_TRUE(child(*window, "MessagePanel")->isHidden());
    EXPECT_EQ(text(*window, "StepCounter"), "3 / 5");
    ctx.chatQueue.setPaused(false);
    // A read that comes after Cancel must not be taken as the answer to the dropped check, so the
    // step stays at 3.
    reader.readNext();
    EXPECT_EQ(text(*window, "StepCounter"), "3 / 5");
}

TEST_F(TrainerWindowsTest, ResetAsksFirstAndThenSaysSo) {
    auto window = trainer();
    click(*window, "Reset");
    EXPECT_EQ(text(*window, "MessageText"),
              "Are you sure you wish to reset your progress made so far in the \"Learning the "
              "Ropes\" course?");
    // While the question is up the course list is locked, so the course named in it cannot be
    // changed before the answer.
    EXPECT_FALSE(child(*window, "CourseList")->isEnabled());
    EXPECT_EQ(child<QAbstractButton>(*window, "MessageButton1")->text(), "Reset");
    click(*window, "MessageButton1");
    EXPECT_EQ(text(*window, "MessageText"), "The training course has been reset.");
    // The same button serves both messages: the first press confirmed the reset, and this one puts
    // the notice away and frees the list again.
    click(*window, "MessageButton1");
    EXPECT_TRUE(child(*window, "MessagePanel")->isHidden());
    EXPECT_TRUE(child(*window, "CourseList")->isEnabled());
}

TEST_F(TrainerWindowsTest, AnInvalidPreviewIsRefused) {
    auto window = trainer();
    // Two lines are far less than a course document, which has a head, its steps and an end mark,
    // as the next test builds it.
    window->showPreview({"Ropes", "Learning the Ropes"});
    EXPECT_EQ(text(*window, "MessageText"),
              "Tallyhand was unable to preview this training course.");
}

TEST_F(TrainerWindowsTest, APreviewPlaysItsVideoOnTheVideoPanel) {
    // The head is ten lines long, the last four of them empty. One step and the end mark follow,
    // which makes the smallest document used here that the trainer accepts.
    QStringList doc{"Clip", "Clips", "Zegel of Emerald", "1", "Default", "A clip.", "", "", "", ""};
    doc << course::stepTemplate(1) << "<<END-ALL>>";
    // The value of a part stands on the line after its mark, so the path is inserted one line
    // below the video mark.
    doc.insert(doc.indexOf("<<VIDEO>>") + 1, "/videos/clip.avi");
    auto window = trainer();
    window->showPreview(doc);
    // The title comes from the second line, "Clips", and not from the first, "Clip". The two
    // differ by one letter so that a mix-up shows.
    EXPECT_EQ(window->windowTitle(), "TH Pirate Trainer - Clips");
    EXPECT_FALSE(child(*window, "PlayAudio")->isEnabled());
    click(*window, "PlayVideo");
    EXPECT_EQ(video.played, QStringList{"/videos/clip.avi"});
    EXPECT_TRUE(video.playing);
    EXPECT_TRUE(child(*window, "VideoPanel")->isVisible());
    // The step view is locked while the video panel is up, so nobody can leave the step under a
    // running video. Closing the panel has to stop the player as well as unlock the view.
    EXPECT_FALSE(child(*window, "StepView")->isEnabled());
    click(*window, "VideoClose");
    EXPECT_FALSE(video.playing);
    EXPECT_FALSE(child(*window, "VideoPanel")->isVisible());
    EXPECT_TRUE(child(*window, "StepView")->isEnabled());
}

TEST_F(TrainerWindowsTest, TheEditorUnlocksStepsOnCompleteMainInfoAndPreviewsItsDocument) {
    CourseEditorWindow editor(folder.path(), "Zegel of Emerald");
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    QStringList previewed;
    // The previewer only keeps the document it is given, so no trainer window is needed to see
    // what the editor sends.
    editor.setPreviewer([&previewed](const QStringList& doc) { previewed = doc; });
    editor.show();
    test::expectTextsFit(editor);
    EXPECT_EQ(text(editor, "StepCounter"), "Step : 1/1");
    EXPECT_FALSE(child(editor, "NextStep")->isEnabled());

    // setText() does not send editingFinished, which Qt gives only for user input, so the signal
    // is sent by hand to make the editor take the value.
    const auto type = [&editor](const char* box, const QString& value) {
        auto* line = child<QLineEdit>(editor, box);
        line->setText(value);
        emit line->editingFinished();
    };
    // The blank in "My Ropes" is neither a letter nor a number. The name is refused and the box is
    // emptied, so the wrong text cannot stay behind as the file name.
    type("FileName", "My Ropes");
    EXPECT_EQ(text(editor, "MessageText"),
              "Please only use letters and numbers in the file name for your course.");
    EXPECT_EQ(child<QLineEdit>(editor, "FileName")->text(), "");
    click(editor, "MessageButton1");
    type("FileName", "Knots");
    type("CourseTitle", "Tying Knots");
    child<QPlainTextEdit>(editor, "Description")->setPlainText("Knots for sailors.");
    // File name, title and description are all filled in by now, and that opens the way to further
    // steps. The same button was disabled when the editor opened.
    ASSERT_TRUE(child(editor, "NextStep")->isEnabled());

    click(editor, "NextStep");
    // Going on from the last step adds a new one, so the count goes from 1/1 to 2/2 and not to an
    // end.
    EXPECT_EQ(text(editor, "StepCounter"), "Step : 2/2");
    EXPECT_EQ(child<QLineEdit>(editor, "SubTitle")->text(), "Step 2.");
    click(editor, "Preview");
    EXPECT_EQ(previewed, editor.editor().document());
    // The document states its own number of steps, and this has to grow with the step just added.
    EXPECT_EQ(previewed[course::StepsLine], "2");

    click(editor, "Compile");
    // Compile only makes things ready and Begin starts the work, which is why the log opens with
    // the ready line and names the course after it.
    click(editor, "Begin");
    const QString log = child<QPlainTextEdit>(editor, "CompileLog")->toPlainText();
    EXPECT_TRUE(log.startsWith("Ready. Press Begin to start process.\nCompiling Knots..."))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Successful Completion!")) << log.toStdString();
    // The package takes its name from the accepted file name, "Knots", and not from the title.
    EXPECT_TRUE(QFile::exists(folder.file("PirateTrainer/Packages/Knots.zip")));
}

} // namespace
} // namespace th
