/*
 * Turns a pillage row into its line of text and back, and orders such lines. format pads the name
 * with "~" and ends each field with "^"; parse drops every "~" and splits at "^". Both hold
 * numbers between 0 and their field's maximum, so a row outside those limits comes back changed.
 */
#include "booty/PillageRow.h"

#include <QStringList>

#include <algorithm>

namespace th {

namespace {

int readField(const QStringList& fields, int index, int max) {
    bool ok = false;
    // A missing field reads as empty text and gives 0, as does a number too big for qlonglong; one
    // that converts but exceeds max gives max.
    const qlonglong value = fields.value(index).toLongLong(&ok);
    if (!ok || value < 0) {
        return 0;
    }
    return int(std::min<qlonglong>(value, max));
}

QString digits(int value, int width, int max) {
    // rightJustified only pads, so the width holds while max has no more than width digits: 7 at
    // width 2 gives "07".
    return QString::number(std::clamp(value, 0, max)).rightJustified(width, QLatin1Char('0'));
}

// Blank and "~" first, then everything else case-blind in character order.
int sortKey(QChar c) {
    if (c == QLatin1Char(' ')) {
        return 0;
    }
    if (c == QLatin1Char('~')) {
        return 1;
    }
    // Adding 2 keeps other characters behind blank and "~", so a padded "Bob~~" comes before
    // "Bobby".
    return 2 + c.toCaseFolded().unicode();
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

// Text differing only in letter case is equivalent here: neither side is less.
bool pillageRowLess(const QString& a, const QString& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return sortKey(x) < sortKey(y); });
}

} // namespace th
