#pragma once

#include "core/Result.h"
#include "monitor/ChatLine.h"
#include "monitor/Mask.h"
#include "monitor/PatternPrefilter.h"
#include "monitor/PatternSlots.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace th {

// The numbered chat patterns of a language file (slots 1-500) and the game window title it gives.
//
// The file: line 2 is the window title ("<PIRATENAME>" and "<OCEANNAME>" replaced); the patterns
// start after the line "******Puzzle Pirates******" (at line 1 when there is none), one slot a
// line, each line's first 4 characters (the file's own numbering) dropped and every "<WILDCARD>"
// made "*"; the first empty line or the end of the file ends them. Pattern lines past slot 500
// are cut off and counted in droppedLines(), never spilling into memory the table does not have.
class PatternTable {
public:
    static constexpr int slotCount = 500;

    // Fails, naming the file at `path`, with what makes it unusable: missing, empty, without the
    // marker line or a pattern after it, a pattern line not numbered as its slot, or a file cut
    // short (ending before the last slot a handler tests, or in the middle of a line).
    static Result<> checkFile(const QString& path);

    // Clears every slot, then reads the file. False when the file cannot be read.
    bool load(const QString& path, const QString& pirate, const QString& ocean);
    void loadLines(const QStringList& lines, const QString& pirate, const QString& ocean);

    // True when `slot` holds a pattern and the whole body matches it. Asked of every chat line
    // many times over, so it is inline.
    bool matches(QStringView body, int slot) const {
        if (slot < 1 || slot > slotCount) {
            return false;
        }
        const Slot& s = slots_[std::size_t(slot - 1)];
        return s.mask.matches(body) && !s.text.isEmpty();
    }
    // The first slot from 1 to `lastSlot` whose pattern matches the body, stopping at the first
    // empty slot; 0 when none.
    int firstMatch(QStringView body, int lastSlot) const;
    // The same answers for a chat line, tried only on the slots it was sifted down to
    // (line.candidates; a line never sifted is tried on every slot), each slot once a line.
    bool matches(const ChatLine& line, int slot) const {
        if (!line.candidates.has(slot)) {
            return false;
        }
        if (line.tried.has(slot)) {
            return line.matched.has(slot);
        }
        line.tried.add(slot);
        const bool match = matches(line.body, slot);
        if (match) {
            line.matched.add(slot);
        }
        return match;
    }
    int firstMatch(const ChatLine& line, int lastSlot) const;
    // The slots whose patterns may match `body` (PatternPrefilter), for ChatLine::candidates.
    SlotSet candidates(QStringView body) const { return prefilter_.candidates(body); }
    // A channel slot's pattern without its first character and its last two: the text between
    // the speaker and the spoken words, ending with the opening quote. Cut once, at loading.
    const QString& separator(int slot) const;
    // The slot's pattern text ("*" for every wildcard); empty for an empty or unknown slot.
    QString pattern(int slot) const;
    // The texts the wildcards of the slot's pattern stand for in a body that matches it, in
    // order, each as short as the literal text after it allows ("Bob", "Dizzy Carter" from
    // "Bob swings a devious blow against Dizzy Carter, jarring some treasure loose!"). Nothing
    // when the body does not match or the pattern holds "?" or a bracket expression.
    QStringList captures(QStringView body, int slot) const;

    const QString& gameWindowTitle() const { return title_; }
    // Slots whose pattern is malformed; they match nothing.
    QList<int> invalidSlots() const;
    // Pattern lines that came after slot 500 and were ignored.
    int droppedLines() const { return dropped_; }

private:
    struct Slot {
        QString text;
        Mask mask;
        QString separator;
    };
    const Slot* at(int slot) const;

    std::array<Slot, slotCount> slots_;
    PatternPrefilter prefilter_;
    // The first empty slot, where the scan of firstMatch stops (slotCount + 1 when none is).
    int firstEmpty_ = 1;
    QString title_;
    int dropped_ = 0;
};

} // namespace th
