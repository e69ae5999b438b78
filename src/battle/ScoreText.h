#pragma once

#include "core/OptionStore.h"

#include <QString>

#include <optional>

namespace th {

class DamageCounter;
enum class Side;

enum class DisplayKind { CannonballHits, Percentage, BlocksRows, Custom };

// The damage counter page of the options: battle kind, display kind, score format, template.
struct DamageSettings {
    bool war = false; // War (sinking) rather than Pillage (non-sinking)
    DisplayKind display = DisplayKind::CannonballHits;
    bool full = false; // Full rather than Simplified score format
    QString customTemplate{};

    static DamageSettings read(const OptionStore& options);
};

// The figures and score lines drawn from a damage counter under the damage options.
class DamageReport {
public:
    DamageReport(const DamageCounter& counter, DamageSettings settings);

    // The side's figure for the display kind ("5.0", "33%", "20"); none for Custom Message,
    // where the figures stay as they were.
    std::optional<QString> figure(Side side) const;
    // "Mx:" (pillage) or "Sk:" (war) followed by the side's maximum hits.
    QString capacityLabel(Side side) const;

    // Hits figure of the side's damage, "I.F".
    QString hitsFigure(Side side) const;
    // The most hits that count: to 60 % of the capacity in a pillage, to sinking in a war.
    QString maximumHits(Side side) const;
    // Sinking percentage in a war, melee percentage in a pillage, without "%".
    int percentage(Side side) const;
    // Blocks in sword fight mode, rows in rumble mode.
    int blocksOrRows(Side side) const;
    // Sinking percentage at or above 60.
    bool maxed(Side side) const;

    // The score as the options preview shows it.
    QString scoreText() const;
    // The score as it is said in vessel chat ("/vessel …").
    QString chatMessage() const;

private:
    QString custom() const;
    QString simplified() const;
    // The Full form's two sides joined, without its header.
    QString fullBody() const;
    QString fullHeader(bool chat) const;

    const DamageCounter& counter_;
    DamageSettings settings_;
};

} // namespace th
