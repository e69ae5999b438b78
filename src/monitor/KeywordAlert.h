#pragma once

#include <QString>

namespace th {

class SoundPlayer;
struct Context;

// Whether a chat line holds one of the user's alert keywords: punctuation (, " ? ! .) counts as
// a blank and the text is padded with blanks, so " bob " finds "Bob!" at the end of a line.
// Lines the user's own pirate said, and "You ..." lines, never alert.
bool keywordInLine(const Context& ctx, const QString& raw);

// The tick's last line handler: "Keyword.wav" when the keyword alert is on and a keyword is
// in the line, unless another sound is playing.
void alertOnKeywords(const Context& ctx, SoundPlayer* player, const QString& raw);

} // namespace th
