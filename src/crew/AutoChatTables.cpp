/*
 * Keeps two fixed arrays of key and message rows, turns them into "key=message" lines and back,
 * and queues a row's message for the chat. A typed command goes from runCommand() through
 * commandButton() to sayLetter() or sayMain(), where button releases enter directly, and both end
 * in say(). Letter rows are found by their key when loaded, main rows by their position, so the
 * order of the main lines matters in the file. Main keys may be empty for a while, until refresh()
 * gives them their digit.
 */
#include "crew/AutoChatTables.h"

#include "core/ChatQueue.h"
#include "core/FileWriter.h"
#include "core/TextFile.h"

#include <QDir>

#include <algorithm>

namespace th {

namespace {

QString letterKey(int index) {
    return QString(QChar(u'A' + index));
}

QString digitKey(int index) {
    return QString::number(index + 1);
}

// Key and message split at the first "=": a message may hold "=", a key may not.
AutoChatTables::Row splitRow(const QString& line) {
    const qsizetype at = line.indexOf(QLatin1Char('='));
    if (at < 0) {
        // A line without "=" is all key, with an empty message.
        return {line, {}};
    }
    // "2=a=b" gives the key "2" and the message "a=b". Only the message is cut to the limit, the
    // key is not.
    return {line.left(at), line.mid(at + 1).left(AutoChatTables::messageLimit)};
}

// splitRow() undoes this only while the key holds no "=", which is why keyAccepted() refuses such
// a key.
QString rowLine(const AutoChatTables::Row& row) {
    return row.key + QLatin1Char('=') + row.message;
}

// The message is tested before the prefix is added, so an empty row never queues a bare prefix.
bool say(const QString& message, ChatQueue& queue, const QString& prefix) {
    if (message.isEmpty()) {
        return false;
    }
    queue.enqueueDelayed(prefix + message, QStringLiteral("AutoChat button"));
    return true;
}

} // namespace

AutoChatTables::AutoChatTables() {
    for (int i = 0; i < letterCount; ++i) {
        letters_[std::size_t(i)].key = letterKey(i);
    }
    for (int i = 0; i < mainCount; ++i) {
        mains_[std::size_t(i)].key = digitKey(i);
    }
}

void AutoChatTables::load(const QString& listFolder) {
    *this = AutoChatTables();
    // The table was reset first, so no row of an earlier load or edit survives; a file that cannot
    // be read counts as one without lines.
    const QDir folder(listFolder);
    // Letter keys are fixed: a line finds its row by its key.
    for (const QString& line : textfile::readLines(folder.filePath(QStringLiteral("ChatBtns.txt")))
                                   .value_or(QStringList())) {
        const Row row = splitRow(line);
        if (row.key.size() == 1) {
            // "c=hi" gives 'C' - 'A' = 2, the third row; a key such as "1" gives a negative index,
            // which the range test drops. When a letter comes twice, the later line wins.
            const int index = row.key[0].toUpper().unicode() - u'A';
            if (index >= 0 && index < letterCount) {
                letters_[std::size_t(index)].message = row.message;
            }
        }
    }
    // Main keys are the user's names: the rows are the file's first four lines.
    const QStringList mainLines =
        textfile::readLines(folder.filePath(QStringLiteral("ChatBtns2.txt")))
            .value_or(QStringList());
    for (int i = 0; i < mainCount && i < mainLines.size(); ++i) {
        mains_[std::size_t(i)] = splitRow(mainLines[i]);
    }
    // A main line such as "=hi" in third place was read with an empty key and becomes "3" here.
    refresh();
}

void AutoChatTables::save(FileWriter& files, const QString& listFolder) const {
    QStringList letterLines;
    for (const Row& row : letters_) {
        letterLines << rowLine(row);
    }
    QStringList mainLines;
    for (const Row& row : mains_) {
        mainLines << rowLine(row);
    }
    const QDir folder(listFolder);
    files.writeLines(folder.filePath(QStringLiteral("ChatBtns.txt")), letterLines);
    files.writeLines(folder.filePath(QStringLiteral("ChatBtns2.txt")), mainLines);
}

void AutoChatTables::setLetterMessage(int index, const QString& message) {
    if (index >= 0 && index < letterCount) {
        letters_[std::size_t(index)].message = message.left(messageLimit);
    }
}

bool AutoChatTables::setMainRow(int index, const QString& key, const QString& message) {
    if (index < 0 || index >= mainCount) {
        return false;
    }
    // The row's own key is left out, so storing a row again under its present key is no duplicate.
    QStringList others;
    for (int i = 0; i < mainCount; ++i) {
        if (i != index) {
            others << mains_[std::size_t(i)].key;
        }
    }
    Row& row = mains_[std::size_t(index)];
    row.message = message.left(messageLimit);
    if (!keyAccepted(key, others)) {
        return false;
    }
    // An accepted empty key stays empty here until refresh() runs.
    row.key = key;
    return true;
}

bool AutoChatTables::keyAccepted(const QString& key, const QStringList& otherKeys) {
    // Keys are compared with case, so "Ahoy" and "ahoy" may stand side by side. Several rows may
    // be empty at once.
    return !key.contains(QLatin1Char('=')) && (key.isEmpty() || !otherKeys.contains(key));
}

std::optional<QString> AutoChatTables::committedCell(const QString& text,
                                                     const std::optional<QStringList>& otherKeys) {
    // Cut before the check, so the key judged is the very key that would be stored: two long keys
    // differing only past the limit count as equal.
    QString cut = text.left(messageLimit);
    if (otherKeys && !keyAccepted(cut, *otherKeys)) {
        return std::nullopt;
    }
    return cut;
}

QList<AutoChatTables::Row> AutoChatTables::keepFourMainRows(QList<Row> rows) {
    while (rows.size() < mainCount) {
        // The first number from 1 up that no row holds as its key, so keys stay unique.
        int number = 1;
        // Rows keyed "2" and "x" get "1" and then "3", since each search also sees the rows
        // appended before it. Four rows or more come back unchanged.
        while (std::any_of(rows.cbegin(), rows.cend(),
                           [&](const Row& row) { return row.key == QString::number(number); })) {
            ++number;
        }
        rows.append({QString::number(number), {}});
    }
    return rows;
}

void AutoChatTables::refresh() {
    for (int i = 0; i < mainCount; ++i) {
        if (mains_[std::size_t(i)].key.isEmpty()) {
            mains_[std::size_t(i)].key = digitKey(i);
        }
    }
}

// The index must be within the letter rows; unlike sayLetter(), nothing checks it here.
QString AutoChatTables::letterHint(int index) const {
    const Row& row = letters_[std::size_t(index)];
    return row.message.isEmpty() ? QString() : row.key + QStringLiteral(" : ") + row.message;
}

QString AutoChatTables::mainHint(int index) const {
    const Row& row = mains_[std::size_t(index)];
    return row.message.isEmpty() ? QString() : row.key + QStringLiteral(" : ") + row.message;
}

bool AutoChatTables::sayLetter(int index, ChatQueue& queue, const QString& prefix) const {
    return index >= 0 && index < letterCount &&
           say(letters_[std::size_t(index)].message, queue, prefix);
}

bool AutoChatTables::sayMain(int index, ChatQueue& queue, const QString& prefix) const {
    return index >= 0 && index < mainCount &&
           say(mains_[std::size_t(index)].message, queue, prefix);
}

std::optional<AutoChatTables::Button> AutoChatTables::commandButton(const QString& command) {
    const QString c = command.toLower();
    if (c.size() != 3) {
        return std::nullopt;
    }
    // The upper bound is 'a' + 20 = 'u', so "/TT" gives index 19 and "/uu" no button. The length
    // test above makes all three characters readable.
    if (c[0] == QLatin1Char('/') && c[1] == c[2] && c[1] >= QLatin1Char('a') &&
        c[1] < QChar(u'a' + letterCount)) {
        return Button{false, c[1].unicode() - u'a'};
    }
    // The digit is the row's position, whatever key the user gave it: "'/3" fires index 2.
    if (c.startsWith(QLatin1String("'/")) && c[2] >= QLatin1Char('1') &&
        c[2] < QChar(u'1' + mainCount)) {
        return Button{true, c[2].unicode() - u'1'};
    }
    return std::nullopt;
}

bool AutoChatTables::runCommand(const QString& command, ChatQueue& queue) const {
    // False stands both for text that is no command and for a command whose button has no message.
    const auto button = commandButton(command);
    if (!button) {
        return false;
    }
    const QString prefix(hotkeyPrefix);
    return button->main ? sayMain(button->index, queue, prefix)
                        : sayLetter(button->index, queue, prefix);
}

} // namespace th
