// A course document (.pts or .tht): its header, every step and the media lines; renumbering must
// leave a document that reads back as valid with the same step count.
#include "FuzzInput.h"

#include "core/TextFile.h"
#include "trainer/CourseDocument.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace course = th::course;
    const auto read =
        course::read(th::fuzz::asFile(QStringLiteral("Course.pts"), th::fuzz::bytes(data, size)));
    if (!read) {
        return 0;
    }
    QStringList lines = *read;
    const int steps = course::stepCount(lines);
    for (int n = 1; n <= std::min(steps, 200); ++n) {
        if (const int at = course::findStep(lines, n); at >= 0) {
            course::parseStep(lines, at);
        }
    }
    for (const QString& media : course::mediaLines(lines)) {
        course::mediaFileName(media);
    }
    course::compiled(lines);
    const int count = course::renumber(lines);
    if (!course::isValid(lines) || course::stepCount(lines) != count) {
        std::abort();
    }
    return 0;
}
