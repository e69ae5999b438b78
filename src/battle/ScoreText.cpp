/*
 * Words the state of the damage counter as a score line, either plain or as a /vessel chat
 * message. scoreText() and chatMessage() choose the form: a custom template is filled in by
 * custom(), and the other displays use simplified() or fullHeader() with fullBody(). The figures
 * are read from the counter at each call, so a report follows the tally while its settings stay as
 * they were given. The counter is a QObject and cannot be copied; it is referred to and has to
 * outlive the report.
 */
#include "battle/ScoreText.h"

#include "battle/DamageCounter.h"
#include "battle/DamageFigures.h"
#include "core/OptionEntries.h"

namespace th {

// When several display options are on, the first in this order wins: percentage, blocks or rows,
// custom message. With none on, the display keeps the default of DamageSettings.
DamageSettings DamageSettings::read(const OptionStore& options) {
    DamageSettings s;
    s.war = options.damage[damageoption::war];
    if (options.damage[damageoption::percentage]) {
        s.display = DisplayKind::Percentage;
    } else if (options.damage[damageoption::blocksRows]) {
        s.display = DisplayKind::BlocksRows;
    } else if (options.damage[damageoption::customMessage]) {
        s.display = DisplayKind::Custom;
    }
    s.full = options.damage[damageoption::fullScore];
    s.customTemplate = options.damageScoreMessage;
    return s;
}

DamageReport::DamageReport(const DamageCounter& counter, DamageSettings settings)
    : counter_(counter), settings_(std::move(settings)) {}

// Expresses all damage, rocks and rams included, in cannonball hits of the other ship. Damage 200
// against medium balls (3 units a hit) is 200 / 60, shown as "3.3".
QString DamageReport::hitsFigure(Side side) const {
    return damage::hitsFigure(counter_.damage(side), counter_.perHit(side));
}

// With capacity 20 and 2 units a hit this is "6.0" in a pillage (240 / 40) and "10.0" in a war
// (400 / 40).
QString DamageReport::maximumHits(Side side) const {
    return damage::hitsFigure(damage::maximumDamage(counter_.capacity(side), settings_.war),
                              counter_.perHit(side));
}

// The same damage reads differently by setting: 200 at capacity 20 is 50 in a war, measured
// against the whole capacity, and 83 otherwise, measured against 60 % of it.
int DamageReport::percentage(Side side) const {
    return settings_.war ? damage::sinkingPercent(counter_.damage(side), counter_.capacity(side))
                         : damage::meleePercent(counter_.damage(side), counter_.capacity(side));
}

int DamageReport::blocksOrRows(Side side) const {
    return counter_.boardMode() == BoardMode::SwordFight
               ? damage::blocks(counter_.damage(side), counter_.capacity(side))
               : damage::rows(counter_.damage(side), counter_.capacity(side));
}

// Tests the 60 % mark whatever the war setting is; simplified() has its own test for a war.
bool DamageReport::maxed(Side side) const {
    return damage::pastMelee(counter_.damage(side), counter_.capacity(side));
}

// Nothing for the custom display, whose one template covers both sides and has no figure per side.
std::optional<QString> DamageReport::figure(Side side) const {
    switch (settings_.display) {
    case DisplayKind::CannonballHits:
        return hitsFigure(side);
    case DisplayKind::Percentage:
        return QString::number(percentage(side)) + u'%';
    case DisplayKind::BlocksRows:
        return QString::number(blocksOrRows(side));
    case DisplayKind::Custom:
        break;
    }
    return std::nullopt;
}

// For capacity 20 and 2 units a hit: "Sk:10.0" in a war, "Mx:6.0" otherwise.
QString DamageReport::capacityLabel(Side side) const {
    return (settings_.war ? QStringLiteral("Sk:") : QStringLiteral("Mx:")) + maximumHits(side);
}

// Replaces each occurrence of a placeholder, matching upper and lower case exactly; text that
// matches none stays as typed. The values put in are plain numbers, so they cannot form a new
// placeholder for a later replacement. Percentages come without a sign, which the template has to
// supply.
QString DamageReport::custom() const {
    QString text = settings_.customTemplate;
    const bool sword = counter_.boardMode() == BoardMode::SwordFight;
    text.replace(QLatin1String("[HomeCB-Dmg]"), hitsFigure(Side::Home));
    text.replace(QLatin1String("[Home%-Dmg]"), QString::number(percentage(Side::Home)));
    text.replace(QLatin1String("[HomeBR-Dmg]"), QString::number(blocksOrRows(Side::Home)));
    text.replace(QLatin1String("[EnemyCB-Dmg]"), hitsFigure(Side::Enemy));
    text.replace(QLatin1String("[Enemy%-Dmg]"), QString::number(percentage(Side::Enemy)));
    text.replace(QLatin1String("[EnemyBR-Dmg]"), QString::number(blocksOrRows(Side::Enemy)));
    text.replace(QLatin1String("[EnemyCB-Max]"), maximumHits(Side::Enemy));
    text.replace(QLatin1String("[HomeCB-Max]"), maximumHits(Side::Home));
    text.replace(QLatin1String("[BlocksRows-Max]"),
                 QString::number(sword ? damage::maxBlocks : damage::maxRows));
    return text;
}

// The short form, such as "< Us > 3.5 : Max < Them >". Only the cannonball display shows the Max
// texts; the percentage and block displays replace them with their numbers.
QString DamageReport::simplified() const {
    // In a war a ship counts as maxed only once it has sunk.
    const auto isMaxed = [this](Side side) {
        // The counter holds damage at the capacity, so in a war this is met exactly when that
        // limit is reached.
        return settings_.war ? counter_.damage(side) >= damage::unit * counter_.capacity(side)
                             : maxed(side);
    };
    QString us = isMaxed(Side::Home) ? QStringLiteral("< Us > Max") : QString();
    QString them = isMaxed(Side::Enemy) ? QStringLiteral("Max < Them >") : QString();
    switch (settings_.display) {
    case DisplayKind::CannonballHits:
        if (us.isEmpty()) {
            us = QStringLiteral("< Us > ") + hitsFigure(Side::Home);
        }
        if (them.isEmpty()) {
            them = hitsFigure(Side::Enemy) + QStringLiteral(" < Them >");
        }
        break;
    case DisplayKind::Percentage:
        // The number is shown even past the mark: outside a war, damage 400 at capacity 20 reads
        // 166.
        us = QStringLiteral("< Us > ") + QString::number(percentage(Side::Home));
        them = QString::number(percentage(Side::Enemy)) + QStringLiteral(" < Them >");
        break;
    case DisplayKind::BlocksRows:
        us = QStringLiteral("< Us > ") + QString::number(blocksOrRows(Side::Home));
        them = QString::number(blocksOrRows(Side::Enemy)) + QStringLiteral(" < Them >");
        break;
    case DisplayKind::Custom:
        break;
    }
    return us + QStringLiteral(" : ") + them;
}

// The long form without its header. With both limits at 6.0 and only the home ship past 60 %, it
// reads "< Maxed - Us > 6.0/6.0 : 3.0/6.0 < Them >".
QString DamageReport::fullBody() const {
    const QString mh = maxed(Side::Home) ? QStringLiteral("Maxed - ") : QString();
    const QString me = maxed(Side::Enemy) ? QStringLiteral(" - Maxed") : QString();
    QString home;
    QString enemy;
    switch (settings_.display) {
    case DisplayKind::CannonballHits:
        home = hitsFigure(Side::Home) + u'/' + maximumHits(Side::Home);
        enemy = hitsFigure(Side::Enemy) + u'/' + maximumHits(Side::Enemy);
        break;
    case DisplayKind::Percentage:
        // No percent sign here, since the header in front already names the figure as a
        // percentage.
        home = QString::number(percentage(Side::Home));
        enemy = QString::number(percentage(Side::Enemy));
        break;
    case DisplayKind::BlocksRows: {
        // These totals are written out and have to agree with damage::maxBlocks and
        // damage::maxRows.
        const QString out = counter_.boardMode() == BoardMode::SwordFight ? QStringLiteral("/36")
                                                                          : QStringLiteral("/6");
        home = QString::number(blocksOrRows(Side::Home)) + out;
        enemy = QString::number(blocksOrRows(Side::Enemy)) + out;
        break;
    }
    case DisplayKind::Custom:
        break;
    }
    return QStringLiteral("< ") + mh + QStringLiteral("Us > ") + home + QStringLiteral(" : ") +
           enemy + QStringLiteral(" < Them") + me + QStringLiteral(" >");
}

// Names the figure that fullBody() gives. `chat` changes only the percentage headers, where the
// word is spelled out in place of the sign. Each header ends in a blank, as the body follows
// directly.
QString DamageReport::fullHeader(bool chat) const {
    switch (settings_.display) {
    case DisplayKind::Percentage:
        if (settings_.war) {
            return chat ? QStringLiteral("[Sinking Dmg Percentage] ")
                        : QStringLiteral("[Sinking Dmg %] ");
        }
        return chat ? QStringLiteral("[Melee Dmg Percentage] ") : QStringLiteral("[Melee Dmg %] ");
    case DisplayKind::BlocksRows:
        return QStringLiteral("[Dmg Blocks] ");
    default:
        return QStringLiteral("[Hits Sustained] ");
    }
}

// A custom template takes precedence over the full setting, which then has no effect.
QString DamageReport::scoreText() const {
    if (settings_.display == DisplayKind::Custom) {
        return custom();
    }
    return settings_.full ? fullHeader(false) + fullBody() : simplified();
}

// Same choice as scoreText(), with the chat command in front and the chat wording of the header.
QString DamageReport::chatMessage() const {
    if (settings_.display == DisplayKind::Custom) {
        return QStringLiteral("/vessel ") + custom();
    }
    return QStringLiteral("/vessel ") +
           (settings_.full ? fullHeader(true) + fullBody() : simplified());
}

} // namespace th
