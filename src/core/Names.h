#pragma once

#include <QString>
#include <QStringView>

namespace th {

// A pirate name typed by hand: first letter upper case, the rest lower case ("bOB" -> "Bob").
QString normaliseName(const QString& name);

// The longest names taken from the game's text. The game's own names stay far below these
// (players 2 to 12 letters, up to a few more after a rename like "Seajay-East"; non-players
// two or three short words); anything longer is no name the game gave.
inline constexpr qsizetype maxPlayerNameLength = 20;
inline constexpr qsizetype maxGameNameLength = 40;

// A player's name as the game writes it: one word of the letters A-Z and a-z and hyphens,
// beginning and ending with a letter ("Bob", "Seajay-East").
bool isPlayerName(QStringView name);
// A name the game can give any pirate: a player's name, or a non-player's name of two or more
// words of letters, hyphens and apostrophes joined by single blanks ("Feisty Agatha",
// "Shane Fortune-seekin'", "Slimy O'Malley"). Names read from chat, the "/who" answer or a web
// page are acted on only when they pass, so no slash, quote, tab, control character, "<" or
// ">" ever reaches what the program types or stores.
bool isGameName(QStringView name);

// `text` holds `name` as a word of its own, letter case aside: neither a letter nor a hyphen
// stands right before or after it ("Smith" is in "to Smith." but not in "to Goldsmith.").
bool containsNameAsWord(QStringView text, QStringView name);

} // namespace th
