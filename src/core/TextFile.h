#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace th::textfile {

// What a file is to hold, in pieces written one after another. The whole file converts to one
// piece; a long file kept in pieces (the pillage back-up, the voyage ledger) is written without
// first being copied into one.
struct Pieces {
    Pieces() = default;
    Pieces(QByteArray whole) { list.append(std::move(whole)); } // NOLINT: the whole file
    Pieces(QList<QByteArray> pieces) : list(std::move(pieces)) {}

    QByteArray joined() const;

    QList<QByteArray> list;
};

// Plain 8-bit text files as the program and the game keep them. Bytes are read as Latin-1 so any
// byte survives a read and a write unchanged; lines may end in LF or CR LF, a last line without a
// line break still counts and a final line break adds no empty line. Fails with the system's
// reason when the file cannot be opened.
Result<QStringList> readLines(const QString& path);
QStringList splitLines(const QByteArray& bytes);

// Every line followed by CR LF, in Latin-1.
QByteArray linesBytes(const QStringList& lines);

// Writes every line followed by CR LF, replacing the file atomically (temporary file, then rename),
// so a crash never leaves half a list, and durably (file and folder synced to the disk), so a
// power cut never brings the old list back. An error of any write, of the sync or of the close
// (a full disk, a read-only or failing device) keeps the old file as it was. Creates missing
// parent folders. Fails with the system's reason.
Result<> writeLines(const QString& path, const QStringList& lines);

// Same atomic replacement with exact bytes, the pieces one after another.
Result<> writeBytes(const QString& path, const Pieces& bytes);

// What the user is told when a file could not be written: the file and the system's reason.
QString writeFailure(const QString& path, const QString& reason);

} // namespace th::textfile
