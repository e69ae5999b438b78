/*
 * Turns a numbered pattern file into a table of slots and finds the slots that a chat text
 * matches. checkFile judges a file without touching a table, while load and loadLines replace the
 * whole content: title, slots, first empty slot and prefilter. The prefilter is built last because
 * it is keyed from the finished masks. A chat line's candidates must come from the same loaded
 * table that is then asked for matches.
 */
#include "monitor/PatternTable.h"

#include "monitor/WildcardTexts.h"

#include "core/TextFile.h"
#include "monitor/PatternSlots.h"

#include <QFile>

#include <algorithm>

namespace th {

namespace {

const QString marker = QStringLiteral("******Puzzle Pirates******");
constexpr int numberingWidth = 4;

} // namespace

Result<> PatternTable::checkFile(const QString& path) {
    QFile read(path);
    const QString file = QStringLiteral("The chat pattern file ") + path;
    if (!read.open(QIODevice::ReadOnly)) {
        return Failed{file + QStringLiteral(" is missing or cannot be read.")};
    }
    const QByteArray bytes = read.readAll();
    const QStringList lines = textfile::splitLines(bytes);
    if (lines.isEmpty() || (lines.size() == 1 && lines.first().isEmpty())) {
        return Failed{file + QStringLiteral(" is empty.")};
    }
    const qsizetype markerAt = lines.indexOf(marker);
    if (markerAt < 0) {
        return Failed{file + QStringLiteral(" has no line \"") + marker + QStringLiteral("\".")};
    }
    if (markerAt + 1 >= lines.size() || lines.at(markerAt + 1).isEmpty()) {
        return Failed{file + QStringLiteral(" holds no pattern after its line \"") + marker +
                      QStringLiteral("\".")};
    }
    // The whole file: every pattern numbered as its slot, up to the last slot the program reads,
    // and its last line finished.
    int patterns = 0;
    for (qsizetype i = markerAt + 1; i < lines.size() && !lines.at(i).isEmpty(); ++i) {
        bool numbered = false;
        if (lines.at(i).left(numberingWidth - 1).toInt(&numbered) != ++patterns || !numbered) {
            return Failed{file +
                          QStringLiteral(" is damaged at line %1: it should hold pattern %2.")
                              .arg(i + 1)
                              .arg(patterns)};
        }
    }
    // The count alone cannot show a last line broken off in the middle, so the file must also end
    // with a newline.
    if (patterns < chatpattern::lastUsedSlot || !bytes.endsWith('\n')) {
        return Failed{file +
                      QStringLiteral(" is cut short: it ends at pattern %1 of the %2 the program "
                                     "reads.")
                          .arg(patterns)
                          .arg(chatpattern::lastUsedSlot)};
    }
    return {};
}

bool PatternTable::load(const QString& path, const QString& pirate, const QString& ocean) {
    const auto lines = textfile::readLines(path);
    // An unreadable file is loaded as no lines at all, which empties the table instead of keeping
    // the patterns of the file before.
    loadLines(lines.value_or(QStringList()), pirate, ocean);
    return bool(lines);
}

void PatternTable::loadLines(const QStringList& lines, const QString& pirate,
                             const QString& ocean) {
    slots_.fill(Slot{});
    dropped_ = 0;
    title_ = lines.size() >= 2 ? lines[1] : QString();
    title_.replace(QStringLiteral("<PIRATENAME>"), pirate);
    title_.replace(QStringLiteral("<OCEANNAME>"), ocean);

    const qsizetype markerAt = lines.indexOf(marker);
    const qsizetype start = markerAt < 0 ? 0 : markerAt + 1;
    for (qsizetype i = start; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const qsizetype slot = i - start;
        // slot counts from 0 here, so slot 1 sits at index 0. Past the end of the table the loop
        // goes on only to count the lines.
        if (slot >= slotCount) {
            ++dropped_;
            continue;
        }
        QString text = lines[i].mid(numberingWidth);
        text.replace(QStringLiteral("<WILDCARD>"), QStringLiteral("*"));
        // A line with nothing after its numbering leaves its slot empty, yet the lines after it
        // keep their own positions.
        if (!text.isEmpty()) {
            slots_[slot].mask = Mask(text);
            // A pattern of the form * says, "*" has 11 characters, and the 8 from the second on
            // are the separator, from the blank to the opening quote. A text of two characters
            // would ask mid for a length of -1, which means everything to the end.
            if (text.size() >= 3) {
                slots_[slot].separator = text.mid(1, text.size() - 3);
            }
            slots_[slot].text = std::move(text);
        }
    }
    std::vector<const Mask*> masks(slotCount, nullptr);
    firstEmpty_ = slotCount + 1;
    // Going downwards leaves the lowest empty slot in firstEmpty_. A malformed pattern keeps its
    // null entry, so the prefilter never offers it, but it does not end the scan of firstMatch.
    for (int slot = slotCount; slot >= 1; --slot) {
        const Slot& s = slots_[std::size_t(slot - 1)];
        if (s.text.isEmpty()) {
            firstEmpty_ = slot;
        } else if (s.mask.valid()) {
            masks[std::size_t(slot - 1)] = &s.mask;
        }
    }
    prefilter_.build(masks);
}

const PatternTable::Slot* PatternTable::at(int slot) const {
    return slot >= 1 && slot <= slotCount ? &slots_[slot - 1] : nullptr;
}

int PatternTable::firstMatch(QStringView body, int lastSlot) const {
    for (int slot = 1; slot <= lastSlot && slot <= slotCount; ++slot) {
        const Slot& s = slots_[slot - 1];
        if (s.text.isEmpty()) {
            return 0;
        }
        if (s.mask.matches(body)) {
            return slot;
        }
    }
    return 0;
}

int PatternTable::firstMatch(const ChatLine& line, int lastSlot) const {
    // Stopping before the first empty slot gives the same answer as the scan over a plain body:
    // with slot 40 empty and lastSlot 249, slot 39 is the last one tried.
    const int last = std::min({lastSlot, firstEmpty_ - 1, slotCount});
    for (int slot = line.candidates.next(0); slot != 0 && slot <= last;
         slot = line.candidates.next(slot)) {
        if (slots_[std::size_t(slot - 1)].mask.matches(line.body)) {
            return slot;
        }
    }
    return 0;
}

const QString& PatternTable::separator(int slot) const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const QString none;
    const Slot* s = at(slot);
    return s == nullptr ? none : s->separator;
}

QString PatternTable::pattern(int slot) const {
    const Slot* s = at(slot);
    return s == nullptr ? QString() : s->text;
}

QStringList PatternTable::captures(QStringView body, int slot) const {
    return matches(body, slot) ? wildcardTexts(pattern(slot), body) : QStringList();
}

QList<int> PatternTable::invalidSlots() const {
    QList<int> invalid;
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!slots_[slot - 1].text.isEmpty() && !slots_[slot - 1].mask.valid()) {
            invalid << slot;
        }
    }
    return invalid;
}

} // namespace th
