/*
 * Folds the raw step list into readable actions in one left-to-right pass. At each position it
 * tries a paste, then a chord, then a single key press, and otherwise copies the step unchanged.
 */
#include "ActionLog.h"

namespace th::test {

QStringList ActionLog::actions() const {
    QStringList out;
    // Past the end this yields an empty string, so a pattern cut short by the end of the log fails
    // to match.
    const auto at = [this](qsizetype i) { return i < raw_.size() ? raw_[i] : QString(); };
    for (qsizetype i = 0; i < raw_.size();) {
        const QString& step = raw_[i];
        // Control+V: the fake input puts "pasted <text>" right after the V goes down.
        if (step == "down Control" && at(i + 1) == "down V" && at(i + 2).startsWith("pasted ")) {
            const QString up1 = at(i + 3);
            const QString up2 = at(i + 4);
            if ((up1 == "up Control" && up2 == "up V") || (up1 == "up V" && up2 == "up Control")) {
                out << "paste " + at(i + 2).mid(7);
                // A paste takes five raw steps: two downs, the pasted text and two ups.
                i += 5;
                continue;
            }
        }
        if (step == "down Control" && at(i + 1).startsWith("down ") &&
            at(i + 2) == "up " + at(i + 1).mid(5) && at(i + 3) == "up Control") {
            out << "ctrl+" + at(i + 1).mid(5);
            i += 4;
            continue;
        }
        if (step.startsWith("down ") && at(i + 1) == "up " + step.mid(5)) {
            out << "key " + step.mid(5);
            i += 2;
            continue;
        }
        out << step;
        ++i;
    }
    return out;
}

} // namespace th::test
