#include "monitor/LanguageCheck.h"

#include "monitor/ChatLine.h"
#include "monitor/ChatLineFilter.h"
#include "monitor/PatternTable.h"

#include <QRegularExpression>

#include <algorithm>

namespace th {

namespace {

bool isWordPart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('\'');
}

bool isNumber(QStringView word) {
    bool digit = false;
    for (const QChar c : word) {
        if (c.isDigit()) {
            digit = true;
        } else if (c != QLatin1Char(',')) {
            return false;
        }
    }
    return digit;
}

const QString name = QStringLiteral("<name>");

} // namespace

LanguageCheck::LanguageCheck(const PatternTable& patterns) : patterns_(patterns) {
    for (int slot = 1; slot <= PatternTable::slotCount; ++slot) {
        const QString pattern = patterns_.pattern(slot);
        if (pattern.isEmpty()) {
            continue;
        }
        slots_ << slot;
        unmatchedSlots_ << slot;
        static const QRegularExpression capitalised(QStringLiteral("\\b[A-Z][A-Za-z'-]*"));
        for (auto it = capitalised.globalMatch(pattern); it.hasNext();) {
            const QString word = it.next().captured();
            if (!sentenceWords_.contains(word)) {
                sentenceWords_ << word;
            }
        }
    }
}

bool LanguageCheck::isDateLine(QStringView raw) {
    static const QRegularExpression date(
        QStringLiteral("^={5,6} \\d{4}/\\d{1,2}/\\d{1,2} ={5,6}$"));
    return date.match(raw.toString()).hasMatch();
}

void LanguageCheck::addLine(const QString& raw) {
    if (!chatlinefilter::hasStamp(raw)) {
        if (!raw.isEmpty() && !isDateLine(raw)) {
            ++unstampedLines_;
        }
        return;
    }
    ++chatLines_;
    const QStringView body = QStringView(raw).mid(ChatLine::stampLength);
    // Slots that matched before need no second look: only the ones still unmatched are tried.
    bool recognised = false;
    for (auto it = unmatchedSlots_.begin(); it != unmatchedSlots_.end();) {
        if (patterns_.matches(body, *it)) {
            recognised = true;
            it = unmatchedSlots_.erase(it);
        } else {
            ++it;
        }
    }
    if (recognised) {
        return;
    }
    for (int slot : slots_) {
        if (patterns_.matches(body, slot)) {
            return;
        }
    }
    ++unmatchedLines_;
    const QString shape = shapeOf(body.toString(), sentenceWords_);
    const auto found = shapeIndex_.constFind(shape);
    if (found != shapeIndex_.constEnd()) {
        ++shapes_[*found].count;
    } else if (shapes_.size() < maxShapes) {
        shapeIndex_.insert(shape, shapes_.size());
        shapes_.append({shape, 1, raw});
    } else {
        ++uncountedShapeLines_;
    }
}

QList<LanguageCheck::Shape> LanguageCheck::shapes() const {
    QList<Shape> sorted = shapes_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Shape& a, const Shape& b) { return a.count > b.count; });
    return sorted;
}

QList<int> LanguageCheck::slotsNeverMatched() const {
    return unmatchedSlots_;
}

QString LanguageCheck::shapeOf(const QString& body, const QStringList& sentenceWords) {
    QString text = body;
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = text.lastIndexOf(QLatin1Char('"'));
    if (open >= 0 && close > open) {
        text = text.left(open) + QStringLiteral("\"<text>\"") + text.mid(close + 1);
    }
    QString shape;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isWordPart(text[i])) {
            shape += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && (isWordPart(text[end]) || text[end] == QLatin1Char(','))) {
            ++end;
        }
        // A comma belongs to a number ("82,738"), not to the word before a list's next name.
        while (end > i && text[end - 1] == QLatin1Char(',')) {
            --end;
        }
        const QString word = text.mid(i, end - i);
        qsizetype wordEnd = end;
        if (isNumber(word)) {
            shape += QStringLiteral("<n>");
        } else if (word.front().isUpper() && !sentenceWords.contains(word)) {
            // The words of one name: further capitalised words after single blanks.
            while (wordEnd + 1 < text.size() && text[wordEnd] == QLatin1Char(' ') &&
                   text[wordEnd + 1].isUpper()) {
                qsizetype next = wordEnd + 1;
                while (next < text.size() && isWordPart(text[next])) {
                    ++next;
                }
                if (sentenceWords.contains(text.mid(wordEnd + 1, next - wordEnd - 1))) {
                    break;
                }
                wordEnd = next;
            }
            shape += name;
        } else {
            shape += word;
        }
        i = wordEnd;
    }
    // "<name>, <name>, <name>" is one list, whatever its length.
    static const QRegularExpression list(QStringLiteral("<name>(, <name>)+"));
    return shape.replace(list, QStringLiteral("<names>"));
}

QStringList LanguageCheck::report(const QString& languageFile) const {
    QStringList out;
    const QList<Shape> sorted = shapes();
    if (unmatchedLines_ == 0) {
        out << QStringLiteral("Every one of %1 chat lines matches a slot of %2.")
                   .arg(chatLines_)
                   .arg(languageFile);
    } else {
        out << QStringLiteral("%1 of %2 chat lines match no slot of %3, in %4 %5:")
                   .arg(unmatchedLines_)
                   .arg(chatLines_)
                   .arg(languageFile)
                   .arg(sorted.size() + (uncountedShapeLines_ > 0 ? 1 : 0))
                   .arg(sorted.size() == 1 && uncountedShapeLines_ == 0 ? QStringLiteral("shape")
                                                                        : QStringLiteral("shapes"));
    }
    for (const Shape& shape : sorted) {
        out << QStringLiteral("%1  %2").arg(shape.count, 8).arg(shape.shape)
            << QStringLiteral("          e.g. %1").arg(shape.example);
    }
    if (uncountedShapeLines_ > 0) {
        out << QStringLiteral("%1 more lines, of shapes beyond the first %2, are not listed.")
                   .arg(uncountedShapeLines_)
                   .arg(maxShapes);
    }
    if (unstampedLines_ > 0) {
        out << QStringLiteral("Lines without a time stamp, not read: %1.").arg(unstampedLines_);
    }
    QStringList numbers;
    for (int slot : unmatchedSlots_) {
        numbers << QString::number(slot);
    }
    out << QString()
        << (numbers.isEmpty() ? QStringLiteral("Every slot matched at least one line.")
                              : QStringLiteral("Slots that matched no line: ") +
                                    numbers.join(QStringLiteral(", ")));
    return out;
}

} // namespace th
