/*
 * Stores the words of the song and the yarns as coded text lines, and splits a song line into its
 * time, its singers and its words. SingAlong keeps one copy of the song and has the next line
 * parsed on each pass while it sings, saying the words only when its own part is listed. Since
 * times and parts are held in the text itself, the wording or timing can change without touching
 * the parser, as long as the column layout stays the same.
 */
#include "monitor/SongBook.h"

namespace th::songbook {

// The list must hold exactly songLineCount lines, because SingAlong stops by that constant: a
// shorter list would be read past its end, and a longer one would lose its last lines. The seconds
// must rise from line to line, since only the next line is tested: one marked 010 placed behind
// one marked 020 would wait until 020.
QStringList songLines() {
    // "Lanterns on the Lee Shore", sung in four parts; 1:2:3:4 is the whole crew.
    return {
        QStringLiteral("[006]1-Oh the lanterns burn on the lee shore, boys,"),
        QStringLiteral("[010]2-and the tide runs fast and grey,"),
        QStringLiteral("[013]3-we have pumped her dry and patched her twice"),
        QStringLiteral("[017]4-and we sail at the break of day!"),
        QStringLiteral("[020]1:2:3:4-Heave, me hearties, heave away!"),
        QStringLiteral("[023]1:2-The hold is full of cloth and rum,"),
        QStringLiteral("[026]3:4-the chest is full of gold,"),
        QStringLiteral("[029]1:2:3:4-Heave, me hearties, heave away, the night is growing cold!"),
        QStringLiteral("[033]2-Now the bosun swore by the mizzen mast"),
        QStringLiteral("[036]3-that the brigands would not come,"),
        QStringLiteral("[039]4-but he never saw the black sails rise"),
        QStringLiteral("[042]1-till he'd finished half his rum!"),
        QStringLiteral("[045]1:2:3:4-Heave, me hearties, heave away!"),
        QStringLiteral("[048]1:3-We fired the guns at the rising sun,"),
        QStringLiteral("[051]2:4-we swung the sword by noon,"),
        QStringLiteral(
            "[054]1:2:3:4-Heave, me hearties, heave away, we'll be home by the harvest moon!"),
        QStringLiteral("[058]3-There's a lass that waits in the harbour inn"),
        QStringLiteral("[061]4-with a lamp upon the sill,"),
        QStringLiteral("[064]1-and a crab that sleeps in the bosun's boot"),
        QStringLiteral("[067]2-and I reckon he sleeps there still!"),
        QStringLiteral("[070]1:2:3:4-Heave, me hearties, heave away!"),
        QStringLiteral("[073]1:2-The carpenter hammers a plank or two,"),
        QStringLiteral("[076]3:4-the bilge pumps sing below,"),
        QStringLiteral("[079]1:2:3:4-Heave, me hearties, heave away, wherever the wind may blow!"),
        QStringLiteral("[084]4-Oh the navigator dreams of stars"),
        QStringLiteral("[087]3-and the gunner dreams of smoke,"),
        QStringLiteral("[090]2-and the cook he dreams of a quiet galley"),
        QStringLiteral("[093]1-and a stew that nobody broke!"),
        QStringLiteral("[096]1:2:3:4-Heave, me hearties, heave away!"),
        QStringLiteral("[099]2:3-We've bilged and rigged through a hundred storms,"),
        QStringLiteral("[102]1:4-we've sailed through fog and hail,"),
        QStringLiteral("[105]1:2:3:4-Heave, me hearties, heave away, there's wind in every sail!"),
        QStringLiteral("[110]1-So raise a mug to the lee shore lights"),
        QStringLiteral("[113]2-and raise a mug to the sea,"),
        QStringLiteral("[116]3-and raise a mug to the crew that sings"),
        QStringLiteral("[119]4-as loud and as off-key as we!"),
        QStringLiteral("[122]1:2:3:4-Heave, me hearties, heave away!"),
        QStringLiteral("[126]1:3-Heave away,"),
        QStringLiteral("[128]2:4-heave away,"),
        QStringLiteral("[131]1:2:3:4-Heave, me hearties, heave away!"),
        QStringLiteral("[136]1-The lanterns burn..."),
        QStringLiteral("[139]2:3-...on the lee shore, boys..."),
        QStringLiteral("[143]4-...and we sail at the break of day!"),
        QStringLiteral("[148]1:2:3:4-HEAVE AWAY!"),
    };
}

// For "[023]1:2-The hold is full of cloth and rum," the result is second 23, parts 1 and 2, and
// the words from "The hold" on.
SongLine parseSongLine(const QString& line) {
    SongLine song;
    // The three digits are read as a decimal number, so "006" gives 6. Text that is not a number
    // gives 0, which makes the line due at once.
    song.second = line.mid(1, 3).toInt();
    // Part digits from position 6, each followed by ":" (another part follows) or "-" (the last).
    qsizetype i = 5;
    // Each round needs a digit and the mark after it, so the bound keeps one character in hand for
    // reading the mark. Parts are single digits. A line without any gets an empty list: nobody
    // says it, but the song still moves past it.
    while (i + 1 < line.size() && line[i].isDigit()) {
        song.parts << line[i].digitValue();
        const QChar mark = line[i + 1];
        i += 2;
        // Stopping at the dash protects words that begin with a digit: in "1-3 men" the 3 belongs
        // to the words and must not be taken as a part.
        if (mark == QLatin1Char('-')) {
            break;
        }
    }
    // By now the index stands just behind the dash. If no part was found, it still stands behind
    // the closing bracket, and the words start there.
    song.text = line.mid(i);
    return song;
}

// The count in the first entry, the numbered headers and the empty closing entries have to agree.
// A fourth yarn would need "004" at the top, a header "<<004>>" after the last empty entry, its
// lines, and an empty entry of its own.
QStringList yarnLines() {
    return {
        QStringLiteral("003"),
        QStringLiteral("<<001>>"),
        QStringLiteral("Once I sailed with a captain who could not tell port from starboard."),
        QStringLiteral("He painted a red P on his left boot and an S on his right."),
        QStringLiteral("One stormy night a wave took his left boot clean off."),
        QStringLiteral("We sailed in circles for three days before the cook found it in the stew."),
        QStringLiteral("Best stew I ever had, mind ye."),
        QString(),
        QStringLiteral("<<002>>"),
        QStringLiteral("There was a parrot on the old Copper Gull that could count."),
        QStringLiteral("Every time we divided the booty he squawked the shares aloud."),
        QStringLiteral("The purser got so jealous he taught it to say 'all hands to the pumps'."),
        QStringLiteral("Now that bird shouts it whenever anyone opens the chest."),
        QStringLiteral("And we still pump, every time. Habit, ye see."),
        QString(),
        QStringLiteral("<<003>>"),
        QStringLiteral("They say a kraken once took a liking to our sloop."),
        QStringLiteral("It followed us from island to island, just its eyes above the water."),
        QStringLiteral("We fed it herring and it kept the brigands away for a whole season."),
        QStringLiteral("Then one morning it was gone, and left a single gold coin on the deck."),
        QStringLiteral("I keep it still. Never could decide whether it was thanks or payment."),
        QString(),
    };
}

} // namespace th::songbook
