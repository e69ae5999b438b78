/*
 * Keeps the hearty list in an order that a plain string sort can produce: every entry is a
 * three-character sort key followed by the name. fill() rewrites the keys for the chosen column,
 * sorts the shared list and joins each name with its table row and note. Commands that change the
 * list, the filter or a mark emit listChanged(), after which fill() has to be called again for
 * fresh rows.
 */
#include "records/HeartyAssist.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "web/StatsReader.h"

namespace th {

namespace {

// Must equal the length of noKey and the padded width in giveSortKeys(), since nameOf() cuts
// exactly this many characters.
constexpr int keyLength = 3;
// Sorts after every rating key (001 to 010), so hearties without a rating come last.
const QString noKey = QStringLiteral("999");

// "003Anna" gives "Anna". An entry without a key would lose the first three letters of its name.
QString nameOf(const QString& entry) {
    return entry.mid(keyLength);
}

// 0-9 from a rating column; -1 for anything else.
int ratingOf(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value <= 9 ? value : -1;
}

} // namespace

HeartyAssist::HeartyAssist(Context& ctx, PirateTable& table, HeartyChoices& choices,
                           HeartyNotes& notes)
    : ctx_(ctx), table_(table), choices_(choices), notes_(notes) {}

void HeartyAssist::setSortColumn(int column) {
    // Column 2 holds the online mark and is no sort column; it and numbers out of range leave the
    // choice as it was.
    if (column == 1 || (column >= 3 && column <= 11)) {
        choices_.sortColumn = column;
    }
    emit listChanged();
}

void HeartyAssist::setOnlineOnly(bool on) {
    choices_.onlineOnly = on;
    emit listChanged();
}

void HeartyAssist::giveSortKeys() {
    for (QString& entry : ctx_.heartyList) {
        const QString name = nameOf(entry);
        const int row = ctx_.heartyTable.find(name);
        QString key = noKey;
        // Row 0 means the name is not in the table. When sorting by name all entries get the same
        // key, so the name behind it decides.
        if (row != 0 && choices_.sortColumn != 1) {
            const int rating =
                ratingOf(ctx_.heartyTable.row(row)[std::size_t(choices_.sortColumn - 1)]);
            if (rating >= 0) {
                // The best rating gets the smallest key: 9 gives "001", 0 gives "010". The zeros
                // are needed because the sort compares text, where "10" would come before "2".
                // Equal ratings fall back to the name.
                key = QStringLiteral("%1").arg(10 - rating, keyLength, 10, QLatin1Char('0'));
            }
        }
        entry = key + name;
    }
}

QList<HeartyAssist::Row> HeartyAssist::fill() {
    giveSortKeys();
    ctx_.heartyList.sort();
    QList<Row> rows;
    for (const QString& entry : ctx_.heartyList) {
        Row row;
        row.name = nameOf(entry);
        const int r = ctx_.heartyTable.find(row.name);
        if (r != 0) {
            const HeartyTable::Row& values = ctx_.heartyTable.row(r);
            row.online = values[1];
            for (std::size_t k = 0; k < row.ratings.size(); ++k) {
                // Columns count from 1 and the array from 0: the nine ratings are columns 3 to 11,
                // at indexes 2 to 10.
                row.ratings[k] = ratingOf(values[k + 2]);
            }
        } else {
            row.ratings.fill(-1);
        }
        // A hearty without a table row has an empty mark and is left out here too.
        if (choices_.onlineOnly && row.online != QLatin1String("+")) {
            continue;
        }
        // Comes before note(), which takes the first line for the name: an empty line there would
        // hide a later one with text.
        notes_.dropEmpty(row.name);
        row.note = notes_.note(row.name);
        rows << row;
    }
    return rows;
}

void HeartyAssist::flipOnline(const QString& name) {
    const int r = ctx_.heartyTable.find(name);
    if (r == 0) {
        return;
    }
    HeartyTable::Row row = ctx_.heartyTable.row(r);
    row[1] = row[1] == QLatin1String("+") ? QStringLiteral("-") : QStringLiteral("+");
    ctx_.heartyTable.setRow(r, row);
    emit listChanged();
}

// Emits no listChanged(), so rows already handed out keep the old note until the next fill().
void HeartyAssist::setNote(const QString& name, const QString& text) {
    if (!name.isEmpty()) {
        notes_.setNote(name, text);
    }
}

void HeartyAssist::remove(const QString& name) {
    // Compared without the key, which changes with the sort column.
    ctx_.heartyList.removeIf([&name](const QString& entry) { return nameOf(entry) == name; });
    emit listChanged();
}

bool HeartyAssist::tell(const QString& name, const QString& text) {
    if (name.isEmpty() || text.isEmpty()) {
        return false;
    }
    ctx_.chatQueue.enqueueDelayed(QStringLiteral("/tell ") + name + QLatin1Char(' ') + text,
                                  QStringLiteral("Hearty assist"));
    return true;
}

void HeartyAssist::who(const QString& name) {
    if (!name.isEmpty()) {
        ctx_.chatQueue.enqueueDelayed(QStringLiteral("/who ") + name,
                                      QStringLiteral("Hearty assist"));
    }
}

Result<void, Refusal> HeartyAssist::loadStats(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    return requestStats(ctx_, table_, name);
}

// "Anna Bell" gives "Anna"; a name that starts with a blank gives an empty text, which edit()
// passes on without a lookup.
QString HeartyAssist::editedPirate(const QString& name) {
    return name.section(QLatin1Char(' '), 0, 0);
}

Result<QString, Refusal> HeartyAssist::edit(const QString& name) {
    const QString pirate = editedPirate(name);
    if (!pirate.isEmpty() && !table_.find(ctx_.identity.ocean, pirate)) {
        return refuse(QStringLiteral("The pirate \"") + pirate +
                      QStringLiteral("\" was not found in your Tallyhand Pirate Database."));
    }
    return pirate;
}

} // namespace th
