// Wraps an encrypted SQLite connection and its prepared statements in owning objects. A Database
// opens the file, sets the key and reads the schema to test it, keeping a failure as text in
// `failure_`. Statements are prepared on that connection, then bound, stepped, read and reset
// before running again. The macro must precede the header, which declares sqlite3_key only when it
// is set.
#define SQLITE_HAS_CODEC 1
#include "database/SqlCipher.h"

#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace th::sql {

void Statement::Finalizer::operator()(sqlite3_stmt* stmt) const {
    sqlite3_finalize(stmt);
}

// A failed prepare leaves `stmt_` empty; the reason stays with the connection until a later call
// replaces it.
Statement::Statement(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
        stmt_.reset(stmt);
    } else {
        sqlite3_finalize(stmt);
    }
}

void Statement::bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as `utf8` is gone once this returns.
    sqlite3_bind_text(stmt_.get(), index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int index, qint64 number) {
    sqlite3_bind_int64(stmt_.get(), index, number);
}

int Statement::step() {
    return sqlite3_step(stmt_.get());
}

void Statement::reset() {
    sqlite3_reset(stmt_.get());
    // Resetting alone keeps the old bindings; cleared, a parameter left unbound next time is NULL.
    sqlite3_clear_bindings(stmt_.get());
}

QString Statement::text(int column) const {
    // The text is fetched first because that may convert the value, changing its byte count.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(stmt_.get(), column));
}

qint64 Statement::number(int column) const {
    return sqlite3_column_int64(stmt_.get(), column);
}

void Database::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

Database::Database(const QString& path, const QString& key, bool create) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    // Owned before the check, since even a failed open can leave a handle to close.
    db_.reset(db);
    if (opened != SQLITE_OK) {
        failure_ = db != nullptr ? QString::fromUtf8(sqlite3_errmsg(db))
                                 : QString::fromUtf8(sqlite3_errstr(opened));
        return;
    }
    const QByteArray keyBytes = key.toUtf8();
    if (sqlite3_key(db, keyBytes.constData(), int(keyBytes.size())) != SQLITE_OK) {
        failure_ = errorMessage();
        return;
    }
    // Keying always succeeds; the first read of the file is what checks the key.
    if (const Result<> read = exec("SELECT count(*) FROM sqlite_master"); !read) {
        failure_ = read.reason();
        keyRejected_ = sqlite3_errcode(db) == SQLITE_NOTADB;
    }
}

Result<> Database::exec(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return Failed{errorMessage()};
    }
    return {};
}

QString Database::errorMessage() const {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_.get()));
    // "disk I/O error" says little; the system's own reason says what to mend (a full disk, a
    // read-only file system, a file the program may not write).
    const int code = sqlite3_errcode(db_.get()) & 0xff;
    const int system = sqlite3_system_errno(db_.get());
    // The mask reduces an extended code to its primary one: SQLITE_IOERR_WRITE, 778, becomes 10,
    // SQLITE_IOERR.
    if (system == 0 || (code != SQLITE_IOERR && code != SQLITE_FULL && code != SQLITE_CANTOPEN &&
                        code != SQLITE_READONLY && code != SQLITE_PERM)) {
        return message;
    }
    return QStringLiteral("%1 (%2)").arg(message, QString::fromLocal8Bit(std::strerror(system)));
}

} // namespace th::sql
