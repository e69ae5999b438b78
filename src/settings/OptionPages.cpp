/*
 * Holds the option boxes as constant tables and implements the rules that act on the option store
 * when a box, number, keyword or icon row is edited. Each table row names a section and an entry;
 * those two values lead through optionSwitch and setOptionSwitch to one switch of the store. The
 * damage boxes also need pickDamageOption, because setOptionSwitch changes a single switch and
 * knows nothing of groups. The remaining functions turn typed text into stored form and back,
 * reorder icon rows and reset the store. They work on the store in memory and leave saving to the
 * caller.
 */
#include "settings/OptionPages.h"

#include "core/OptionEntries.h"
#include "settings/OptionsFile.h"

#include <algorithm>
#include <array>

namespace th {

namespace {

using S = OptionSection;

// Shared by the eight chat boxes in the left column of the sound page, so a change of wording here
// reaches them all.
constexpr const char* channelHint =
    "Toggle the audio alert for messages arriving in this chat log.";

// The order of rows does not decide which switch a box edits; the last field does. Rows can
// therefore be moved or inserted freely, provided each keeps its own entry. The two columns stand
// at x = 8 and x = 168, with boxes 20 apart, and the left one leaves y = 144 free.
constexpr std::array general{
    OptionBox{"DockPillage", 8, 24, "Dock Pillage Window",
              "The Pillage window will reposition itself when the PP client is moved.", S::General,
              generaloption::dockPillageWindow},
    OptionBox{"DockChatLog", 8, 44, "Dock Chat Log Window",
              "The Chat Log window will reposition itself when the PP client is moved.", S::General,
              generaloption::dockChatLogWindow},
    // The hint names the pillage window, as the program always has.
    OptionBox{"DockDamage", 8, 64, "Dock Damage Counter",
              "The Pillage window will reposition itself when the PP client is moved.", S::General,
              generaloption::dockDamageCounter},
    OptionBox{"EasterEggs", 8, 84, "Easter Eggs", "Everyone loves Easter Eggs!", S::General,
              generaloption::easterEggs},
    OptionBox{"AutoChatClears", 8, 104, "AutoChat Clears Buffer",
              "The text buffer in Puzzle Pirates will be cleared with an [Enter] key press before "
              "sending any AutoChat message.",
              S::General, generaloption::autoChatClearsBuffer},
    OptionBox{"AutoResponses", 8, 124, "Auto Responses",
              "Activate your auto responses set in the file /Tallyhand/Users/AutoResponses.txt",
              S::General, generaloption::autoResponses},
    OptionBox{"BlackListExpiry", 8, 164, "Remove pirates from black list ", "", S::General,
              generaloption::blackListExpiry},
    OptionBox{"PermBlackList", 8, 184, "Add pirates to permanent black list after", "", S::General,
              generaloption::permanentBlackList},
    OptionBox{"OpenGame", 168, 24, "Open Puzzle Pirates on Start Up",
              "Have TH open your PP game client on start up.", S::General,
              generaloption::openGameOnStartUp},
    OptionBox{"LoadPirate", 168, 44, "Load My Pirate on Start Up",
              "TH will attempt to load your pirate information and stats when logging in.",
              S::General, generaloption::loadPirateOnStartUp},
    OptionBox{"LoadCrew", 168, 64, "Load My Crew on Start Up",
              "TH will attempt to load your crew roster when logging in.", S::General,
              generaloption::loadCrewOnStartUp},
};

// Three columns at x = 8, 124 and 236. The keyword box has an empty caption, and its switch is
// also set by restoreDefaultOptions, which derives it from the stored keywords instead of from a
// fixed default.
constexpr std::array sounds{
    OptionBox{"SoundTHLog", 8, 24, "TH System Log", channelHint, S::Sounds,
              soundoption::thSystemLog},
    OptionBox{"SoundSpeak", 8, 44, "Speak-Crew Chat", channelHint, S::Sounds,
              soundoption::speakCrewChat},
    OptionBox{"SoundTell", 8, 64, "Tell Chat", channelHint, S::Sounds, soundoption::tellChat},
    OptionBox{"SoundOfficer", 8, 84, "Officer Chat", channelHint, S::Sounds,
              soundoption::officerChat},
    OptionBox{"SoundFOfficer", 8, 104, "Flag Officer Chat", channelHint, S::Sounds,
              soundoption::flagOfficerChat},
    OptionBox{"SoundRoyalty", 8, 124, "Royalty Chat", channelHint, S::Sounds,
              soundoption::royaltyChat},
    OptionBox{"SoundOther", 8, 144, "Other Chat", channelHint, S::Sounds, soundoption::otherChat},
    OptionBox{"SoundGreeter", 8, 164, "Greeter Chat", channelHint, S::Sounds,
              soundoption::greeterChat},
    OptionBox{"GoldAlert", 124, 24, "Gold List Alert",
              "Plays sound when someone on your gold list comes onboard or applies for job.",
              S::Sounds, soundoption::goldListAlert},
    OptionBox{"BlackAlert", 124, 44, "Black List Alert",
              "Plays sound when someone on your black list comes onboard or applies for job.",
              S::Sounds, soundoption::blackListAlert},
    OptionBox{"HeartyLogin", 124, 64, "Hearty Login",
              "Plays sound when someone on your hearty list logs on to PP.", S::Sounds,
              soundoption::heartyLogin},
    // The hint is the music box's, as the program always had it.
    OptionBox{"CrewmateLogin", 124, 84, "Crewmate Login", "Toggle background music in Tallyhand",
              S::Sounds, soundoption::crewmateLogin},
    OptionBox{"NoMusic", 124, 104, "No Music", "Toggle background music in Tallyhand", S::Sounds,
              soundoption::noMusic},
    OptionBox{"PursuitAlert", 236, 24, "Pursuit Alert",
              "Plays sound when you are enter a chase with another ship.", S::Sounds,
              soundoption::pursuitAlert},
    OptionBox{"DisengageAlert", 236, 44, "Disengage Alert",
              "Plays sound when your ship is able to disengage from battle.", S::Sounds,
              soundoption::disengageAlert},
    OptionBox{"PlankSplash", 236, 64, "Plank Splash",
              "Plays sound whenever someone leaves your vessel the hard way.", S::Sounds,
              soundoption::plankSplash},
    OptionBox{"PTBAlert", 236, 84, "PTB Alert",
              "Plays sound when a PTB request is seen, or when a jobber joins during battle.",
              S::Sounds, soundoption::ptbAlert},
    OptionBox{"KeywordAlert", 124, 132, "",
              "Set key words that will trigger an audio alert whenever they appear in chat.",
              S::Sounds, soundoption::keywordAlert},
};

// The auto jobbing and auto-plank switches can be ticked and saved like the others, but the
// options reader turns both off again whenever it loads the file.
constexpr std::array pillage{
    OptionBox{"AutoJobbing", 8, 28, "Enable Auto Jobbing",
              "Automatic /job sent out when receiving a \"job me\" tell message.", S::Pillage,
              pillageoption::autoJobbing},
    OptionBox{"RecordPlankings", 8, 68, "Record All Plankings",
              "Plankings from all vessels are added to your Black List if auto add is enabled.",
              S::Pillage, pillageoption::recordAllPlankings},
    OptionBox{"AutoLoadStats", 8, 89, "Auto Load Stats",
              "Unknown Pirates boarding you vessel will automatically be added to the stat "
              "loading queue.",
              S::Pillage, pillageoption::autoLoadStats},
    OptionBox{"AutoPlank", 8, 110, "Auto-Plank",
              "Any pirate that boards your ship will be immediately planked. Useful for solo "
              "sailing.",
              S::Pillage, pillageoption::autoPlank},
    OptionBox{"PayCutPlank", 8, 172, "PayCut AutoAdd (Plank)",
              "Have TH automatically add planked pirates to the paycut list.", S::Pillage,
              pillageoption::payCutOnPlank},
    OptionBox{"PayCutDesert", 8, 193, "PayCut AutoAdd (Desert)",
              "Have TH automatically add pirates who leave in battle to the paycut list.",
              S::Pillage, pillageoption::payCutOnDesert},
    OptionBox{"BlackListPlank", 8, 214, "BlackList AutoAdd (Plank)",
              "Have TH automatically add planked pirates to the black list.", S::Pillage,
              pillageoption::blackListOnPlank},
    OptionBox{"BlackListDesert", 8, 235, "BlackList AutoAdd (Desert)",
              "Have TH automatically add pirates who leave in battle to the black list.",
              S::Pillage, pillageoption::blackListOnDesert},
    OptionBox{"IgnoreCrewmates", 8, 256, "Ignore Crewmate Offences",
              "TH will never automatically add crewmates to your black list or paycut list. ",
              S::Pillage, pillageoption::ignoreCrewmateOffences},
    OptionBox{"OrderByStanding", 176, 307, "Order Icons by Standing",
              "Sort the pillage icons by order of skill standing.", S::Pillage,
              pillageoption::orderIconsByStanding},
    // The "Show Icon" boxes of icon rows 1 to 4 (y = 22 r).
    OptionBox{"ShowGoldIcon", 224, 22, "Show Icon", "Turn the gold list icon on or off.",
              S::Pillage, pillageoption::showGoldIcon},
    OptionBox{"ShowBlackIcon", 224, 44, "Show Icon", "Turn the black list icon on or off.",
              S::Pillage, pillageoption::showBlackIcon},
    OptionBox{"ShowHeartyIcon", 224, 66, "Show Icon", "Turn the Hearty icons on or off.",
              S::Pillage, pillageoption::showHeartyIcon},
    OptionBox{"ShowAllDutyIcon", 224, 88, "Show Icon", "Turn the \"All Duty\" icon on or off.",
              S::Pillage, pillageoption::showAllDutyIcon},
};

// Each entry here belongs to one of the ranges in damageGroups. A box added to this table needs a
// place in a range too, otherwise pickDamageOption leaves its switch unchanged.
constexpr std::array damage{
    OptionBox{"DamagePillage", 56, 52, "Pillage (Non-sinking)", "", S::Damage,
              damageoption::pillage},
    OptionBox{"DamageWar", 200, 56, "War (Sinking)", "", S::Damage, damageoption::war},
    OptionBox{"DamageHits", 56, 108, "Cannonball Hits", "", S::Damage,
              damageoption::cannonballHits},
    OptionBox{"DamagePercentage", 56, 128, "Percentage", "", S::Damage, damageoption::percentage},
    OptionBox{"DamageBlocks", 56, 148, "Blocks / Rows", "", S::Damage, damageoption::blocksRows},
    OptionBox{"DamageCustom", 180, 108, "Custom Message", "", S::Damage,
              damageoption::customMessage},
    // Caption-less boxes; their texts " Full" and " Simplified" stand beside them.
    OptionBox{"DamageFull", 44, 209, "", "", S::Damage, damageoption::fullScore},
    OptionBox{"DamageSimplified", 96, 209, "", "", S::Damage, damageoption::simplifiedScore},
};

// A run of consecutive damage entries, both ends included, of which one is to be on at a time.
struct Group {
    int first;
    int last;
};
// The ranges rely on the numbering of the damage entries: members of a group must be consecutive,
// and the groups must not overlap. Renumbering an entry can silently move it into another group.
constexpr std::array damageGroups{Group{damageoption::pillage, damageoption::war},
                                  Group{damageoption::cannonballHits, damageoption::customMessage},
                                  Group{damageoption::fullScore, damageoption::simplifiedScore}};

} // namespace

// The span points into a table with static storage, so it stays valid for the whole run and the
// caller has nothing to free. The same holds for the three functions below.
std::span<const OptionBox> generalBoxes() {
    return general;
}
std::span<const OptionBox> soundBoxes() {
    return sounds;
}
std::span<const OptionBox> pillageBoxes() {
    return pillage;
}
std::span<const OptionBox> damageBoxes() {
    return damage;
}

// The entry is passed on without a range check, so it must be a number the section really has;
// numbering starts at 1, not 0. Entries taken from the box tables come with their matching
// section.
bool optionSwitch(const OptionStore& store, OptionSection section, int entry) {
    switch (section) {
    case S::General:
        return store.general[entry];
    case S::Sounds:
        return store.sounds[entry];
    case S::Pillage:
        return store.pillage[entry];
    case S::Damage:
        return store.damage[entry];
    }
    // Reached only with a value outside the four enumerators. With no default case above, a
    // compiler can warn when a new section is left out.
    return false;
}

// Sets exactly one switch and leaves its neighbours alone, which is what the options reader needs
// when it applies a file line by line. For a click on a damage box use pickDamageOption, or two
// boxes of a group could end up ticked.
void setOptionSwitch(OptionStore& store, OptionSection section, int entry, bool on) {
    switch (section) {
    case S::General:
        store.general.set(entry, on);
        break;
    case S::Sounds:
        store.sounds.set(entry, on);
        break;
    case S::Pillage:
        store.pillage.set(entry, on);
        break;
    case S::Damage:
        store.damage.set(entry, on);
        break;
    }
}

// Finds the range that holds the entry and rewrites all of it, so the result does not depend on
// the earlier state. Picking entry 4 falls in the range 3 to 6: 3, 5 and 6 go off and 4 goes on,
// while 1, 2, 7 and 8 keep their values. An entry outside the ranges, such as 9, changes nothing.
void pickDamageOption(OptionStore& store, int entry) {
    for (const Group& group : damageGroups) {
        if (entry >= group.first && entry <= group.last) {
            for (int e = group.first; e <= group.last; ++e) {
                store.damage.set(e, e == entry);
            }
        }
    }
}

// Built once on the first call and then shared, so the returned reference stays valid. The eleven
// items run from the most permissive to the strictest; inserting one shifts the index of those
// after it.
const QStringList& ratingItems() {
    static const QStringList items{QStringLiteral("Always Show"), QStringLiteral("Able"),
                                   QStringLiteral("Proficient"),  QStringLiteral("Distinguished"),
                                   QStringLiteral("Respected"),   QStringLiteral("Master"),
                                   QStringLiteral("Renowned"),    QStringLiteral("Grand-Master"),
                                   QStringLiteral("Legendary"),   QStringLiteral("Ultimate"),
                                   QStringLiteral("Never Show")};
    return items;
}

// Builds a new list and leaves the argument as it was; with no crew ranks the result holds "Plank
// All" alone.
QStringList immuneRankItems(const QStringList& crewRanks) {
    return crewRanks + QStringList{QStringLiteral("Plank All")};
}

// Filters character by character and never converts to a number, so the length is not limited.
// "0a07b0" becomes "70": both zeros before the 7 are dropped because nothing has been kept yet,
// the letters go, and the last 0 stays. A minus sign is dropped as well, so "-5" gives "5".
QString cleanNumber(const QString& typed) {
    QString kept;
    for (const QChar c : typed) {
        if ((c >= QLatin1Char('1') && c <= QLatin1Char('9')) ||
            (c == QLatin1Char('0') && !kept.isEmpty())) {
            kept += c;
        }
    }
    return kept.isEmpty() ? QStringLiteral("0") : kept;
}

// Only an entry of exactly one space counts as blank; two spaces would pass as a keyword.
QStringList keywordLines(const QStringList& alertKeywords) {
    QStringList lines;
    for (const QString& keyword : alertKeywords) {
        if (!keyword.isEmpty() && keyword != QLatin1String(" ")) {
            lines << keyword;
        }
    }
    return lines;
}

// A line holding a single space is kept here and filtered out later by keywordLines.
QStringList keywordsFromText(const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// With distinct positions, and `held` equal to the row's current position, this is a plain swap.
// If row 2 stands at 2 and moves to 5, the row at 5 takes 2 and row 2 takes 5, so no position is
// lost or used twice.
void moveIcon(OptionStore& store, int row, int position, int held) {
    // Clamped before the comparison, so dragging past either end still swaps with the row at that
    // end.
    position = std::clamp(position, 1, iconrow::count);
    for (int r = 1; r <= iconrow::count; ++r) {
        if (r != row && store.iconPositions[r] == position) {
            store.iconPositions.set(r, held);
        }
    }
    store.iconPositions.set(row, position);
}

// Builds the new state in a separate store, because the texts to keep must be copied out of
// `store` before it is overwritten.
void restoreDefaultOptions(OptionStore& store) {
    OptionStore defaults = newFileOptions();
    defaults.pillage.set(pillageoption::autoLoadStats,
                         false); // "Auto Load Stats" ends off here, unlike in a new file
    // Uses the filtered lines, so a store whose keywords are all empty or a single space counts as
    // having none and the alert goes off.
    defaults.sounds.set(soundoption::keywordAlert, !keywordLines(store.alertKeywords).isEmpty());
    defaults.alertKeywords = store.alertKeywords;
    defaults.plankMessage = store.plankMessage;
    defaults.damageScoreMessage = store.damageScoreMessage;
    // Replaces the whole store. A field that should outlive "Defaults" has to be copied into
    // `defaults` before this line.
    store = defaults;
}

} // namespace th
