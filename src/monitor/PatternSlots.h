#pragma once

// The slots of the chat pattern file that the program tests one by one, named after the game
// sentence that the language file puts there. A slot is the pattern's line position after the
// file's marker line; the English wording is quoted where the name alone would leave it open.
namespace th::chatpattern {

// "<pirate> has joined the table.": a pirate named before " has " is present (list alerts).
inline constexpr int pirateSighted = 1;
inline constexpr int cameAboard = 2;
inline constexpr int leftVessel = 3;
inline constexpr int vesselSunk = 4;
// "Boarding a vessel...": the ship announcement starts; its third line after names the ship.
inline constexpr int boardingVessel = 5;
inline constexpr int forcedToWalkPlank = 6;
inline constexpr int onDutyAtStation = 7;

// The vessel is in pursuit.
inline constexpr int pursuedBy = 8;
inline constexpr int pursuing = 9;
// A sea battle has begun.
inline constexpr int interceptedBy = 12;
inline constexpr int youIntercepted = 15;
inline constexpr int vesselIntercepted = 16;
// The vessel is back to plain sailing.
inline constexpr int noLongerPursuedBy = 13;
inline constexpr int noLongerPursuing = 14;
inline constexpr int grappled = 17;
// "10 turns have elapsed. The defender is now allowed to disengage from the battle."
inline constexpr int attemptingToDisengage = 18;
// "<vessel> disengaged from the battle."
inline constexpr int disengagedFromBattle = 20;
// "Game over.  Winners: ...".
inline constexpr int battleWinners = 21;
// The vessel is in an Atlantis battle.
inline constexpr int triketosEngaged = 207;
inline constexpr int gorgonyxEngaged = 209;
inline constexpr int archelonEngaged = 210;

// Greedy hits: a pirate knocks treasure loose from an enemy in one of four ways, the pirate
// named first.
inline constexpr int greedySwings = 246;
inline constexpr int greedyPerforms = 247;
inline constexpr int greedyExecutes = 248;
inline constexpr int greedyDelivers = 249;

// Booty put into or lost from the booty chest.
inline constexpr int victorsPlundered = 22;
inline constexpr int boardersPillaged = 241;
// The booty chest has been emptied: "The booty has been divided!".
inline constexpr int bootyDivided = 24;
inline constexpr int bootyChestEmptied = 245;
// The user's share of a booty division, in its several forms.
inline constexpr int plunderShare = 167;
inline constexpr int initialBootyCut = 189;
inline constexpr int bootyShare = 205;
inline constexpr int ownersCut = 242;
inline constexpr int finalBootyCut = 244;

inline constexpr int doNotDisturb = 25;
inline constexpr int paymentMade = 26;
inline constexpr int paymentRefused = 27;
// "<pirate> has taken a job with '<crew>'."
inline constexpr int acceptedJob = 28;
// "<pirate> has been invited to job for '<crew>'.": the game's echo of a job offer sent.
inline constexpr int invitedToJob = 80;
inline constexpr int acceptedJobbingPosition = 160;
// "Ye are aboard a vessel of the crew '<crew>'."
inline constexpr int aboardCrewVessel = 161;
// A fruit or gold ore find: "<pirate> found some <item>!".
inline constexpr int foundSome = 140;
// The game's answer to a chat command it does not know.
inline constexpr int unknownCommand = 186;

// The chat channels: one wildcard, the separator ending with the opening quote, a wildcard and
// the closing quote.
inline constexpr int says = 30;
inline constexpr int crewChats = 31;
inline constexpr int officerChats = 32;
inline constexpr int flagOfficerChats = 33;
inline constexpr int tellsYe = 34;
// "Ye told <pirate>, "<text>"": the one channel line that begins with the user's words, not a
// speaker.
inline constexpr int toldByYe = 35;
inline constexpr int whispersToYe = 36;
inline constexpr int royaltyChats = 37;
inline constexpr int greeterChats = 38;

// "Yer hearty, <pirate>, has logged on." and "... logged off."; "Yer crew member <pirate> has
// logged on.".
inline constexpr int heartyLoggedOn = 19;
inline constexpr int heartyLoggedOff = 50;
inline constexpr int nowYourHearty = 44;
inline constexpr int noLongerYourHearty = 45;
inline constexpr int crewmateLoggedOn = 162;
// Someone else joins or leaves the user's crew; the user joins or leaves a crew.
inline constexpr int joinedTheCrew = 135;
inline constexpr int leftTheCrew = 29;
inline constexpr int youJoinedCrew = 174;
inline constexpr int youLeftCrew = 166;

// The highest slot a handler tests (keep it so when a slot is added above): a pattern file must
// reach it.
inline constexpr int lastUsedSlot = greedyDelivers;

} // namespace th::chatpattern
