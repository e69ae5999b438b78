#pragma once

#include <QString>
#include <QStringView>

namespace th {

// A pirate name typed by hand: first letter upper case, the rest lower case ("bOB" -> "Bob").
QString normaliseName(const QString& name);

// A player's name as the game gives it: one word of the letters A-Z and a-z only.
bool isPlayerName(QStringView name);
// A name the game can give any pirate: a player's name, or the game's own non-player pirates'
// names of several such words joined by single blanks ("Vargas the Mad"). Names read from chat,
// the "/who" answer or a web page are acted on only when they pass.
bool isGameName(QStringView name);

} // namespace th
