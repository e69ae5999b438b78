/*
 * Checks a course document and collects readable messages. The two opening tests return at once
 * because the later ones index fixed lines and need a first step; after them each fault adds a
 * message and checking goes on.
 */
#include "trainer/CourseProblems.h"

#include "trainer/CourseDocument.h"
#include "trainer/TaskCheck.h"

namespace th::course {

QStringList problems(const QStringList& lines) {
    if (lines.size() <= FirstStepLine) {
        return {QStringLiteral("line 10 is missing: the document has %1 lines").arg(lines.size())};
    }
    if (!isValid(lines)) {
        return {QStringLiteral("line 10 is \"%1\", not \"<<001>>\"").arg(lines[FirstStepLine])};
    }
    QStringList out;
    bool ok = false;
    const int declared = lines[StepsLine].trimmed().toInt(&ok);
    if (!ok || declared < 1) {
        out << QStringLiteral("line 3 is \"%1\", not a number of steps").arg(lines[StepsLine]);
    }
    int seen = 0;
    for (int i = FirstStepLine; i < lines.size(); ++i) {
        // The counter advances only on step lines. With tags 1, 2, 4 the third is reported against
        // "<<003>>", and seen ends as the number of step lines.
        if (isStepNumberLine(lines[i]) && lines[i] != stepTag(++seen)) {
            out << QStringLiteral("line %1 is \"%2\" where \"%3\" belongs")
                       .arg(i)
                       .arg(lines[i], stepTag(seen));
        }
    }
    if (ok && seen != declared) {
        out << QStringLiteral("line 3 says %1 steps but the document holds %2")
                   .arg(declared)
                   .arg(seen);
    }
    for (int n = 1; n <= seen; ++n) {
        const int at = findStep(lines, n);
        if (at < 0) {
            continue;
        }
        for (const QString& check : parseStep(lines, at).checks) {
            // Uses the same parser as the task checks, so a line reported here is one that
            // passes() would ignore.
            if (!parse(check)) {
                out << QStringLiteral("step %1: \"%2\" is not a check line").arg(n).arg(check);
            }
        }
    }
    if (!lines.contains(QStringLiteral("<<END-ALL>>"))) {
        out << QStringLiteral("the closing \"<<END-ALL>>\" line is missing");
    }
    return out;
}

} // namespace th::course
