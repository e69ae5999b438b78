#pragma once

// The entries of the option store, numbered as Options.txt holds them: one namespace a section,
// each name after the options window's box (or row) that edits it.
namespace th {

namespace generaloption {
inline constexpr int dockPillageWindow = 1;
inline constexpr int dockChatLogWindow = 2;
inline constexpr int dockDamageCounter = 3;
inline constexpr int easterEggs = 4;
inline constexpr int autoChatClearsBuffer = 5;
inline constexpr int autoResponses = 6;
// "Remove pirates from black list " after the black list days.
inline constexpr int blackListExpiry = 7;
// "Add pirates to permanent black list after" the black list offences.
inline constexpr int permanentBlackList = 8;
inline constexpr int openGameOnStartUp = 9;
inline constexpr int loadPirateOnStartUp = 10;
inline constexpr int loadCrewOnStartUp = 11;
} // namespace generaloption

namespace soundoption {
// The channel logs' sounds.
inline constexpr int thSystemLog = 1;
inline constexpr int speakCrewChat = 2;
inline constexpr int tellChat = 3;
inline constexpr int officerChat = 4;
inline constexpr int flagOfficerChat = 5;
inline constexpr int royaltyChat = 6;
inline constexpr int otherChat = 7;
inline constexpr int greeterChat = 8;
// The alerts.
inline constexpr int goldListAlert = 9;
inline constexpr int blackListAlert = 10;
inline constexpr int heartyLogin = 11;
inline constexpr int pursuitAlert = 12;
inline constexpr int disengageAlert = 13;
inline constexpr int plankSplash = 14;
inline constexpr int ptbAlert = 15;
inline constexpr int keywordAlert = 16;
inline constexpr int noMusic = 17;
inline constexpr int crewmateLogin = 18;
} // namespace soundoption

namespace pillageoption {
inline constexpr int autoJobbing = 1;
inline constexpr int recordAllPlankings = 2;
inline constexpr int autoPlank = 3;
inline constexpr int payCutOnPlank = 4;
inline constexpr int payCutOnDesert = 5;
inline constexpr int blackListOnPlank = 6;
inline constexpr int blackListOnDesert = 7;
inline constexpr int showGoldIcon = 8;
inline constexpr int showBlackIcon = 9;
inline constexpr int showAllDutyIcon = 10;
inline constexpr int orderIconsByStanding = 11;
inline constexpr int ignoreCrewmateOffences = 12;
inline constexpr int autoLoadStats = 13;
// "Allow 3rd party requests": jobs asked for somebody else.
inline constexpr int thirdPartyRequests = 14;
inline constexpr int showHeartyIcon = 15;
} // namespace pillageoption

// Three groups of which one box is ticked: battle kind, display kind, score format.
namespace damageoption {
inline constexpr int pillage = 1;
inline constexpr int war = 2;
inline constexpr int cannonballHits = 3;
inline constexpr int percentage = 4;
inline constexpr int blocksRows = 5;
inline constexpr int customMessage = 6;
inline constexpr int fullScore = 7;
inline constexpr int simplifiedScore = 8;
} // namespace damageoption

// The rows of the icon table, which the IconPos and IconLevel sections hold in this order: the
// list icons, then the puzzles.
namespace iconrow {
inline constexpr int goldList = 1;
inline constexpr int blackList = 2;
inline constexpr int hearty = 3;
inline constexpr int allDuty = 4;
inline constexpr int battleNavigation = 5;
inline constexpr int gunning = 6;
inline constexpr int navigating = 7;
inline constexpr int sailing = 8;
inline constexpr int rigging = 9;
inline constexpr int carpentry = 10;
inline constexpr int bilging = 11;
inline constexpr int swordfighting = 12;
inline constexpr int rumble = 13;
inline constexpr int count = 13;
} // namespace iconrow

} // namespace th
