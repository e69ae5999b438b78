// A course package (a zip archive) installed into a fresh program folder: whatever the archive,
// an install either succeeds with the course listed, or is refused leaving the trainer folder as
// it was; nothing lands outside it.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "trainer/CourseInstaller.h"

#include <QDir>
#include <QDirIterator>

#include <cstdlib>

namespace {

QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString base = th::fuzz::scratch() + QStringLiteral("/package");
    QDir(base).removeRecursively();
    const QString folder = base + QStringLiteral("/a/b");
    th::fuzz::asFile(QStringLiteral("package/a/b/PirateTrainer/Courses.txt"), "<<END-FILE>>\r\n");
    const QString package =
        th::fuzz::asFile(QStringLiteral("package/Ropes.zip"), th::fuzz::bytes(data, size));
    const QStringList before = filesUnder(base);
    th::course::InstallLimits limits;
    limits.maxTotalSize = 1 << 20; // the fuzzer's own disk
    const th::course::InstallResult result =
        th::course::installPackage(th::course::TrainerFolders(folder), package, limits);
    const QStringList after = filesUnder(base);
    for (const QString& file : after) {
        if (!file.startsWith(QLatin1String("a/b/PirateTrainer/")) && !before.contains(file)) {
            std::abort();
        }
    }
    if (!result && after != before) {
        std::abort();
    }
    if (result && !th::textfile::readLines(folder + QStringLiteral("/PirateTrainer/Courses.txt"))
                       .value_or(QStringList())
                       .contains(QStringLiteral("<<1>>") + *result)) {
        std::abort();
    }
    return 0;
}
