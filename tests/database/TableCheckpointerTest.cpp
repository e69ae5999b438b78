#include "database/TableCheckpointer.h"

#include "database/SqlCipher.h"

#include "TempFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

using namespace th;
using namespace std::chrono_literals;

namespace {

const QString key = QStringLiteral("tiller");
// Only a safeguard against a hang; the waits end as soon as their condition holds.
constexpr auto patience = 60s;
constexpr int rounds = 8;
constexpr int rowsPerRound = 500;

// An encrypted table in write-ahead-log mode, as the pirate table runs.
std::unique_ptr<sql::Database> makeTable(const QString& path) {
    auto db = std::make_unique<sql::Database>(path, key, true);
    EXPECT_TRUE(db->isOpen()) << db->failure().toStdString();
    EXPECT_TRUE(db->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                         "CREATE TABLE Log (n INTEGER PRIMARY KEY, line TEXT NOT NULL)"));
    return db;
}

qint64 number(sql::Database& db, const char* query) {
    sql::Statement s(db.handle(), query);
    return s.step() == SQLITE_ROW ? s.number(0) : -1;
}

QString line(int n) {
    return QStringLiteral("line %1 ").arg(n).leftJustified(600, QLatin1Char('~'));
}

} // namespace

// Round after round of commits past the limit, the log is copied back and started over, so it
// stays near one limit's worth of pages instead of growing with every round; when the second
// connection cannot open (a key that does not fit), the writer checkpoints for itself. Either
// way every row is in the file once the log is gone. Only the checkpointer's own restarts are
// counted, for the writer to tell them from other connections' changes.
TEST(TableCheckpointer, KeepsTheLogBoundedAndEveryRowLands) {
    const struct {
        const char* name;
        QString checkpointerKey;
        TableCheckpointer::State state;
        bool restartsTheLog;
    } cases[] = {
        {"own connection", key, TableCheckpointer::State::Running, true},
        {"connection refused", QStringLiteral("wrong key"), TableCheckpointer::State::Failed,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        const QString path = dir.file("Table.db");
        const QString log = path + QStringLiteral("-wal");
        qint64 frameBytes = 0;
        qint64 largestLog = 0;
        std::uint64_t restarts = 0;
        {
            auto db = makeTable(path);
            frameBytes = 24 + number(*db, "PRAGMA page_size");
            TableCheckpointer checkpointer(db->handle(), path, c.checkpointerKey);
            ASSERT_EQ(checkpointer.waitUntilOpen(patience), c.state);

            sql::Statement insert(db->handle(), "INSERT INTO Log (n, line) VALUES (?1, ?2)");
            for (int n = 0; n < rounds * rowsPerRound; ++n) {
                insert.bind(1, qint64(n));
                insert.bind(2, line(n));
                ASSERT_EQ(insert.step(), SQLITE_DONE) << db->errorMessage().toStdString();
                insert.reset();
                if ((n + 1) % rowsPerRound == 0) {
                    ASSERT_TRUE(checkpointer.waitUntilIdle(patience));
                    largestLog = std::max(largestLog, QFileInfo(log).size());
                }
            }
            restarts = checkpointer.restarts();
        }
        EXPECT_EQ(restarts > 0, c.restartsTheLog) << restarts << " restarts";
        const qint64 limitBytes = TableCheckpointer::defaultPageLimit * frameBytes;
        EXPECT_GT(largestLog, limitBytes) << "the rounds did not pass the limit";
        EXPECT_LT(largestLog, 3 * limitBytes);
        EXPECT_FALSE(QFileInfo::exists(log)) << "a connection was left open";

        sql::Database reopened(path, key, false);
        ASSERT_TRUE(reopened.isOpen()) << reopened.failure().toStdString();
        EXPECT_EQ(number(reopened, "SELECT count(*) FROM Log"), rounds * rowsPerRound);
        sql::Statement last(reopened.handle(), "SELECT line FROM Log WHERE n = ?1");
        last.bind(1, qint64(rounds * rowsPerRound - 1));
        ASSERT_EQ(last.step(), SQLITE_ROW);
        EXPECT_EQ(last.text(0), line(rounds * rowsPerRound - 1));
    }
}
