#pragma once

#include <QString>
#include <QStringList>

namespace th {

class FileWriter;

// HeartyNotes.txt of the list folder: one free note per hearty, each line ":" + name + ":" + note.
// Lines of any other shape are kept as they are, so a damaged or foreign line is never lost.
class HeartyNotes {
public:
    // Files are written by `files`, which reports a failure.
    explicit HeartyNotes(FileWriter& files) : files_(files) {}

    // Reads the file (Latin-1, LF or CR LF); a missing file is created empty. False when it exists
    // but could not be read.
    bool load(const QString& path);
    // Queues the whole file, lines ended by CR LF. A file that exists but could not be read is
    // left as it is (and the failure reported), so notes never read are never overwritten.
    void save() const;

    // The note of the first line for `name`; empty when there is none.
    QString note(const QString& name) const;
    // Replaces the first line for `name`, or appends one.
    void setNote(const QString& name, const QString& text);
    // Deletes the lines for `name` whose note is empty.
    void dropEmpty(const QString& name);

    const QStringList& lines() const { return lines_; }

private:
    FileWriter& files_;
    QString path_;
    bool unreadable_ = false;
    QStringList lines_;
};

} // namespace th
