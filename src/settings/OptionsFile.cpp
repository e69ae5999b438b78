/*
 * Converts the options between the store and a text file of headed sections with one value per
 * line. Writing goes through layout, which puts out the sections in a fixed order. Reading goes
 * through fill, which resets the store, splits the file into lines or substitutes the new-file
 * lines, and lets applyLines walk them. An entry is known only by its place within its section, so
 * writer and reader must count in the same way. peekOptions stops after the reading, while
 * readOptions also writes the walked lines back.
 */
#include "settings/OptionsFile.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/TextFile.h"
#include "settings/OptionPages.h"

#include <QFile>

#include <array>
#include <optional>

namespace th {

namespace {

// Fewer lines than this cannot be an options file the program wrote.
constexpr int minimumLines = 28;

// None is the state before the first header, and also what sectionOf returns for a line that is no
// header.
enum class Section {
    None,
    General,
    Sounds,
    Pillage,
    DmgCounter,
    KeyWords,
    PlankMsg,
    IconPos,
    IconLevel,
    BListDays,
    BListOffences,
    ImmuneRank,
    DmgScoreMsg,
};

struct Header {
    const char* text;
    Section section;
};

// Serves both directions, header for writing and sectionOf for reading, so the two cannot disagree
// on a spelling. The match is exact, including upper and lower case. A new section needs a row
// here as well as a call in layout and handling in the reader.
constexpr std::array<Header, 12> headers{{
    {"==General==", Section::General},
    {"==Sounds==", Section::Sounds},
    {"==Pillage==", Section::Pillage},
    {"==DmgCounter==", Section::DmgCounter},
    {"==KeyWords==", Section::KeyWords},
    {"==PlankMsg==", Section::PlankMsg},
    {"==IconPos==", Section::IconPos},
    {"==IconLevel==", Section::IconLevel},
    {"==BListDays==", Section::BListDays},
    {"==BListOffences==", Section::BListOffences},
    {"==ImmuneRank==", Section::ImmuneRank},
    {"==DmgScoreMsg==", Section::DmgScoreMsg},
}};

// Separates the sections in the written file. The reader skips such a line without counting it.
const QString spaceLine = QStringLiteral(" ");

QString header(Section section) {
    for (const Header& h : headers) {
        if (h.section == section) {
            return QString::fromLatin1(h.text);
        }
    }
    return {};
}

Section sectionOf(const QString& line) {
    for (const Header& h : headers) {
        if (line == QLatin1String(h.text)) {
            return h.section;
        }
    }
    return Section::None;
}

// Off switches need their "-" line too: leaving one out would shift every later switch of the
// section down by one.
template <int N> void appendSwitches(QStringList& lines, const Switches<N>& switches) {
    for (int i = 1; i <= N; ++i) {
        lines.append(switches[i] ? QStringLiteral("+") : QStringLiteral("-"));
    }
}

// The width is a minimum, filled with zeros: with width 2 a 7 becomes "07", and with width 1 a 13
// stays "13". Both forms read back as the same number.
template <int N> void appendNumbers(QStringList& lines, const Numbers<N>& numbers, int width) {
    for (int i = 1; i <= N; ++i) {
        lines.append(QStringLiteral("%1").arg(numbers[i], width, 10, QLatin1Char('0')));
    }
}

// The new file writes icon positions with two digits ("01"); the program-end writer does not.
QStringList layout(const OptionStore& store, int positionWidth) {
    QStringList lines;
    // Writes the header, the values and then the separator, which the last section goes without so
    // that the file ends with the score message.
    const auto section = [&lines](Section s, const auto& fill) {
        lines.append(header(s));
        fill();
        if (s != Section::DmgScoreMsg) {
            lines.append(spaceLine);
        }
    };
    section(Section::General, [&] { appendSwitches(lines, store.general); });
    section(Section::Sounds, [&] { appendSwitches(lines, store.sounds); });
    section(Section::Pillage, [&] { appendSwitches(lines, store.pillage); });
    section(Section::DmgCounter, [&] { appendSwitches(lines, store.damage); });
    section(Section::KeyWords, [&] {
        for (const QString& keyword : store.alertKeywords) {
            // The reader skips empty lines, so an empty keyword could not be read back anyway.
            if (!keyword.isEmpty()) {
                lines.append(keyword);
            }
        }
    });
    section(Section::PlankMsg, [&] { lines.append(store.plankMessage); });
    section(Section::IconPos, [&] { appendNumbers(lines, store.iconPositions, positionWidth); });
    section(Section::IconLevel, [&] { appendNumbers(lines, store.iconLevels, 1); });
    section(Section::BListDays, [&] { lines.append(store.blackListDays); });
    section(Section::BListOffences, [&] { lines.append(store.blackListOffences); });
    section(Section::ImmuneRank, [&] { lines.append(store.immuneRank); });
    section(Section::DmgScoreMsg, [&] { lines.append(store.damageScoreMessage); });
    return lines;
}

// Clears first, so the outcome depends only on the list and not on what the store held before.
template <int N> void setAll(Switches<N>& switches, std::initializer_list<int> on) {
    switches.clear();
    for (int entry : on) {
        switches.set(entry, true);
    }
}

// Entries the reader never lets survive a restart: auto jobbing, auto-plank and third-party
// job requests must be switched on again deliberately in each run.
bool forcedOffPillage(int entry) {
    return entry == pillageoption::autoJobbing || entry == pillageoption::autoPlank ||
           entry == pillageoption::thirdPartyRequests;
}

// The switch sections as the option pages name them; none for the text and number sections.
std::optional<OptionSection> switchSection(Section section) {
    switch (section) {
    case Section::General:
        return OptionSection::General;
    case Section::Sounds:
        return OptionSection::Sounds;
    case Section::Pillage:
        return OptionSection::Pillage;
    case Section::DmgCounter:
        return OptionSection::Damage;
    default:
        return std::nullopt;
    }
}

// applyLines asks this before it dereferences switchSection's result, which is empty for the other
// sections.
bool isSwitchSection(Section section) {
    return switchSection(section).has_value();
}

// Keywords pile up, one for each line, which is why the store must be reset before a read. The
// other text sections hold one value, so a later line replaces an earlier one. `entry` matters
// only for the two icon sections.
void setValue(OptionStore& store, Section section, int entry, const QString& line) {
    switch (section) {
    case Section::KeyWords:
        store.alertKeywords.append(line);
        break;
    case Section::PlankMsg:
        store.plankMessage = line;
        break;
    case Section::BListDays:
        store.blackListDays = line;
        break;
    case Section::BListOffences:
        store.blackListOffences = line;
        break;
    case Section::ImmuneRank:
        store.immuneRank = line;
        break;
    case Section::DmgScoreMsg:
        store.damageScoreMessage = line;
        break;
    case Section::IconPos:
    case Section::IconLevel: {
        bool ok = false;
        const int value = line.toInt(&ok);
        // toInt gives 0 on failure, so without this test an unreadable line would overwrite the
        // default with 0.
        if (ok) {
            (section == Section::IconPos ? store.iconPositions : store.iconLevels)
                .set(entry, value);
        }
        break;
    }
    default:
        break;
    }
}

// Walks the lines into the store; forces the protected Pillage lines to "-" in `lines`.
void applyLines(QStringList& lines, OptionStore& store) {
    // Lines before the first known header are passed over, as no section is open yet.
    Section section = Section::None;
    int counter = 1;
    for (QString& line : lines) {
        if (const Section named = sectionOf(line); named != Section::None) {
            section = named;
        }
        // Numbering starts afresh under each header: the third "+" or "-" after "==Pillage==" is
        // Pillage entry 3.
        if (line.startsWith(QLatin1String("=="))) {
            counter = 1;
        }
        if (isSwitchSection(section)) {
            // Other lines in a switch section neither set nor count. The lines "+", " ", "-" turn
            // entry 1 on and entry 2 off.
            if (line == QLatin1String("+") || line == QLatin1String("-")) {
                // The line is changed before it is applied, so the store and the lines that
                // readOptions saves both say off.
                if (section == Section::Pillage && forcedOffPillage(counter)) {
                    line = QStringLiteral("-");
                }
                setOptionSwitch(store, *switchSection(section), counter,
                                line == QLatin1String("+"));
                ++counter;
            }
        } else if (section != Section::None && !line.startsWith(QLatin1String("==")) &&
                   !line.isEmpty() && line != spaceLine) {
            setValue(store, section, counter, line);
            ++counter;
        }
    }
}

} // namespace

// Serves both a new file and restoreDefaultOptions, so a change here affects both. Switches not
// listed are off, and fields not set here, such as the plank message, keep what a fresh
// OptionStore gives them.
OptionStore newFileOptions() {
    OptionStore store;
    setAll(store.general, {generaloption::dockPillageWindow, generaloption::dockChatLogWindow,
                           generaloption::dockDamageCounter, generaloption::easterEggs,
                           generaloption::autoChatClearsBuffer, generaloption::openGameOnStartUp,
                           generaloption::loadPirateOnStartUp, generaloption::loadCrewOnStartUp});
    setAll(store.sounds,
           {soundoption::tellChat, soundoption::goldListAlert, soundoption::blackListAlert,
            soundoption::heartyLogin, soundoption::pursuitAlert, soundoption::disengageAlert,
            soundoption::plankSplash});
    setAll(store.pillage, {pillageoption::payCutOnPlank, pillageoption::payCutOnDesert,
                           pillageoption::blackListOnPlank, pillageoption::blackListOnDesert,
                           pillageoption::showGoldIcon, pillageoption::showBlackIcon,
                           pillageoption::showAllDutyIcon, pillageoption::ignoreCrewmateOffences,
                           pillageoption::autoLoadStats, pillageoption::showHeartyIcon});
    setAll(store.damage,
           {damageoption::pillage, damageoption::cannonballHits, damageoption::simplifiedScore});
    // Each icon row starts at its own number. The rows up to allDuty get level 0 and the later
    // ones level 5.
    for (int i = 1; i <= iconrow::count; ++i) {
        store.iconPositions.set(i, i);
        store.iconLevels.set(i, i <= iconrow::allDuty ? 0 : 5);
    }
    store.blackListDays = QStringLiteral("60");
    store.blackListOffences = QStringLiteral("3");
    store.immuneRank = QStringLiteral("Officer");
    return store;
}

QStringList newOptionsLines() {
    return layout(newFileOptions(), 2);
}

QStringList optionsLines(const OptionStore& store) {
    return layout(store, 1);
}

namespace {

// The file's lines, ended by CR LF, LF or, in a file without any LF, a lone CR.
Result<QStringList> optionLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failed{file.errorString()};
    }
    QByteArray bytes = file.readAll();
    // Done only when there is no LF at all; in a file with CR LF endings, replacing each CR would
    // double the line ends.
    if (!bytes.contains('\n')) {
        bytes.replace('\r', '\n');
    }
    return textfile::splitLines(bytes);
}

// Resets first because applyLines touches only the entries it meets. A file that cannot be opened
// for whatever reason counts as Missing; one of 27 lines is Damaged and one of 28 is Read. `lines`
// returns what was applied, with the protected entries already changed.
FileFound fill(const QString& path, OptionStore& store, QStringList& lines) {
    store.resetToDefaults();
    const Result<QStringList> read = optionLines(path);
    const FileFound found = !read                         ? FileFound::Missing
                            : read->size() < minimumLines ? FileFound::Damaged
                                                          : FileFound::Read;
    lines = found == FileFound::Read ? *read : newOptionsLines();
    applyLines(lines, store);
    return found;
}

} // namespace

FileFound peekOptions(const QString& path, OptionStore& store) {
    QStringList lines;
    return fill(path, store, lines);
}

Result<> readOptions(const QString& path, OptionStore& store, const QDateTime& now,
                     QString* notice) {
    QStringList lines;
    // The store is filled by this call whatever comes next, so the caller has usable options even
    // if the steps below fail.
    if (fill(path, store, lines) == FileFound::Damaged) {
        const QString kept = damagedfile::keepAside(path, now);
        if (notice) {
            *notice = damagedfile::notice(path, kept, QStringLiteral("the default options are"));
        }
        // Leaves before the write, so the damaged file stays in place; the notice has been set by
        // then.
        if (kept.isEmpty()) {
            return {};
        }
    }
    // Saves the walked lines and not a fresh layout of the store, so lines the reader did not
    // understand survive in the file.
    return textfile::writeLines(path, lines);
}

Result<> writeOptions(const QString& path, const OptionStore& store) {
    return textfile::writeLines(path, optionsLines(store));
}

// The function handed to the writer owns a copy of the options taken at the call, so the bytes it
// produces do not depend on later changes to the context.
Result<> saveOptions(Context& ctx) {
    return ctx.files.writeNow(
        ctx.folder.path(QStringLiteral("Users/Options.txt")),
        [store = ctx.options] { return textfile::linesBytes(optionsLines(store)); });
}

} // namespace th
