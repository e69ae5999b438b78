#include "booty/PillageRow.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <tuple>

namespace th {

namespace {

int readField(const QStringList& fields, int index, int max) {
    bool ok = false;
    const qlonglong value = fields.value(index).toLongLong(&ok);
    if (!ok || value < 0) {
        return 0;
    }
    return int(std::min<qlonglong>(value, max));
}

QString digits(int value, int width, int max) {
    return QString::number(std::clamp(value, 0, max)).rightJustified(width, QLatin1Char('0'));
}

// Blank and "~" first, then everything else case-blind in character order.
int slowSortKey(QChar c) {
    if (c == QLatin1Char(' ')) {
        return 0;
    }
    if (c == QLatin1Char('~')) {
        return 1;
    }
    return 2 + c.toCaseFolded().unicode();
}

// The keys of the Latin-1 characters, which names are made of, looked up rather than folded:
// names are compared a dozen times for every row found.
const std::array<int, 256> latin1Keys = [] {
    std::array<int, 256> keys{};
    for (int c = 0; c < 256; ++c) {
        keys[std::size_t(c)] = slowSortKey(QChar(c));
    }
    return keys;
}();

int sortKey(QChar c) {
    return c.unicode() < 256 ? latin1Keys[c.unicode()] : slowSortKey(c);
}

} // namespace

PillageRow PillageRow::parse(const QString& line) {
    QString text = line;
    text.remove(QLatin1Char('~'));
    const QStringList fields = text.split(QLatin1Char('^'));
    PillageRow row;
    row.name = fields.value(0).left(nameWidth);
    row.battles = readField(fields, 1, countMax);
    row.fruit = readField(fields, 2, countMax);
    row.gold = readField(fields, 3, countMax);
    for (int slot = 1; slot <= kbSlots; ++slot) {
        row.kb[slot - 1] = readField(fields, 3 + slot, shareMax);
    }
    return row;
}

QString PillageRow::format() const {
    QString line = name.left(nameWidth).leftJustified(nameWidth, QLatin1Char('~'));
    line += QLatin1Char('^');
    for (int count : {battles, fruit, gold}) {
        line += digits(count, 2, countMax) + QLatin1Char('^');
    }
    for (int share : kb) {
        line += digits(share, 7, shareMax) + QLatin1Char('^');
    }
    return line;
}

namespace {

// The value held to [0, max] as `width` digits, leading zeros included, and the "^" after them.
char* writeDigits(char* out, int value, int width, int max) {
    value = std::clamp(value, 0, max);
    int i = width - 1;
    for (; i >= 0 && value > 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    // Most fields are 0 or short: the rest is leading zeros.
    std::fill(out, out + i + 1, '0');
    out[width] = '^';
    return out + width + 1;
}

} // namespace

char* PillageRow::writeLatin1(char* out) const {
    const qsizetype nameLength = std::min<qsizetype>(name.size(), nameWidth);
    const QChar* chars = name.constData();
    for (qsizetype i = 0; i < nameLength; ++i) {
        const char16_t c = chars[i].unicode();
        *out++ = c < 0x100 ? char(c) : '?';
    }
    out = std::fill_n(out, nameWidth - nameLength, '~');
    *out++ = '^';
    for (int count : {battles, fruit, gold}) {
        out = writeDigits(out, count, 2, countMax);
    }
    for (int share : kb) {
        out = writeDigits(out, share, 7, shareMax);
    }
    return out;
}

RowNameProblem rowNameProblem(const QString& name) {
    if (name.isEmpty()) {
        return RowNameProblem::Empty;
    }
    if (name.size() > PillageRow::nameWidth) {
        return RowNameProblem::TooLong;
    }
    for (QChar c : name) {
        if (c == QLatin1Char('^') || c == QLatin1Char('~') || c.isSpace()) {
            return RowNameProblem::BadCharacter;
        }
    }
    return RowNameProblem::None;
}

namespace {

// -1, 0 or 1 as the name fields order.
int compareNames(const QString& a, const QString& b) {
    // Past both names the fields are "~" alike.
    const qsizetype end = std::min<qsizetype>(std::max(a.size(), b.size()), PillageRow::nameWidth);
    for (qsizetype i = 0; i < end; ++i) {
        const int x = i < a.size() ? sortKey(a[i]) : sortKey(QLatin1Char('~'));
        const int y = i < b.size() ? sortKey(b[i]) : sortKey(QLatin1Char('~'));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

} // namespace

bool pillageNameLess(const QString& a, const QString& b) {
    return compareNames(a, b) < 0;
}

// The counts and shares follow the name as fixed-width digits, so they order as numbers.
bool pillageRowLess(const PillageRow& a, const PillageRow& b) {
    if (const int names = compareNames(a.name, b.name); names != 0) {
        return names < 0;
    }
    const auto numbers = [](const PillageRow& r) {
        return std::tuple(r.battles, r.fruit, r.gold, r.kb);
    };
    return numbers(a) < numbers(b);
}

} // namespace th
