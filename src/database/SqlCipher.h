#pragma once

#include "core/Result.h"

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace th::sql {

// A prepared statement. Values go in through bind() only, never into the SQL text.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql);

    bool valid() const { return stmt_ != nullptr; }
    // Binds parameter `index` (from 1); rebinding after reset() reuses the statement.
    void bind(int index, const QString& text);
    void bind(int index, qint64 number);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    void reset();

    QString text(int column) const;
    qint64 number(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
};

// An open SQLCipher database file, closed with the object.
class Database {
public:
    // Opens an existing file (or creates one when `create`) and applies `key`. Reading the schema
    // right after keying is what reveals a wrong key or a file that is no database; failure()
    // then says why.
    Database(const QString& path, const QString& key, bool create);

    bool isOpen() const { return db_ != nullptr && failure_.isEmpty(); }
    const QString& failure() const { return failure_; }
    // True when the failure was that the key does not decrypt the file, or it is no database
    // (the engine cannot tell those apart).
    bool keyRejected() const { return keyRejected_; }
    sqlite3* handle() const { return db_.get(); }

    // Runs SQL without parameters (schema, pragmas). Fails with errorMessage().
    Result<> exec(const char* sql);
    // The engine's words for its last failure, with the system's reason where it has one.
    QString errorMessage() const;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
    QString failure_;
    bool keyRejected_ = false;
};

} // namespace th::sql
