/*
 * Turns on switches given by name: a pattern splits each name into section and number, and turnOn
 * checks the number before the store is touched.
 */
#include "settings/OptionSwitches.h"

#include <QRegularExpression>

namespace th {

namespace {

// Entries run from 1 to N, so 0 and N + 1 are both refused and nothing is written.
template <int N> bool turnOn(Switches<N>& switches, int entry) {
    if (entry < 1 || entry > N) {
        return false;
    }
    switches.set(entry, true);
    return true;
}

} // namespace

QStringList switchOn(OptionStore& options, const QStringList& names) {
    static const QRegularExpression form(QStringLiteral("^(General|Sounds|Pillage|Damage)(\\d+)$"));
    QStringList unknown;
    for (const QString& name : names) {
        const QRegularExpressionMatch match = form.match(name.trimmed());
        bool done = false;
        if (match.hasMatch()) {
            const QString section = match.captured(1);
            // Digits too large for an int make toInt return 0, which turnOn refuses.
            const int entry = match.captured(2).toInt();
            if (section == QLatin1String("General")) {
                done = turnOn(options.general, entry);
            } else if (section == QLatin1String("Sounds")) {
                done = turnOn(options.sounds, entry);
            } else if (section == QLatin1String("Pillage")) {
                done = turnOn(options.pillage, entry);
            } else {
                done = turnOn(options.damage, entry);
            }
        }
        if (!done) {
            // Reported as given, without the trimming used for matching.
            unknown.append(name);
        }
    }
    return unknown;
}

} // namespace th
