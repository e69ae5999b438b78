/*
 * Holds the notes file as plain lines in memory and finds a note by its line's prefix, so reading
 * or changing one scans the lines from the top. Loading comes first, since it sets the path that
 * saving writes to; changed notes reach the file only through a save.
 */
#include "records/HeartyNotes.h"

#include "core/FileWriter.h"
#include "core/TextFile.h"

#include <QFileInfo>

namespace th {

namespace {

// The closing colon keeps "Ann" from matching the line of "Anna".
QString head(const QString& name) {
    return QLatin1Char(':') + name + QLatin1Char(':');
}

} // namespace

bool HeartyNotes::load(const QString& path) {
    path_ = path;
    unreadable_ = false;
    lines_.clear();
    if (!QFileInfo::exists(path)) {
        files_.writeLines(path, {});
        return true;
    }
    const auto lines = textfile::readLines(path);
    if (!lines) {
        unreadable_ = true;
        return false;
    }
    lines_ = *lines;
    return true;
}

void HeartyNotes::save() const {
    if (path_.isEmpty()) {
        return;
    }
    if (unreadable_) {
        files_.reportFailure(path_, QStringLiteral("it could not be read"));
        return;
    }
    files_.writeLines(path_, lines_);
}

QString HeartyNotes::note(const QString& name) const {
    const QString h = head(name);
    for (const QString& line : lines_) {
        if (line.startsWith(h)) {
            return line.mid(h.size());
        }
    }
    return {};
}

void HeartyNotes::setNote(const QString& name, const QString& text) {
    const QString h = head(name);
    // A note is one line of the file.
    QString note = text;
    note.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (QString& line : lines_) {
        if (line.startsWith(h)) {
            line = h + note;
            return;
        }
    }
    lines_ << h + note;
}

// Removes whole lines equal to the bare prefix, so a note of blanks stays.
void HeartyNotes::dropEmpty(const QString& name) {
    lines_.removeAll(head(name));
}

} // namespace th
