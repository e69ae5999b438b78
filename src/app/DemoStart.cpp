/*
 * Turns the running process into the demo script by way of execv, handing on the command line. The
 * script is looked for beside the installed program first, then in the source tree, and a script
 * that is not executable is reported before anything is replaced.
 */
#include "DemoStart.h"

#include "settings/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <unistd.h>

#include <vector>

namespace th {

namespace {

QString demoScript() {
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../libexec/tallyhand/demo.sh");
    if (QFileInfo(installed).isExecutable()) {
        return QFileInfo(installed).canonicalFilePath();
    }
    // From the build tree: the source tree's script, over this build's programs.
    qputenv("TALLYHAND_BUILD_DIR", TALLYHAND_BUILD_DIR);
    return QStringLiteral(TALLYHAND_SOURCE_DIR "/scripts/demo.sh");
}

} // namespace

int startDemo(const QStringList& arguments) {
    const QString script = demoScript();
    if (!QFileInfo(script).isExecutable()) {
        return cli::failure(QStringLiteral("the demo script %1 is missing").arg(script));
    }
    std::vector<QByteArray> words{script.toLocal8Bit()};
    // Entry 0 is the program's own name; the script's path has taken its place in words.
    for (const QString& argument : arguments.mid(1)) {
        words.push_back(argument.toLocal8Bit());
    }
    // These pointers lead into the buffers of words, which must stay unchanged and alive until
    // execv.
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ::execv(argv.front(), argv.data());
    // Reached only when execv fails, since on success it does not return.
    return cli::failure(QStringLiteral("cannot start the demo script %1").arg(script));
}

} // namespace th
