#include "database/PirateTable.h"

#include "core/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Result codes of the engine, kept out of the header.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace th {

namespace {

const char* const schema =
    "BEGIN;"
    "CREATE TABLE NewTHData ("
    " OceanName TEXT NOT NULL, Name TEXT NOT NULL, Ocean TEXT NOT NULL,"
    " Rank TEXT NOT NULL, Crew TEXT NOT NULL, Flag TEXT NOT NULL,"
    " FirstJob TEXT NOT NULL, LastJob TEXT NOT NULL,"
    " JobTotal INTEGER NOT NULL, BlackLists INTEGER NOT NULL,"
    " Planks INTEGER NOT NULL, Desertions INTEGER NOT NULL,"
    " LastOffence TEXT NOT NULL, AllDuty INTEGER NOT NULL,"
    " Guns INTEGER NOT NULL, BNav INTEGER NOT NULL, Sails INTEGER NOT NULL,"
    " Rig INTEGER NOT NULL, Carp INTEGER NOT NULL, Bilge INTEGER NOT NULL,"
    " Navi INTEGER NOT NULL, Sword INTEGER NOT NULL, Rumble INTEGER NOT NULL,"
    " LastUpdate TEXT NOT NULL, Ships TEXT NOT NULL, Notes TEXT NOT NULL);"
    "CREATE UNIQUE INDEX NewTHData_OceanName ON NewTHData (OceanName);"
    "CREATE INDEX NewTHData_Crew ON NewTHData (Crew);"
    "COMMIT;";

#define TH_PIRATE_COLUMNS                                                                          \
    "OceanName, Name, Ocean, Rank, Crew, Flag, FirstJob, LastJob, JobTotal, BlackLists, Planks, "  \
    "Desertions, LastOffence, AllDuty, Guns, BNav, Sails, Rig, Carp, Bilge, Navi, Sword, Rumble, " \
    "LastUpdate, Ships, Notes"

const char* const selectKeySql =
    "SELECT rowid, " TH_PIRATE_COLUMNS " FROM NewTHData WHERE OceanName = ?1";
const char* const selectCrewSql =
    "SELECT rowid, " TH_PIRATE_COLUMNS " FROM NewTHData WHERE Crew = ?1 ORDER BY OceanName";
const char* const selectAllSql =
    "SELECT rowid, " TH_PIRATE_COLUMNS " FROM NewTHData ORDER BY OceanName";
const char* const countSql = "SELECT count(*) FROM NewTHData";
// Changes when another connection stores a change, not when this one does.
const char* const dataVersionSql = "PRAGMA data_version";
const char* const insertSql = "INSERT INTO NewTHData (" TH_PIRATE_COLUMNS ") VALUES "
                              "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15,"
                              " ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26)";
// An update changes one row (by rowid) or none, so failing on a broken constraint keeps exactly
// what aborting would; unlike aborting, it needs no copy of each page the update changes, kept
// (and encrypted) in case the statement is undone halfway inside a held transaction.
const char* const updateSql =
    "UPDATE OR FAIL NewTHData SET OceanName = ?1, Name = ?2, Ocean = ?3, Rank = ?4, Crew = ?5,"
    " Flag = ?6, FirstJob = ?7, LastJob = ?8, JobTotal = ?9, BlackLists = ?10, Planks = ?11,"
    " Desertions = ?12, LastOffence = ?13, AllDuty = ?14, Guns = ?15, BNav = ?16, Sails = ?17,"
    " Rig = ?18, Carp = ?19, Bilge = ?20, Navi = ?21, Sword = ?22, Rumble = ?23,"
    " LastUpdate = ?24, Ships = ?25, Notes = ?26 WHERE rowid = ?27 AND OceanName = ?28";
// The usual update (a job, an offence, a stats page) keeps the key and the crew: leaving those
// columns out spares rewriting both indexes.
const char* const updateFieldsSql =
    "UPDATE OR FAIL NewTHData SET Rank = ?4, Flag = ?6, FirstJob = ?7, LastJob = ?8, JobTotal = ?9,"
    " BlackLists = ?10, Planks = ?11, Desertions = ?12, LastOffence = ?13, AllDuty = ?14,"
    " Guns = ?15, BNav = ?16, Sails = ?17, Rig = ?18, Carp = ?19, Bilge = ?20, Navi = ?21,"
    " Sword = ?22, Rumble = ?23, LastUpdate = ?24, Ships = ?25, Notes = ?26"
    " WHERE rowid = ?27 AND OceanName = ?28";

#undef TH_PIRATE_COLUMNS

// Each change is its own transaction. The write-ahead log with normal syncing keeps every stored
// change through a crash of the program without a disk flush per change, which matters when a
// crew page stores a hundred members in one go. Pages are decrypted as they are read into the
// cache; a cache of up to 32 MB holds a table of a hundred thousand records whole, so a look-up
// seldom decrypts a page again. Copying the log back into the file, which does flush the disk,
// is left to the table's checkpointer.
const char* const sessionPragmas =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -32768;";

// Without the key and the crew for the update that leaves those columns alone.
void bindRecord(sql::Statement& s, const PirateRecord& r, bool keyAndCrew = true) {
    if (keyAndCrew) {
        s.bind(1, r.oceanName);
        s.bind(2, r.name);
        s.bind(3, r.ocean);
        s.bind(5, r.crew);
    }
    s.bind(4, r.rank);
    s.bind(6, r.flag);
    s.bind(7, r.firstJob);
    s.bind(8, r.lastJob);
    s.bind(9, qint64(r.jobTotal));
    s.bind(10, qint64(r.blackLists));
    s.bind(11, qint64(r.planks));
    s.bind(12, qint64(r.desertions));
    s.bind(13, r.lastOffence);
    s.bind(14, qint64(r.allDuty ? 1 : 0));
    s.bind(15, qint64(r.guns));
    s.bind(16, qint64(r.bNav));
    s.bind(17, qint64(r.sails));
    s.bind(18, qint64(r.rig));
    s.bind(19, qint64(r.carp));
    s.bind(20, qint64(r.bilge));
    s.bind(21, qint64(r.navi));
    s.bind(22, qint64(r.sword));
    s.bind(23, qint64(r.rumble));
    s.bind(24, r.lastUpdate);
    s.bind(25, r.ships);
    s.bind(26, r.notes);
}

// Column 0 is the rowid, the fields follow in table order.
PirateRecord readRecord(const sql::Statement& s) {
    PirateRecord r;
    r.oceanName = s.text(1);
    r.name = s.text(2);
    r.ocean = s.text(3);
    r.rank = s.text(4);
    r.crew = s.text(5);
    r.flag = s.text(6);
    r.firstJob = s.text(7);
    r.lastJob = s.text(8);
    r.jobTotal = int(s.number(9));
    r.blackLists = int(s.number(10));
    r.planks = int(s.number(11));
    r.desertions = int(s.number(12));
    r.lastOffence = s.text(13);
    r.allDuty = s.number(14) != 0;
    r.guns = int(s.number(15));
    r.bNav = int(s.number(16));
    r.sails = int(s.number(17));
    r.rig = int(s.number(18));
    r.carp = int(s.number(19));
    r.bilge = int(s.number(20));
    r.navi = int(s.number(21));
    r.sword = int(s.number(22));
    r.rumble = int(s.number(23));
    r.lastUpdate = s.text(24);
    r.ships = s.text(25);
    r.notes = s.text(26);
    return r;
}

// Whether the file gives every text back exactly as stored: a lone half of a surrogate pair cannot
// be written as UTF-8 and comes back replaced.
bool readsBackAsStored(const PirateRecord& r) {
    for (const QString* text :
         {&r.oceanName, &r.name, &r.ocean, &r.rank, &r.crew, &r.flag, &r.firstJob, &r.lastJob,
          &r.lastOffence, &r.lastUpdate, &r.ships, &r.notes}) {
        if (!QStringView(*text).isValidUtf16()) {
            return false;
        }
    }
    return true;
}

// Resets a statement when the scope ends, so an early return never leaves it mid-step.
struct ResetOnExit {
    sql::Statement& statement;
    ~ResetOnExit() { statement.reset(); }
};

QString openingError(const QString& path, const QString& cause) {
    return QStringLiteral("Cannot open the pirate table %1: %2.").arg(path, cause);
}

// "ok", or what the engine found wrong with the file's pages.
QString checkPages(sql::Database& db) {
    sql::Statement check(db.handle(), "PRAGMA quick_check");
    if (!check.valid()) {
        return db.errorMessage();
    }
    const int result = check.step();
    return result == SQLITE_ROW ? check.text(0) : db.errorMessage();
}

} // namespace

PirateTable::PirateTable(const QString& path, std::unique_ptr<sql::Database> db)
    : path_(path), db_(std::move(db)), selectKey_(db_->handle(), selectKeySql),
      selectCrew_(db_->handle(), selectCrewSql), selectAll_(db_->handle(), selectAllSql),
      countAll_(db_->handle(), countSql), dataVersion_(db_->handle(), dataVersionSql),
      insert_(db_->handle(), insertSql), updateRow_(db_->handle(), updateSql),
      updateFields_(db_->handle(), updateFieldsSql), begin_(db_->handle(), "BEGIN IMMEDIATE"),
      commit_(db_->handle(), "COMMIT") {}

bool PirateTable::run(sql::Statement& statement) const {
    ResetOnExit reset{statement};
    return statement.step() == SQLITE_DONE;
}

PirateTable::~PirateTable() {
    // Closing would throw away the changes of a hold never released.
    if (inTransaction_) {
        // The last chance to keep them: a failure cannot be told to anyone any more.
        std::ignore = db_->exec("COMMIT");
    }
}

PirateTable::Opening PirateTable::open(const QString& path, const QString& key) {
    if (!QFileInfo::exists(path)) {
        return Failed{openingError(path, QStringLiteral("the file does not exist"))};
    }
    // SQLite takes an empty file for a new database and would write one into it: a table the
    // program made is never empty, so this one was emptied, and what it held may yet be saved.
    if (QFileInfo(path).size() == 0) {
        return Failed{openingError(path, QStringLiteral("the file is empty (0 bytes); it was "
                                                        "emptied or cut short, and is left "
                                                        "as it is"))};
    }
    auto db = std::make_unique<sql::Database>(path, key, false);
    if (!db->isOpen()) {
        const QString cause =
            db->keyRejected()
                ? QStringLiteral("the key does not fit, or the file is not a pirate table (%1)")
                      .arg(db->failure())
                : db->failure();
        return Failed{openingError(path, cause)};
    }
    if (const QString pages = checkPages(*db); pages != QLatin1String("ok")) {
        return Failed{openingError(path, QStringLiteral("the file is damaged (%1)").arg(pages))};
    }
    return prepare(path, key, std::move(db));
}

PirateTable::Opening PirateTable::create(const QString& path, const QString& key) {
    if (QFileInfo::exists(path)) {
        return Failed{QStringLiteral("Cannot create the pirate table %1: the file already "
                                     "exists.")
                          .arg(path)};
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto db = std::make_unique<sql::Database>(path, key, true);
    const Result<> made = db->isOpen() ? db->exec(schema) : Failed{db->failure()};
    if (!made) {
        db.reset();
        QFile::remove(path);
        return Failed{
            QStringLiteral("Cannot create the pirate table %1: %2.").arg(path, made.reason())};
    }
    return prepare(path, key, std::move(db));
}

PirateTable::Opening PirateTable::prepare(const QString& path, const QString& key,
                                          std::unique_ptr<sql::Database> db) {
    if (const Result<> set = db->exec(sessionPragmas); !set) {
        return Failed{openingError(path, set.reason())};
    }
    std::unique_ptr<PirateTable> table(new PirateTable(path, std::move(db)));
    for (const sql::Statement* s :
         {&table->selectKey_, &table->selectCrew_, &table->selectAll_, &table->countAll_,
          &table->dataVersion_, &table->insert_, &table->updateRow_, &table->updateFields_,
          &table->begin_, &table->commit_}) {
        if (!s->valid()) {
            // Most likely "no such table: NewTHData" or a missing column.
            return Failed{openingError(path, table->db_->errorMessage())};
        }
    }
    // The file's change count as it opens, so the records stored before the first look-up are
    // kept.
    table->forgetOthersChanges();
    table->checkpointer_ = std::make_unique<TableCheckpointer>(table->db_->handle(), path, key);
    return Opening(std::move(table));
}

std::optional<PirateRecord> PirateTable::find(const QString& ocean, const QString& name) const {
    joinHold();
    // A record that cannot be read is not found, like one the table lacks.
    Result<std::optional<Remembered>> known = stored(pirateKey(ocean, name), "find");
    if (!known || !*known) {
        return std::nullopt;
    }
    return std::move((*known)->record);
}

Result<std::optional<PirateTable::Remembered>> PirateTable::stored(const QString& key,
                                                                   const char* what) const {
    if (const Remembered* known = recall(key)) {
        return std::optional<Remembered>(*known);
    }
    ResetOnExit reset{selectKey_};
    selectKey_.bind(1, key);
    const int result = selectKey_.step();
    if (result == SQLITE_DONE) {
        return std::optional<Remembered>();
    }
    if (result != SQLITE_ROW) {
        return Failed{fail(what)};
    }
    Remembered read{readRecord(selectKey_), selectKey_.number(0)};
    remember(read.record, read.row);
    return std::optional<Remembered>(std::move(read));
}

Result<> PirateTable::create(const PirateRecord& record) {
    joinHold();
    ResetOnExit reset{insert_};
    bindRecord(insert_, record);
    if (insert_.step() != SQLITE_DONE) {
        return storeFailed(fail("create"));
    }
    remember(record, sqlite3_last_insert_rowid(db_->handle()));
    announce();
    return {};
}

Result<> PirateTable::update(const QString& key, const PirateRecord& values) {
    joinHold();
    const Result<std::optional<Remembered>> lookedUp = stored(key, "update");
    if (!lookedUp) {
        return storeFailed(lookedUp.reason());
    }
    if (!*lookedUp) {
        return goneFromTable(key);
    }
    const Remembered& known = **lookedUp;
    const PirateRecord& before = known.record;
    const bool sameKeyAndCrew = values.oceanName == before.oceanName &&
                                values.name == before.name && values.ocean == before.ocean &&
                                values.crew == before.crew;
    sql::Statement& statement = sameKeyAndCrew ? updateFields_ : updateRow_;
    ResetOnExit reset{statement};
    bindRecord(statement, values, !sameKeyAndCrew);
    // The row must still hold the record: another program may have removed it since it was
    // kept, and the row gone to another pirate.
    statement.bind(27, known.row);
    statement.bind(28, key);
    if (statement.step() != SQLITE_DONE) {
        return storeFailed(fail("update"));
    }
    if (sqlite3_changes(db_->handle()) == 0) {
        remembered_.clear();
        return goneFromTable(key);
    }
    if (values.oceanName != key) {
        remembered_.remove(key);
    }
    remember(values, known.row);
    announce();
    return {};
}

QList<PirateRecord> PirateTable::crewMembers(const QString& crew) const {
    selectCrew_.bind(1, crew);
    return readAll(selectCrew_);
}

QList<PirateRecord> PirateTable::records() const {
    return readAll(selectAll_);
}

QList<PirateRecord> PirateTable::readAll(sql::Statement& statement) const {
    joinHold();
    ResetOnExit reset{statement};
    QList<PirateRecord> found;
    int result = SQLITE_ROW;
    while ((result = statement.step()) == SQLITE_ROW) {
        found.append(readRecord(statement));
    }
    if (result != SQLITE_DONE) {
        // The records read so far are all there is to give.
        std::ignore = fail("read");
    }
    return found;
}

qint64 PirateTable::count() const {
    joinHold();
    ResetOnExit reset{countAll_};
    if (countAll_.step() != SQLITE_ROW) {
        // A count that cannot be read counts nothing.
        std::ignore = fail("count");
        return 0;
    }
    return countAll_.number(0);
}

void PirateTable::holdDisplay(bool hold) {
    holds_ = std::max(0, holds_ + (hold ? 1 : -1));
    if (holds_ == 0 && changedWhileHeld_) {
        changedWhileHeld_ = false;
        emit recordsChanged();
    }
}

void PirateTable::waitUntilCheckpointerOpen() const {
    while (checkpointer_->waitUntilOpen(std::chrono::seconds(1)) ==
           TableCheckpointer::State::Opening) {
    }
}

void PirateTable::waitUntilCheckpointerIdle() const {
    while (!checkpointer_->waitUntilIdle(std::chrono::seconds(1))) {
    }
}

std::chrono::steady_clock::time_point PirateTable::elapsed() const {
    return clock_ ? clock_->elapsed() : std::chrono::steady_clock::time_point{};
}

void PirateTable::holdChanges(bool hold) {
    if (hold) {
        if (changeHolds_++ == 0) {
            backToBack_ = clock_ && lastHoldEnded_ && elapsed() - *lastHoldEnded_ < burstGap;
        }
        return;
    }
    if (changeHolds_ == 0 || --changeHolds_ > 0) {
        return;
    }
    const auto now = elapsed();
    lastHoldEnded_ = now;
    if (!inTransaction_) {
        holdJoined_ = false;
        return;
    }
    if (backToBack_ && now - transactionBegan_ < groupWindow) {
        return; // carried into the next stretch, joined already
    }
    holdJoined_ = false;
    inTransaction_ = false;
    if (!run(commit_)) {
        const QString reason = fail("store");
        // The failure is reported below; the rollback only tidies up after it.
        std::ignore = db_->exec("ROLLBACK");
        report(reason);
        // What was shown may have been taken back.
        announce();
    }
}

void PirateTable::joinHold() const {
    // The transaction begins with the first look-up, so a tick that never asks costs nothing.
    // One that cannot begin (the file locked by another program) is not tried again, waiting
    // each time, before the hold ends; every change is then stored on its own.
    if (changeHolds_ > 0 && !holdJoined_) {
        holdJoined_ = true;
        inTransaction_ = run(begin_);
        transactionBegan_ = elapsed();
        versionSettled_ = false;
    }
}

const PirateTable::Remembered* PirateTable::recall(const QString& key) const {
    // A record not kept is read from the file in any case: only one that is kept needs the look
    // at whether another connection changed the file.
    const auto known = remembered_.constFind(key);
    if (known == remembered_.cend()) {
        return nullptr;
    }
    forgetOthersChanges(); // either forgets every record or leaves them all as they are
    return remembered_.isEmpty() ? nullptr : &*known;
}

void PirateTable::remember(const PirateRecord& record, qint64 row) const {
    if (!readsBackAsStored(record)) {
        remembered_.remove(record.oceanName);
        return;
    }
    if (remembered_.size() >= rememberedLimit && !remembered_.contains(record.oceanName)) {
        remembered_.clear();
    }
    remembered_.insert(record.oceanName, Remembered{record, row});
}

void PirateTable::forgetOthersChanges() const {
    // Inside a transaction of this connection, which holds the write lock, nothing else changes
    // the file: one look at its start does.
    const bool inTransaction = sqlite3_get_autocommit(db_->handle()) == 0;
    if (versionSettled_ && inTransaction) {
        return;
    }
    // The checkpointer's own commit, which starts the log over, changes no record; a change
    // since the last look that came with one of them is taken for it. (A change by another
    // program landing between the same two looks as a restart would then go unseen until its
    // next change; no other program writes the table while this one runs it.)
    const std::uint64_t restarts = checkpointer_ ? checkpointer_->restarts() : 0;
    ResetOnExit reset{dataVersion_};
    const bool read = dataVersion_.step() == SQLITE_ROW;
    const qint64 version = read ? dataVersion_.number(0) : -1;
    if (!read || (version != seenVersion_ && restarts == seenRestarts_)) {
        remembered_.clear();
    }
    seenVersion_ = version;
    seenRestarts_ = restarts;
    versionSettled_ = read && inTransaction;
}

void PirateTable::announce() {
    if (holds_ > 0) {
        changedWhileHeld_ = true;
    } else {
        emit recordsChanged();
    }
}

QString PirateTable::fail(const char* what) const {
    // A failure may have rolled back changes that are kept in memory.
    remembered_.clear();
    return QStringLiteral("Pirate table %1 (%2): %3")
        .arg(QLatin1String(what), path_, db_->errorMessage());
}

Failed<QString> PirateTable::goneFromTable(const QString& key) const {
    return storeFailed(
        QStringLiteral("Pirate table update (%1): the record %2 is no longer in the table.")
            .arg(path_, key));
}

void PirateTable::report(const QString& reason) const {
    if (onFailure_) {
        onFailure_(path_, reason);
    }
}

Failed<QString> PirateTable::storeFailed(const QString& reason) const {
    report(reason);
    return Failed{reason};
}

} // namespace th
