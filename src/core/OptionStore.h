#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace th {

// Switches numbered from 1 as in Options.txt; entry 0 is unused so indexes read as written.
template <int N> class Switches {
public:
    static constexpr int size = N;
    bool operator[](int entry) const { return entry >= 1 && entry <= N && on_[entry]; }
    void set(int entry, bool value) {
        if (entry >= 1 && entry <= N) {
            on_[entry] = value;
        }
    }
    void clear() { on_.fill(false); }

private:
    std::array<bool, N + 1> on_{};
};

// Numbered integers (1-based), as the IconPos and IconLevel sections hold them.
template <int N> class Numbers {
public:
    static constexpr int size = N;
    int operator[](int entry) const { return entry >= 1 && entry <= N ? values_[entry] : 0; }
    void set(int entry, int value) {
        if (entry >= 1 && entry <= N) {
            values_[entry] = value;
        }
    }

private:
    std::array<int, N + 1> values_{};
};

// Every option of the options window, held for the whole run. Read at the first show of the
// sign-in window, written back at program end; every part reads it directly.
struct OptionStore {
    Switches<15> general;
    Switches<20> sounds;
    Switches<15> pillage;
    Switches<10> damage;
    QStringList alertKeywords;
    QString plankMessage;
    Numbers<13> iconPositions;
    Numbers<13> iconLevels;
    QString blackListDays = QStringLiteral("60");
    QString blackListOffences = QStringLiteral("3");
    QString immuneRank = QStringLiteral("Senior Officer");
    QString damageScoreMessage;

    // The values before any file is read.
    void resetToDefaults();
};

// The chat log window's look and the Universal Pirate switch (Settings.txt).
struct WindowSettings {
    bool chatWindowHorizontal = true;
    bool chatTimeStamps = false;
    bool chatFocusLock = false;
    QString chatWindowGeometry = QStringLiteral("XX");
    bool universalPirate = true;
};

} // namespace th
