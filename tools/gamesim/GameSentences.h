#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace th::gamesim {

// The game's sentences as the shipped pattern file words them: the simulator fills a slot's
// <WILDCARD>s with values, so what it writes always matches what the monitor recognises.
class GameSentences {
public:
    // Reads a language file (line 2 the window title, the patterns after the marker line).
    static std::optional<GameSentences> load(const QString& path);

    QString windowTitle(const QString& pirate, const QString& ocean) const;
    // The slot's sentence with its wildcards replaced by `values` in order; empty for a slot
    // without a pattern.
    QString sentence(int slot, const QStringList& values) const;

private:
    QString title_;
    QStringList slots_; // slot n at n - 1, wildcards still in
};

} // namespace th::gamesim
