/*
 * Checks an encrypted SQLite table of pirate records through creating, opening, finding, updating
 * and closing. Records are found by ocean and name, and updated under the key they were found
 * with. A display hold delays the signal that records changed; a change hold gathers stores into
 * one transaction, which may be carried on into the next hold when that follows closely. A second
 * connection to the same file shows what has really been stored, as it cannot see an open
 * transaction, and a fake clock sets the ages without waiting. Later tests compare the records
 * kept in memory with the file after each kind of change.
 */
#include "database/PirateTable.h"

#include "FakeClock.h"
#include "TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>

// Has to come before the include: the SQLCipher header declares its key functions only when this
// is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

using namespace th;
using namespace std::chrono_literals;

namespace {

class PirateTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto created = PirateTable::create(path);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // table without checking it for null.
        ASSERT_TRUE(created) << created.reason().toStdString();
        table = *std::move(created);
    }

    // Closes the table and opens the file again, as the next run would.
    void reopen(const QString& key = PirateTable::defaultKey()) {
        // The old connection is closed before the new one opens, so what is read afterwards comes
        // from the file and not from the old table's memory.
        table.reset();
        auto opened = PirateTable::open(path, key);
        ASSERT_TRUE(opened) << opened.reason().toStdString();
        table = *std::move(opened);
    }

    // Every hold and release a second after the last, so each hold stores its changes as it ends
    // and never keeps the file locked against another connection.
    void holdChangesApart(bool hold) {
        // The wait is on the fake clock and costs no real time. It reaches the table only after
        // setClock, so a test that uses this helper must call that first, and again after a
        // reopen.
        clock.wait(1000);
        table->holdChanges(hold);
    }

    // What the file holds under `key`, as this connection reads it past what it keeps in memory.
    std::optional<PirateRecord> inFile(const QString& key) const {
        // Goes through the full listing instead of find, because find may answer from memory and
        // could not then serve as the measure for itself.
        for (const PirateRecord& r : table->records()) {
            if (r.oceanName == key) {
                return r;
            }
        }
        return std::nullopt;
    }

    // The order matters: the path is built from the folder, and members are destroyed in reverse,
    // so the table closes its file before the folder object goes.
    test::TempFolder dir;
    QString path = pirateTablePath(ProgramFolder(dir.path()));
    std::unique_ptr<PirateTable> table;
    test::FakeClock clock;
};

// Writes that would make any file of the process larger than `bytes` fail while it lives, as on
// a full disk.
class FileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error the table can report. Despite its name, ignored_ holds the
    // handler that was installed before, for the destructor to put back.
    explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns. In the other order, a write in
        // between could still raise the signal with its default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, ignored_);
    }
    // A copy would put the saved limit and handler back a second time, possibly while another
    // limit is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*ignored_)(int);
};

// A record with each field away from its plain default. The numbers from guns to rumble run from 1
// to 9, so two columns swapped in storing or reading would show.
PirateRecord everyFieldSet() {
    PirateRecord r = PirateRecord::make("Emerald", "Zegelstein");
    r.rank = "Senior Officer";
    r.crew = "Bob's Raiders";
    // Holds a letter outside ASCII, to show that the text survives its encoding in the file.
    r.flag = QString::fromLatin1("Les Fr\xe8res");
    r.firstJob = "07/01/15";
    r.lastJob = "24/01/06";
    r.jobTotal = 42;
    r.blackLists = 3;
    r.planks = 1;
    r.desertions = 2;
    r.lastOffence = "23/12/31";
    r.allDuty = true;
    r.guns = 1;
    r.bNav = 2;
    r.sails = 3;
    r.rig = 4;
    r.carp = 5;
    r.bilge = 6;
    r.navi = 7;
    r.sword = 8;
    r.rumble = 9;
    r.lastUpdate = "24/01/05";
    // Quotes and a line break inside a value must come back unchanged.
    r.ships = "Sloop \"Cheap Mako\"\r\nCutter";
    // Comes back as plain text only if values are bound to the statement; pasted into the SQL, the
    // quote would end the string early.
    r.notes = "Robert'); DROP TABLE NewTHData;--";
    return r;
}

} // namespace

TEST_F(PirateTableTest, EveryFieldIsStoredAtOnceAndEncrypted) {
    const PirateRecord fresh = PirateRecord::make("Emerald", "Ann");
    EXPECT_EQ(fresh.oceanName, "Emerald-Ann");
    ASSERT_TRUE(table->create(fresh));
    ASSERT_TRUE(table->create(everyFieldSet()));
    reopen();

    EXPECT_EQ(table->find("Emerald", "Zegelstein"), everyFieldSet());
    EXPECT_EQ(table->find("Emerald", "Ann"), fresh);
    EXPECT_EQ(table->find("Emerald", "Ann")->lastOffence, "None");

    // The reopen matters here: closing the last connection moves the records from the write-ahead
    // log into the main file. Otherwise the name might be missing from these bytes just because it
    // was still in the log.
    const QByteArray bytes = dir.read("Data/NewTHData.db");
    // An unencrypted SQLite file starts with this text, so its absence shows that the header is
    // encrypted too.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("Zegelstein"));
}

// The ocean is part of the key, so "Midnight-Bob" and "Cerulean-Bob" exist side by side. A second
// "Cerulean-Bob" is refused with a reason, and updating one Bob leaves the other at 0 jobs.
TEST_F(PirateTableTest, SameNameOnTwoOceansIsTwoRecords) {
    ASSERT_TRUE(table->create(PirateRecord::make("Midnight", "Bob")));
    ASSERT_TRUE(table->create(PirateRecord::make("Cerulean", "Bob")));
    const Result<> taken = table->create(PirateRecord::make("Cerulean", "Bob"));
    EXPECT_FALSE(taken);
    EXPECT_FALSE(taken.reason().isEmpty());

    const std::optional<PirateRecord> found = table->find("Midnight", "Bob");
    ASSERT_TRUE(found);
    PirateRecord bob = *found;
    bob.jobTotal = 5;
    ASSERT_TRUE(table->update(found->oceanName, bob));
    reopen();

    EXPECT_EQ(table->find("Midnight", "Bob")->jobTotal, 5);
    EXPECT_EQ(table->find("Cerulean", "Bob")->jobTotal, 0);
    EXPECT_EQ(table->count(), 2);
    // The key is compared exactly.
    EXPECT_FALSE(table->find("Midnight", "bob"));
    EXPECT_FALSE(table->find("midnight", "Bob"));
}

TEST_F(PirateTableTest, EveryFailedStoreIsReportedWithTheFile) {
    QStringList reported;
    table->setFailureHandler(
        [&](const QString& file, const QString& reason) { reported << file + " | " + reason; });
    // No record to update yet.
    const Result<> missing = table->update("Emerald-Ann", PirateRecord::make("Emerald", "Ann"));
    EXPECT_FALSE(missing);
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    const Result<> taken = table->create(PirateRecord::make("Emerald", "Ann")); // the key is taken
    EXPECT_FALSE(taken);
    ASSERT_EQ(reported.size(), 2);
    for (const QString& report : reported) {
        EXPECT_TRUE(report.startsWith(path + " | ")) << report.toStdString();
        // The separator is three characters long, so a report with an empty reason would be
        // exactly path.size() + 3.
        EXPECT_GT(report.size(), path.size() + 3) << "without a reason";
    }
    // The caller is given the reason the handler is told.
    EXPECT_EQ(reported[0], path + " | " + missing.reason());
    EXPECT_EQ(reported[1], path + " | " + taken.reason());
}

TEST_F(PirateTableTest, FindOfAnUnknownPirateIsNullAndAnUpdateNamesItsRecord) {
    // No record to update yet.
    EXPECT_FALSE(table->update("Emerald-Ann", PirateRecord::make("Emerald", "Ann")));
    EXPECT_EQ(table->count(), 0);
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Bob")));
    const std::optional<PirateRecord> ann = table->find("Emerald", "Ann");
    ASSERT_TRUE(ann);

    EXPECT_EQ(table->find("Emerald", "Nobody"), std::nullopt);
    // A missing pirate is an empty optional, so a caller that wants defaults can fall back to a
    // plain record.
    EXPECT_EQ(table->find("Emerald", "Nobody").value_or(PirateRecord()).guns, 0);
    EXPECT_TRUE(table->find("Emerald", "Bob").has_value());
    EXPECT_FALSE(table->find("Emerald", "Nobody"));
    EXPECT_EQ(ann->name, "Ann");

    // A create then an update of the created record, another found in between: the update
    // writes the record it names.
    PirateRecord cid = PirateRecord::make("Emerald", "Cid");
    ASSERT_TRUE(table->create(cid));
    // This look-up makes Bob the record last found. If update wrote to that one instead of the key
    // it is given, Cid would keep his old rank.
    ASSERT_TRUE(table->find("Emerald", "Bob"));
    cid.rank = "Jobber";
    ASSERT_TRUE(table->update(cid.oceanName, cid));
    EXPECT_EQ(table->find("Emerald", "Cid")->rank, "Jobber");
    EXPECT_EQ(table->find("Emerald", "Ann")->rank, "Unknown");
}

// The crews are chosen as near misses: a doubled apostrophe, another letter case, and a text that
// would change the meaning of a query.
TEST_F(PirateTableTest, CrewMembersMatchTheNameExactlyApostrophesIncluded) {
    const struct {
        const char* name;
        const char* crew;
    } pirates[] = {
        {"Zed", "Bob's Raiders"}, {"Ann", "Bob's Raiders"}, {"Cid", "Bob''s Raiders"},
        {"Dot", "bob's raiders"}, {"Eve", "Unknown"},       {"Fay", "x' OR '1'='1"},
    };
    for (const auto& p : pirates) {
        PirateRecord r = PirateRecord::make("Emerald", p.name);
        r.crew = p.crew;
        ASSERT_TRUE(table->create(r));
    }
    const auto names = [this](const QString& crew) {
        QStringList found;
        for (const PirateRecord& r : table->crewMembers(crew)) {
            found.append(r.name);
        }
        return found;
    };
    // Zed was created before Ann, yet the members come back in name order.
    EXPECT_EQ(names("Bob's Raiders"), (QStringList{"Ann", "Zed"}));
    // Matches the one pirate whose crew is literally this text. Read as part of the SQL, the
    // condition would be true for everyone.
    EXPECT_EQ(names("x' OR '1'='1"), QStringList{"Fay"});
    EXPECT_EQ(names("Nobody's"), QStringList());

    // Walking the members while moving them out of the crew visits each one once.
    for (const PirateRecord& member : table->crewMembers("Bob's Raiders")) {
        const std::optional<PirateRecord> found = table->find(member.ocean, member.name);
        ASSERT_TRUE(found);
        // The loop changes the very field the members were selected by, so each record is read
        // again, changed as a copy and stored under its key.
        PirateRecord moved = *found;
        moved.crew = "Independent Pirate";
        ASSERT_TRUE(table->update(found->oceanName, moved));
    }
    EXPECT_EQ(names("Bob's Raiders"), QStringList());
    EXPECT_EQ(names("Independent Pirate"), (QStringList{"Ann", "Zed"}));

    QStringList keys;
    for (const PirateRecord& r : table->records()) {
        keys.append(r.oceanName);
    }
    // The full listing is in key order, not in the order of creation, which began with Zed.
    EXPECT_EQ(keys, (QStringList{"Emerald-Ann", "Emerald-Cid", "Emerald-Dot", "Emerald-Eve",
                                 "Emerald-Fay", "Emerald-Zed"}));
}

TEST_F(PirateTableTest, HoldDisplayAnnouncesOnceAfterBulkWork) {
    int announced = 0;
    QObject::connect(table.get(), &PirateTable::recordsChanged, [&announced] { ++announced; });
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    EXPECT_EQ(announced, 1);

    const PirateRecord bob = PirateRecord::make("Emerald", "Bob");
    table->holdDisplay(true);
    ASSERT_TRUE(table->create(bob));
    ASSERT_TRUE(table->update(bob.oceanName, bob));
    // Two stores inside the hold send nothing yet. They are made up for by a single signal on
    // release, so the count goes from 1 to 2.
    EXPECT_EQ(announced, 1);
    table->holdDisplay(false);
    EXPECT_EQ(announced, 2);

    table->holdDisplay(true);
    // A look-up changes no record, so a hold around nothing else ends without a signal.
    table->find("Emerald", "Ann");
    table->holdDisplay(false);
    EXPECT_EQ(announced, 2);

    // A hold inside a hold (a departure's black listing rebuilding the icon codes) keeps the
    // outer one: the display follows only when the outer work is done.
    {
        // The guard object holds the display until its scope ends. The inner release therefore
        // leaves one hold standing, and the signal comes after the closing brace.
        const PirateTable::DisplayHold outer(*table);
        table->holdDisplay(true);
        ASSERT_TRUE(table->update(bob.oceanName, bob));
        table->holdDisplay(false);
        EXPECT_EQ(announced, 2);
    }
    EXPECT_EQ(announced, 3);
}

// A tick's look-ups and stores share one transaction: the table sees its own changes at once,
// another reader of the file only after the outer hold ends, and nothing is lost by closing.
TEST_F(PirateTableTest, HeldChangesAreStoredTogetherWhenTheOuterHoldEnds) {
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    // A separate connection, which sees a change only once its transaction has been committed.
    auto other = PirateTable::open(path);
    ASSERT_TRUE(other) << other.reason().toStdString();

    table->holdChanges(true);
    // Holds are counted: after two of them the first release stores nothing, and the second
    // commits both the create and the update.
    table->holdChanges(true);
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Bob")));
    const std::optional<PirateRecord> found = table->find("Emerald", "Ann");
    ASSERT_TRUE(found);
    PirateRecord ann = *found;
    ann.jobTotal = 7;
    ASSERT_TRUE(table->update(found->oceanName, ann));
    EXPECT_EQ(table->find("Emerald", "Ann")->jobTotal, 7);
    EXPECT_TRUE(table->find("Emerald", "Bob"));
    table->holdChanges(false);
    EXPECT_FALSE((*other)->find("Emerald", "Bob")) << "stored before the outer hold ended";
    EXPECT_EQ((*other)->find("Emerald", "Ann")->jobTotal, 0);
    table->holdChanges(false);
    EXPECT_TRUE((*other)->find("Emerald", "Bob"));
    EXPECT_EQ((*other)->find("Emerald", "Ann")->jobTotal, 7);

    // A hold the table is closed in keeps its changes too; a release too many does no harm.
    other->reset();
    table->holdChanges(false);
    table->holdChanges(true);
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Cy")));
    reopen();
    EXPECT_TRUE(table->find("Emerald", "Cy"));
}

// Stretches run back to back (a replayed log) share one transaction until it is old enough;
// stretches apart (ticks a second apart) each store their own at once.
TEST_F(PirateTableTest, BackToBackHoldsCarryOneTransactionUntilItIsOldEnough) {
    // From here the table measures its holds by the fake clock, so the gaps below are exact and do
    // not depend on the speed of the machine.
    table->setClock(clock);
    auto other = PirateTable::open(path);
    ASSERT_TRUE(other) << other.reason().toStdString();
    // The gap is the time since the previous hold ended, the length the time this one lasts. The
    // table decides on release whether to store or to carry the transaction on, so the two are set
    // apart.
    const auto stretch = [&](const char* name, std::chrono::milliseconds gapBefore,
                             std::chrono::milliseconds length = 1ms) {
        clock.wait(int(gapBefore.count()));
        table->holdChanges(true);
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", name)));
        clock.wait(int(length.count()));
        table->holdChanges(false);
    };
    const auto storedFor = [&](const char* name) {
        return (*other)->find("Emerald", name).has_value();
    };

    stretch("Ann", 0ms); // the first stretch follows nothing
    EXPECT_TRUE(storedFor("Ann"));
    // Both begin 1 ms after the hold before, so their creates stay in one open transaction that
    // the other connection cannot see.
    stretch("Bob", 1ms);
    stretch("Cy", 1ms);
    EXPECT_FALSE(storedFor("Bob")) << "a young transaction of back-to-back stretches was stored";
    EXPECT_TRUE(table->find("Emerald", "Cy")) << "the table sees what it carries";
    // A gap as long as the window ends the run: by the time Di's hold is released, Bob's carried
    // record and Di's own are both in the file.
    stretch("Di", PirateTable::groupWindow);
    EXPECT_TRUE(storedFor("Bob") && storedFor("Di")) << "stretches apart store their own";
    stretch("Ed", 1ms);
    // Starts close behind Ed but lasts the whole window, so the transaction is too old to carry
    // further when the hold ends, and it is stored.
    stretch("Flo", 1ms, PirateTable::groupWindow);
    EXPECT_TRUE(storedFor("Flo")) << "a carried transaction outlived the group window";
    // Left in a carried transaction on purpose: closing the table has to store it, since no later
    // hold will.
    stretch("Gus", 1ms);
    EXPECT_FALSE(storedFor("Gus"));
    other->reset();
    reopen();
    EXPECT_TRUE(table->find("Emerald", "Gus")) << "closing lost what was carried";
}

// Each of the 1500 pirates is written twice with 300 characters of notes, so the log outgrows its
// limit repeatedly. The second pass gives values that can be worked out from the number: pirate 10
// gets 10 jobs and "Crew3".
TEST_F(PirateTableTest, ChangesPastManyLogLimitsAllReadBackAndTheLogGoesWithTheTable) {
    const int pirates = 1500;
    const auto pirateName = [](int i) { return QStringLiteral("Pirate%1").arg(i); };
    for (int i = 0; i < pirates; ++i) {
        PirateRecord r = PirateRecord::make("Emerald", pirateName(i));
        r.notes = QString(300, QLatin1Char('n'));
        ASSERT_TRUE(table->create(r));
    }
    for (int i = 0; i < pirates; ++i) {
        const std::optional<PirateRecord> found = table->find("Emerald", pirateName(i));
        ASSERT_TRUE(found);
        PirateRecord r = *found;
        r.jobTotal = i;
        r.crew = QStringLiteral("Crew%1").arg(i % 7);
        ASSERT_TRUE(table->update(found->oceanName, r));
    }
    table.reset();
    // SQLite deletes the write-ahead log when the last connection to a file closes cleanly, so a
    // log still there means one is open.
    EXPECT_FALSE(QFileInfo::exists(path + "-wal")) << "a connection was left open";

    reopen();
    EXPECT_EQ(table->count(), pirates);
    for (int i = 0; i < pirates; ++i) {
        const auto r = table->find("Emerald", pirateName(i));
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->jobTotal, i);
        EXPECT_EQ(r->crew, QStringLiteral("Crew%1").arg(i % 7));
    }
}

// Each cause has its own wording, so that a wrong key, a damaged file, a foreign file and an empty
// one can be told apart. The steps share one path and each builds on the file the previous one
// left.
TEST(PirateTableOpening, FailuresNameTheFileAndTheCause) {
    test::TempFolder dir;
    const QString path = dir.file("Data/NewTHData.db");
    const auto expectError = [&path](const PirateTable::Opening& opening, const char* cause) {
        EXPECT_FALSE(opening);
        EXPECT_TRUE(opening.reason().contains(path)) << opening.reason().toStdString();
        EXPECT_TRUE(opening.reason().contains(QLatin1String(cause)))
            << opening.reason().toStdString();
    };

    // Opening never creates the file: a missing one is an error, and create is the separate way to
    // make it.
    expectError(PirateTable::open(path), "does not exist");

    {
        auto created = PirateTable::create(path, "tiller");
        ASSERT_TRUE(created) << created.reason().toStdString();
        // Fills the file until it is large enough for its middle to be damaged without touching
        // its start. The table closes at the end of this scope, before the file is opened again.
        for (int i = 0; i < 300; ++i) {
            PirateRecord r = PirateRecord::make("Emerald", QStringLiteral("Pirate%1").arg(i));
            r.notes = QString(200, QLatin1Char('n'));
            ASSERT_TRUE((*created)->create(r));
        }
    }
    expectError(PirateTable::create(path, "tiller"), "already exists");
    expectError(PirateTable::open(path), "key does not fit");
    EXPECT_TRUE(*PirateTable::open(path, "tiller"));

    // A page in the middle overwritten: the key fits but the file is damaged.
    QByteArray bytes = dir.read("Data/NewTHData.db");
    // With more than 8192 bytes the middle lies past byte 4096, so the beginning of the file,
    // where the key is tried first, stays as it was.
    ASSERT_GT(bytes.size(), 8 * 1024);
    // 512 bytes replace 512, so the size stays the same and only the content is wrong.
    bytes.replace(bytes.size() / 2, 512, QByteArray(512, 'X'));
    dir.write("Data/NewTHData.db", bytes);
    expectError(PirateTable::open(path, "tiller"), "damaged");

    dir.write("Data/NewTHData.db", QByteArray(4096, 'J'));
    expectError(PirateTable::open(path), "not a pirate table");

    // An emptied file is refused and left empty, not made into a new table.
    dir.write("Data/NewTHData.db", QByteArray());
    expectError(PirateTable::open(path), "empty (0 bytes)");
    // SQLite takes a zero-byte file for a new database and would fill it on the first write, so
    // the refusal has to come before that.
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_FALSE(dir.exists("Data/NewTHData.db-wal"));
}

TEST(PirateTableOpening, AFileWithoutTheTableIsRefused) {
    test::TempFolder dir;
    const QString path = dir.file("NewTHData.db");
    {
        // Made with the key the table uses, so the file opens as a database and what it lacks is
        // the expected table. The scope closes it before the table tries.
        sql::Database db(path, PirateTable::defaultKey(), true);
        ASSERT_TRUE(db.exec("CREATE TABLE Other (x INTEGER)"));
    }
    const auto opened = PirateTable::open(path);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.reason().contains("NewTHData")) << opened.reason().toStdString();
}

// The records kept in memory answer as the file does after each kind of change, whoever made it,
// whether the answers are asked inside a held transaction or on their own.
TEST_F(PirateTableTest, RememberedRecordsAnswerAsTheFileDoes) {
    table->setClock(clock);
    // Plays the part of another program: its changes pass by the table's memory, so the table has
    // to notice by itself that the file has changed.
    auto other = PirateTable::open(path);
    ASSERT_TRUE(other) << other.reason().toStdString();
    // Some of these pirates do not exist at first. Asking for them in every step shows that a
    // remembered "not found" is also dropped once another connection creates the record.
    const QStringList names = {"Ann", "Bob", "Bobby", "Cid", "Dot", "Eve"};
    for (const char* name : {"Ann", "Bob"}) {
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", name)));
    }
    // Finds `name` on `t` and stores `change` of it.
    const auto change = [](PirateTable& t, const char* name,
                           const std::function<void(PirateRecord&)>& edit, bool stored = true) {
        const std::optional<PirateRecord> found = t.find("Emerald", name);
        ASSERT_TRUE(found) << name;
        PirateRecord r = *found;
        edit(r);
        // The update is addressed by the key the record was found under, not the one in the edited
        // copy, which lets an edit rename the pirate.
        const Result<> updated = t.update(found->oceanName, r);
        EXPECT_EQ(bool(updated), stored) << (updated ? "" : updated.reason().toStdString());
    };
    const struct {
        const char* what;
        std::function<void()> act;
        // Whether the answers are asked inside a change hold or each on its own.
        bool heldAnswers;
    } steps[] = {
        {"nothing changed yet", [] {}, false},
        {"a create",
         [&] {
             PirateRecord cid = PirateRecord::make("Emerald", "Cid");
             cid.rank = "Pirate";
             ASSERT_TRUE(table->create(cid));
         },
         false},
        {"an update of the same key and crew",
         [&] { change(*table, "Ann", [](PirateRecord& r) { ++r.jobTotal; }); }, true},
        {"an update of the crew",
         [&] { change(*table, "Ann", [](PirateRecord& r) { r.crew = "Bob's Raiders"; }); }, false},
        {"an update of the key",
         [&] {
             // A rename has to change the name and the key together. Afterwards "Emerald-Bob" must
             // be unknown and "Emerald-Bobby" must answer.
             change(*table, "Bob", [](PirateRecord& r) {
                 r.name = "Bobby";
                 r.oceanName = pirateKey(r.ocean, r.name);
             });
         },
         true},
        {"a create of a taken key",
         [&] {
             PirateRecord impostor = PirateRecord::make("Emerald", "Ann");
             impostor.rank = "Impostor";
             EXPECT_FALSE(table->create(impostor));
         },
         false},
        {"an update onto a taken key",
         [&] {
             change(
                 *table, "Cid",
                 [](PirateRecord& r) {
                     // Ann's key is taken, so this update must fail, and neither Cid nor Ann may
                     // show the impostor's rank afterwards, not even from memory.
                     r.name = "Ann";
                     r.oceanName = pirateKey(r.ocean, r.name);
                     r.rank = "Impostor";
                 },
                 false);
         },
         true},
        {"text the file cannot hold as it is",
         [&] {
             change(*table, "Cid", [](PirateRecord& r) {
                 // Half a surrogate pair has no valid UTF-8 form, so the file gives back something
                 // else than was stored. Memory has to answer with the file's version, not with
                 // the text it was given.
                 r.notes = QString(QChar(0xd800)) + QStringLiteral("half a pair");
             });
         },
         true},
        {"an update by another connection between two holds",
         [&] { change(**other, "Cid", [](PirateRecord& r) { r.rank = "Captain"; }); }, true},
        {"an update by another connection",
         [&] { change(**other, "Ann", [](PirateRecord& r) { r.jobTotal = 99; }); }, false},
        {"a create by another connection",
         [&] { ASSERT_TRUE((*other)->create(PirateRecord::make("Emerald", "Dot"))); }, false},
        {"an update of a record another program removed, its row now another pirate's",
         [&] {
             // Found before the removal, so the table may still remember Dot when the update
             // comes.
             const std::optional<PirateRecord> found = table->find("Emerald", "Dot");
             ASSERT_TRUE(found);
             {
                 sql::Database raw(path, PirateTable::defaultKey(), false);
                 sql::Statement remove(raw.handle(), "DELETE FROM NewTHData WHERE OceanName = ?1");
                 remove.bind(1, QStringLiteral("Emerald-Dot"));
                 ASSERT_EQ(remove.step(), SQLITE_DONE) << raw.errorMessage().toStdString();
             }
             // SQLite can give a new row the number of a deleted one. An update addressed by row
             // number would then write Dot over Eve, so it has to fail on the missing key instead.
             ASSERT_TRUE((*other)->create(PirateRecord::make("Emerald", "Eve")));
             PirateRecord dot = *found;
             dot.jobTotal = 5;
             EXPECT_FALSE(table->update(found->oceanName, dot));
             EXPECT_TRUE(inFile("Emerald-Eve")) << "the update overwrote another pirate";
         },
         false},
        {"the table closed and opened again",
         [&] {
             reopen();
             // The reopened table is a new object and does not know the fake clock yet.
             table->setClock(clock);
         },
         false},
    };
    // The steps run in order on one file, and later ones rely on what earlier ones left, such as
    // the Cid created in the second step.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // For a step without held answers this is a release with no hold open, which does nothing
        // but let a second pass on the clock.
        holdChangesApart(step.heldAnswers);
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const std::optional<PirateRecord> stored = inFile(pirateKey("Emerald", name));
            // Asked twice because the first answer may come from the file and the second from
            // memory; both have to equal what the file holds.
            for (int asked = 0; asked < 2; ++asked) {
                EXPECT_EQ(table->find("Emerald", name), stored);
            }
        }
        if (step.heldAnswers) {
            holdChangesApart(false);
        }
    }
}

// A held transaction whose store fails (the disk full) is rolled back whole: nothing it changed
// is answered afterwards, the record last touched included, whoever shows a record is told to
// read it again, and the table goes on working.
TEST_F(PirateTableTest, AHeldTransactionThatCannotBeStoredLeavesNothingBehind) {
    table->setClock(clock);
    QStringList reported;
    table->setFailureHandler([&](const QString&, const QString& reason) { reported << reason; });
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Ann")));
    int announced = 0;
    QObject::connect(table.get(), &PirateTable::recordsChanged, [&announced] { ++announced; });
    // Ann was stored before the hold and must return to her old state. Cid is created inside it
    // and must vanish altogether.
    const struct {
        const char* lastTouched;
        bool stillStored;
    } cases[] = {{"Ann", true}, {"Cid", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastTouched);
        reported.clear();
        EXPECT_EQ(table->find("Emerald", "Ann")->jobTotal, 0);
        holdChangesApart(true);
        const std::optional<PirateRecord> found = table->find("Emerald", "Ann");
        ASSERT_TRUE(found);
        PirateRecord ann = *found;
        // More than the log and the file hold now, so storing it must grow them.
        ann.notes = QString(1 << 20, QLatin1Char('n'));
        ann.jobTotal = 7;
        ASSERT_TRUE(table->update(found->oceanName, ann));
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Cid")));
        const std::optional<PirateRecord> touched = table->find("Emerald", c.lastTouched);
        ASSERT_TRUE(touched);
        // Reset after the create and the update have sent their own signals, so what is counted
        // below comes from the failed store.
        announced = 0;
        {
            // The limit is the larger of the file and its log as they are now, so neither can grow
            // past that size. The million characters of notes cannot fit, and the commit fails.
            const FileSizeLimit full(
                std::max(QFileInfo(path).size(), QFileInfo(path + "-wal").size()));
            // The release is where the held changes are written, so the failure happens here. The
            // limit ends with the scope, before the checks read and write the file again.
            holdChangesApart(false);
        }
        EXPECT_EQ(reported.size(), 1) << "the failed store went unreported";
        EXPECT_GT(announced, 0) << "nobody was told to read the records again";
        EXPECT_EQ(table->find("Emerald", "Ann"), inFile("Emerald-Ann"));
        EXPECT_EQ(table->find("Emerald", "Ann")->jobTotal, 0);
        EXPECT_FALSE(table->find("Emerald", "Cid"));
        EXPECT_EQ(table->find("Emerald", "Cid"), std::nullopt);
        // The record last touched is updated as the file now holds it, or not at all.
        const std::optional<PirateRecord> after = inFile(touched->oceanName);
        ASSERT_EQ(after.has_value(), c.stillStored);
        // For Ann the update writes back what the file holds and succeeds. For Cid the copy found
        // during the hold is used, and the update must fail because that record was rolled back.
        EXPECT_EQ(bool(table->update(touched->oceanName, after.value_or(*touched))), c.stillStored);
        EXPECT_EQ(table->find("Emerald", c.lastTouched), after);
    }
    ASSERT_TRUE(table->create(PirateRecord::make("Emerald", "Dot")));
    const std::optional<PirateRecord> found = table->find("Emerald", "Ann");
    ASSERT_TRUE(found);
    PirateRecord ann = *found;
    ann.jobTotal = 3;
    ASSERT_TRUE(table->update(found->oceanName, ann));
    reopen();
    EXPECT_EQ(table->find("Emerald", "Ann")->jobTotal, 3);
    EXPECT_TRUE(table->find("Emerald", "Dot"));
    // Ann and Dot: Cid has left no trace, although he was created in both rounds.
    EXPECT_EQ(table->count(), 2);
}

// Asking for more pirates than are kept in memory: every one still reads back as last stored.
TEST_F(PirateTableTest, PastTheRememberedLimitEveryRecordReadsBackAsStored) {
    // A hundred more than are remembered, so the first pirates must be dropped from memory before
    // the round comes back to them.
    const int pirates = int(PirateTable::rememberedLimit) + 100;
    const auto pirateName = [](int i) { return QStringLiteral("Pirate%1").arg(i); };
    // One hold around the whole run, so records pushed out of memory are read back from a
    // transaction that is not stored yet.
    table->holdChanges(true);
    for (int i = 0; i < pirates; ++i) {
        ASSERT_TRUE(table->create(PirateRecord::make("Emerald", pirateName(i))));
    }
    for (int round = 1; round <= 2; ++round) {
        // The step equals the round: the first takes every pirate, the second every other one.
        // Even numbers therefore end at 2 jobs and odd ones at 1.
        for (int i = 0; i < pirates; i += round) {
            const std::optional<PirateRecord> found = table->find("Emerald", pirateName(i));
            ASSERT_TRUE(found);
            PirateRecord r = *found;
            r.jobTotal += 1;
            ASSERT_TRUE(table->update(found->oceanName, r));
        }
    }
    table->holdChanges(false);
    for (const PirateRecord& stored : table->records()) {
        // Skips the six letters of "Pirate", so "Pirate42" gives 42.
        const int i = stored.name.mid(6).toInt();
        ASSERT_EQ(stored.jobTotal, i % 2 == 0 ? 2 : 1) << i;
        ASSERT_EQ(table->find("Emerald", stored.name), stored) << i;
    }
}
