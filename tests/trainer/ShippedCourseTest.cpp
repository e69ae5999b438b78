/*
 * Packs the editable shipped course into a new package, then installs that package and the shipped
 * one in turn, each into its own temporary program folder. Both must leave the same course file,
 * byte for byte, as the one installed in the share folder. The installed course is then opened in
 * a session and stepped through to its end, so a fault in packing, installing or running shows up
 * here.
 */
#include "core/Clock.h"
#include "core/FileWriter.h"
#include "trainer/CourseCompiler.h"
#include "trainer/CourseDocument.h"
#include "trainer/CourseInstaller.h"
#include "trainer/CourseProblems.h"
#include "trainer/TrainerSession.h"

#include "TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace th::course {
namespace {

const QString share = QStringLiteral(TALLYHAND_SHARE_DIR);

// The shipped "Learning the Ropes": its editable document packs, the shipped package installs on
// a fresh program folder, and what it installs is the course the program folder ships installed.
TEST(ShippedCourse, PacksInstallsAndRunsWithItsPictures) {
    const auto editable = read(share + "/PirateTrainer/SavedFiles/Ropes.pts");
    ASSERT_TRUE(editable);
    EXPECT_TRUE(problems(*editable).isEmpty()) << problems(*editable).join("; ").toStdString();

    test::TempFolder author;
    const CompileResult made = compileCourse(
        TrainerFolders(author.path()),
        withMediaFrom(*editable, share + "/PirateTrainer/SavedFiles"), [](const QString&) {});
    ASSERT_TRUE(made) << made.reason().toStdString();

    for (const QString& package : {*made, share + "/PirateTrainer/Packages/Ropes.zip"}) {
        test::TempFolder pirate;
        QDir().mkpath(pirate.file("PirateTrainer/Characters"));
        // An installed course brings no Default portraits here, so they are linked in for the
        // portrait check below. The folder above the link has to be made first, because
        // QFile::link creates none.
        QFile::link(share + "/PirateTrainer/Characters/Default",
                    pirate.file("PirateTrainer/Characters/Default"));
        const InstallResult installed = installPackage(TrainerFolders(pirate.path()), package);
        ASSERT_TRUE(installed) << installed.reason().toStdString();
        EXPECT_EQ(*installed, "Learning the Ropes");
        QFile shipped(share + "/PirateTrainer/Learning-the-Ropes/Ropes.tht");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        EXPECT_EQ(pirate.read("PirateTrainer/Learning-the-Ropes/Ropes.tht"), shipped.readAll());
        EXPECT_TRUE(pirate.exists("PirateTrainer/Learning-the-Ropes/Media/WarBrig.bmp"));

        SystemClock clock;
        FileWriter files{clock};
        TrainerSession session(pirate.path(), pirate.file("Users/Ann_Emerald"), files);
        session.open();
        ASSERT_TRUE(session.start("Learning the Ropes"));
        EXPECT_FALSE(session.view().portrait.isEmpty());
        EXPECT_FALSE(session.view().pictures[0].isEmpty());
        int checked = 0;
        const PirateStanding able{{"Bilg=Able"}, {}, QStringLiteral("Pirate")};
        // checksDue() is asked before next(), which moves on to another step. The ASSERT also ends
        // the loop when a step refuses to advance; otherwise nextEnabled could stay true for ever.
        while (session.view().nextEnabled) {
            checked += session.checksDue() ? 1 : 0;
            ASSERT_TRUE(session.next(able).advanced) << session.view().step;
        }
        // The loop stops where Next is disabled, which has to be step 5, and at least one step on
        // the way must have had a check to pass.
        EXPECT_EQ(session.view().step, 5);
        EXPECT_GE(checked, 1);
    }
}

} // namespace
} // namespace th::course
