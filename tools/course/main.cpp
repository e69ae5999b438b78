// tallyhand-course: the course author's tools from the command line, over the same code as the
// trainer and the course editor.
//   check FILE                       prints a course document's header and steps, or why not
//   pack FILE.pts --folder DIR       compiles and packs it into DIR/PirateTrainer/Packages
//   install PACKAGE.zip --folder DIR installs a package into DIR's trainer
//   list --folder DIR                lists DIR's installed courses
// Exit status 0 on success, 1 when refused or failed, 2 on a usage error.
#include "core/TextFile.h"
#include "settings/CommandLine.h"
#include "settings/Versions.h"
#include "trainer/CourseCompiler.h"
#include "trainer/CourseDocument.h"
#include "trainer/CourseInstaller.h"
#include "trainer/CourseList.h"
#include "trainer/CourseProblems.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

using namespace th::course;

// The status pack returns when compiling fails. The compile log has already gone to standard
// output by then, so no second message is written through fail().
constexpr int refused = th::cli::failed;

// All normal output goes through this one buffered stream, created on first use. Text may stay in
// its buffer until a flush or the end of the program, which matters wherever something else writes
// too.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Flushes out() first, so that lines already printed, such as a partial log, appear before the
// failure message instead of after it. The returned value is meant to be returned as the exit
// status.
int fail(const QString& message) {
    out().flush();
    return th::cli::failure(message);
}

// Keeps a column of the step line visibly filled when a step has no checks or no media.
QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Goes from reading to checking to printing, and the order matters: the header lookups by index
// and the step parsing below have no bounds checks of their own, so they run only after problems()
// has come back empty.
int check(const QString& path) {
    const auto lines = th::textfile::readLines(path);
    if (!lines) {
        return fail(QStringLiteral("%1 cannot be read.").arg(path));
    }
    // Every problem found is reported in one message, joined with "; ", so an author sees them
    // together and not one per run.
    if (const QStringList found = problems(*lines); !found.isEmpty()) {
        return fail(
            QStringLiteral("%1 is refused: %2.").arg(path, found.join(QStringLiteral("; "))));
    }
    out() << "File name:     " << (*lines)[FileNameLine] << '\n'
          << "Title:         " << (*lines)[TitleLine] << '\n'
          << "Author:        " << (*lines)[AuthorLine] << '\n'
          << "Steps:         " << (*lines)[StepsLine] << '\n'
          << "Character set: " << (*lines)[CharacterSetLine] << '\n'
          << "Description:   " << (*lines)[DescriptionLine] << '\n';
    // Steps count from 1. findStep() locates step n among the lines and parseStep() reads it from
    // there.
    for (int n = 1; n <= stepCount(*lines); ++n) {
        const Step s = parseStep(*lines, findStep(*lines, n));
        QStringList media;
        for (const QString& m : {s.pictures[0], s.pictures[1], s.pictures[2], s.sound, s.video}) {
            if (!m.isEmpty()) {
                media << m;
            }
        }
        int links = 0;
        for (const Link& l : s.links) {
            // Only links with a text count: three links with the texts "Map", "" and "Crew" print
            // as 2.
            links += l.text.isEmpty() ? 0 : 1;
        }
        out() << stepTag(n) << ' ' << s.subTitle << " | portrait " << s.portrait << " | "
              << s.speech.size() << " speech, " << s.task.size() << " task lines | checks "
              << orDash(s.checks.join(QLatin1Char(' '))) << " | media "
              << orDash(media.join(QLatin1Char(' '))) << " | links " << links << '\n';
    }
    return 0;
}

int pack(const QString& path, const QString& folder) {
    const auto lines = read(path);
    if (!lines) {
        return fail(QStringLiteral("%1 is not a training course document.").arg(path));
    }
    // A relative media path is taken from the document's own folder, so a course kept with its
    // pictures packs from anywhere.
    const QStringList document = withMediaFrom(*lines, QFileInfo(path).absolutePath());
    // The callback prints each log line as the compiler hands it over, so the log of a failed
    // compile is shown as well. The result itself is used only for the exit status.
    const CompileResult result = compileCourse(TrainerFolders(folder), document,
                                               [](const QString& line) { out() << line << '\n'; });
    out().flush();
    return result ? 0 : refused;
}

// The result carries the course title when it succeeded and the reason when it did not, so it has
// to be tested before it is dereferenced.
int install(const QString& package, const QString& folder) {
    const InstallResult result = installPackage(TrainerFolders(folder), package);
    if (!result) {
        return fail(result.reason());
    }
    out() << "The course \"" << *result << "\" has been installed.\n";
    return 0;
}

int list(const QString& folder) {
    const TrainerFolders folders(folder);
    // A missing course file is a failure, while an existing one that yields no entries prints
    // nothing and still ends with 0.
    if (!QFileInfo::exists(folders.coursesFile())) {
        return fail(QStringLiteral("%1 does not exist.").arg(folders.coursesFile()));
    }
    for (const CourseEntry& c : loadCourses(folders.coursesFile())) {
        out() << c.title << " | by " << c.author << " | " << c.steps << " steps | " << c.description
              << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before QCoreApplication::arguments() is read below, as that call depends on the
    // application object.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tallyhand-course"));
    QCoreApplication::setApplicationVersion(th::displayVersion());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks, packs, installs and lists Tallyhand training courses, over the same code as the\n"
        "trainer and its course editor.\n\n"
        "Commands:\n"
        "  check FILE                        print a course document's header and one line per\n"
        "                                    step, or why it is refused\n"
        "  pack FILE.pts --folder DIR        compile an editable course into\n"
        "                                    DIR/PirateTrainer/Packages/<file name>.zip and print\n"
        "                                    the compile log; a relative media path is taken from\n"
        "                                    the document's folder; on an error no package is "
        "left\n"
        "  install PACKAGE.zip --folder DIR  install a package into DIR's trainer, as Install\n"
        "                                    Course does, and print its title\n"
        "  list --folder DIR                 print DIR's installed courses"));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("check, pack, install or list"));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The course document or package."));
    const QCommandLineOption folderOption(
        QStringLiteral("folder"), QStringLiteral("The program folder."), QStringLiteral("DIR"));
    parser.addOption(folderOption);
    // A value here means the run is already decided and is its exit status; without one the
    // program carries on with the parsed arguments.
    if (const std::optional<int> status = th::cli::parse(
            parser, QCoreApplication::arguments(),
            QStringLiteral("a course or package refused, a file that cannot be read or written"))) {
        return *status;
    }

    const QStringList args = parser.positionalArguments();
    // value(0) gives an empty string when no argument was typed, where args[0] would be out of
    // range. The empty command then fails the test against the known names.
    const QString command = args.value(0);
    // An unknown command sets both flags, which does no harm because the list of known commands is
    // tested before either flag has an effect on the folder.
    const bool needsFile = command != QLatin1String("list");
    const bool needsFolder = command != QLatin1String("check");
    // The count must match exactly: "list" needs 1 argument and the others 2, so "check" alone or
    // "list x" is a usage error. This is also what makes args[1] valid in the calls further down.
    if (!QStringList{"check", "pack", "install", "list"}.contains(command) ||
        args.size() != (needsFile ? 2 : 1)) {
        return th::cli::usageError(
            QStringLiteral("usage: tallyhand-course check FILE | pack FILE.pts --folder DIR | "
                           "install PACKAGE.zip --folder DIR | list --folder DIR"));
    }
    // Leaving the option out is a usage error, but naming a folder that does not exist is a
    // failure, so the two end with different statuses. With "check" a given --folder is ignored.
    if (needsFolder && !parser.isSet(folderOption)) {
        return th::cli::usageError(QStringLiteral("--folder DIR is required."));
    }
    const QString folder = parser.value(folderOption);
    if (needsFolder && !QFileInfo(folder).isDir()) {
        return fail(QStringLiteral("The program folder %1 does not exist.").arg(folder));
    }
    if (command == QLatin1String("check")) {
        return check(args[1]);
    }
    if (command == QLatin1String("pack")) {
        return pack(args[1], folder);
    }
    if (command == QLatin1String("install")) {
        return install(args[1], folder);
    }
    // Only "list" can get here, since unknown commands were turned away above.
    return list(folder);
}
