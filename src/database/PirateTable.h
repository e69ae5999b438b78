#pragma once

#include "core/Result.h"
#include "database/PirateRecord.h"
#include "database/SqlCipher.h"
#include "database/TableCheckpointer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple> // std::ignore, for callers with nothing to do on a failed store

namespace th {

class Clock;

// The pirate table NewTHData in an encrypted SQLite file, open for the whole run. A caller finds a
// record, changes its copy and updates the record it names; every change is stored at once,
// unless held (see holdChanges).
//
// The records that find, create and update last met are kept in memory by key, so asking
// again for the same pirate (the crew aboard, a battle's winners) reads no SQL. They are kept
// exactly as the file holds them: all are forgotten whenever anything fails, a held transaction
// is rolled back, another connection changed the file, or more than `rememberedLimit` are kept.
// The table's own checkpointer starting the log over changes no record and forgets none.
class PirateTable : public QObject {
    Q_OBJECT

public:
    // The key the shipped table is encrypted with; a setting that callers may override.
    static QString defaultKey() { return QStringLiteral("copperwind"); }

    // The table, or the reason (naming the file) why there is none.
    using Opening = Result<std::unique_ptr<PirateTable>>;

    // Opens an existing table file. A missing file, a key that does not fit, a file that is not
    // a pirate table or a damaged one give an error.
    static Opening open(const QString& path, const QString& key = defaultKey());
    // Makes a new, empty table file (and its folder); refuses to replace an existing file.
    static Opening create(const QString& path, const QString& key = defaultKey());

    ~PirateTable() override;

    // How many records are kept in memory at most.
    static constexpr qsizetype rememberedLimit = 4096;

    // The record whose key matches exactly (case matters), or nothing when there is none.
    std::optional<PirateRecord> find(const QString& ocean, const QString& name) const;
    // Stores a new record (see PirateRecord::make for the defaults). Fails when its key is
    // taken: callers create only after a failed find.
    Result<> create(const PirateRecord& record);
    // Stores `values` into the record stored under `key` (its OceanName as found; `values` may
    // carry another key). Fails when there is no such record or storing failed.
    Result<> update(const QString& key, const PirateRecord& values);

    // Every record whose Crew equals `crew`, in key order. A snapshot: updating the members,
    // even their crew, does not change the list being walked.
    QList<PirateRecord> crewMembers(const QString& crew) const;
    // Every record in key order.
    QList<PirateRecord> records() const;
    qint64 count() const;

    // While held, changes of records are not announced; the last release announces once when
    // anything changed meanwhile. Holds nest: bulk work inside bulk work releases only its own
    // hold.
    void holdDisplay(bool hold);
    // Holds the display for a scope: handlers that change many records announce them once.
    class DisplayHold {
    public:
        explicit DisplayHold(PirateTable& table) : table_(table) { table_.holdDisplay(true); }
        ~DisplayHold() { table_.holdDisplay(false); }
        DisplayHold(const DisplayHold&) = delete;
        DisplayHold& operator=(const DisplayHold&) = delete;

    private:
        PirateTable& table_;
    };
    // While held, the look-ups and stores of one stretch of work (a tick's chat lines) share one
    // transaction, so the file's locks and log are taken once rather than at every look-up and
    // store. Holds nest: the last release stores everything; a store that then fails is reported
    // like any failed store, and the stretch's changes are not kept.
    //
    // Stretches that follow one another at once (ticks run back to back, as when a recorded log
    // is replayed) carry one transaction from stretch to stretch, and it is stored once it is
    // `groupWindow` old: a stretch that began within `burstGap` of the last one's end leaves a
    // younger transaction open for the next. Ticks a second apart store every stretch's changes
    // as it ends. Closing the table stores whatever is still carried.
    void holdChanges(bool hold);
    static constexpr std::chrono::milliseconds groupWindow{100};
    static constexpr std::chrono::milliseconds burstGap{20};
    // Where the holds read the elapsed time. Without a clock no stretch follows another at once:
    // each stores its changes as it ends.
    void setClock(const Clock& clock) { clock_ = &clock; }

    // Returns once the checkpointer has opened its own connection or failed to: it derives the
    // key on its thread, work that a measurement of the table's own work leaves out.
    void waitUntilCheckpointerOpen() const;
    // Returns once the checkpointer has run every checkpoint asked for so far, as it has in the
    // second between two of the program's ticks: for a measurement at the program's pace.
    void waitUntilCheckpointerIdle() const;

    const QString& path() const { return path_; }

    // Called with the table's file and the reason whenever create or update fails (the reason
    // the result gives too), so no failed store goes unreported whatever its caller does next: a
    // caller with nothing else to do on a failure discards the result with std::ignore.
    using FailureHandler = std::function<void(const QString& path, const QString& reason)>;
    void setFailureHandler(FailureHandler handler) { onFailure_ = std::move(handler); }

signals:
    // A record was created or changed, or a failed held store took changes back: whoever shows a
    // record reads it again.
    void recordsChanged();

private:
    PirateTable(const QString& path, std::unique_ptr<sql::Database> db);
    static Opening prepare(const QString& path, const QString& key,
                           std::unique_ptr<sql::Database> db);
    QList<PirateRecord> readAll(sql::Statement& statement) const;
    // A record read or stored, with its row.
    struct Remembered {
        PirateRecord record;
        qint64 row = 0;
    };
    // The record of `key` kept in memory, or null: then ask the file.
    const Remembered* recall(const QString& key) const;
    // The record of `key` as kept or as the file holds it, nothing when there is none, or why
    // reading it failed (`what` naming the operation).
    Result<std::optional<Remembered>> stored(const QString& key, const char* what) const;
    void remember(const PirateRecord& record, qint64 row) const;
    // Forgets every record kept when another connection changed the file since the last look.
    void forgetOthersChanges() const;
    void announce();
    // The clock's elapsed time; a fixed time without one.
    std::chrono::steady_clock::time_point elapsed() const;
    // Begins the transaction of a hold that has none yet.
    void joinHold() const;
    // Forgets every record kept (a failure may have rolled back changes kept in memory) and
    // gives the reason `what` failed, naming the file and the engine's words.
    [[nodiscard]] QString fail(const char* what) const;
    // Steps a statement that returns no row, then resets it; false when it failed.
    bool run(sql::Statement& statement) const;
    // Tells the failure handler why a store failed.
    void report(const QString& reason) const;
    // A failed store, reported.
    Failed<QString> storeFailed(const QString& reason) const;
    // An update of `key`, which the table no longer holds, reported as failed.
    Failed<QString> goneFromTable(const QString& key) const;

    QString path_;
    std::unique_ptr<sql::Database> db_;
    mutable sql::Statement selectKey_;
    mutable sql::Statement selectCrew_;
    mutable sql::Statement selectAll_;
    mutable sql::Statement countAll_;
    mutable sql::Statement dataVersion_;
    sql::Statement insert_;
    sql::Statement updateRow_;
    sql::Statement updateFields_;
    // A held stretch's transaction, prepared once rather than parsed at every tick.
    mutable sql::Statement begin_;
    sql::Statement commit_;
    int holds_ = 0;
    bool changedWhileHeld_ = false;
    int changeHolds_ = 0;
    mutable bool holdJoined_ = false;
    mutable bool inTransaction_ = false;
    // Whether the outer hold began within burstGap of the last one's end.
    bool backToBack_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastHoldEnded_;
    mutable std::chrono::steady_clock::time_point transactionBegan_;
    const Clock* clock_ = nullptr;
    mutable QHash<QString, Remembered> remembered_;
    // The file's change count as of the last look; fixed inside a transaction that was looked at
    // once, since it holds the write lock.
    mutable qint64 seenVersion_ = -1;
    // The checkpointer's restarts as of the last look (TableCheckpointer::restarts).
    mutable std::uint64_t seenRestarts_ = 0;
    mutable bool versionSettled_ = false;
    FailureHandler onFailure_;
    // Declared last, so it stops before the statements are finalized and the file closes.
    std::unique_ptr<TableCheckpointer> checkpointer_;
};

} // namespace th
