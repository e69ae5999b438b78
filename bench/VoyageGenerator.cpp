/*
 * Makes up the chat log of a voyage, one game second at a time. nextSecond() rolls for each event
 * and passes its list to chat(), boardOrLeave() or battle(), which append finished lines stamped
 * with the current second. The events share state: names come from a pool that grows, boarding and
 * leaving change who is aboard, and a flag tells whether a battle is open. A call's result
 * therefore depends on the calls before it.
 */
#include "VoyageGenerator.h"

#include <QTime>

namespace th::bench {

namespace {

const char* const syllables[] = {"ar", "bo", "ca", "de", "fi", "gu", "ha", "jo",
                                 "ka", "li", "mo", "ne", "pi", "ru", "sa", "ti"};

// chat() draws its index from fixed ranges, 0 to 10 here and 0 to 3 for the two lists below, so a
// change in length needs a change there.
const char* const sayings[] = {"ahoy mates",       "to the guns",        "bilge is at 40%",
                               "form up",          "who has the helm?",  "arr",
                               "nice sailing",     "see www.ship.com",   "brb",
                               "one more battle?", "we are taking water"};
const char* const tellWords[] = {"job me please", "hi", "can I come aboard?", "thanks for the job"};
const char* const forage[] = {"limes", "bananas", "gold ore", "coconuts"};
constexpr qsizetype crewMax = 20;

} // namespace

// Writes the number in base 16, lowest digit first, with a syllable for each digit, then adds
// "ra". 0 gives Arra, 1 gives Bora and 16 gives Arbora. Different numbers give different names; a
// negative one would index outside the table.
QString generatedName(int number) {
    QString name;
    do {
        name += QLatin1String(syllables[number % 16]);
        number /= 16;
    } while (number > 0);
    name += QStringLiteral("ra");
    name[0] = name[0].toUpper();
    return name;
}

// The pool starts with names 0 to 19, so its size is the next unused number, which boardOrLeave()
// relies on.
VoyageGenerator::VoyageGenerator(unsigned seed) : random_(seed) {
    for (int i = 0; i < 20; ++i) {
        pool_ << generatedName(i);
    }
}

// QTime wraps at midnight: after 18,000 seconds the stamp goes from 23:59:59 to 00:00:00.
QString VoyageGenerator::stamp() const {
    return QLatin1Char('[') + QTime(19, 0).addSecs(second_).toString(u"HH:mm:ss") +
           QStringLiteral("] ");
}

QString VoyageGenerator::pickAboard() {
    // With nobody aboard the range below would end at -1, so the pool stands in.
    if (aboard_.isEmpty()) {
        return pickAny();
    }
    return aboard_[std::uniform_int_distribution<qsizetype>(0, aboard_.size() - 1)(random_)];
}

QString VoyageGenerator::pickAny() {
    return pool_[std::uniform_int_distribution<qsizetype>(0, pool_.size() - 1)(random_)];
}

void VoyageGenerator::chat(QStringList& out) {
    const QString saying =
        QLatin1String(sayings[std::uniform_int_distribution<int>(0, 10)(random_)]);
    // Out of ten chat lines, on average four are spoken aloud, two are crew chat, one is officer
    // chat, two are tells and one is a find.
    switch (std::uniform_int_distribution<int>(0, 9)(random_)) {
    case 0:
    case 1:
    case 2:
    case 3:
        out << stamp() + pickAboard() + QStringLiteral(" says, \"") + saying + QLatin1Char('"');
        break;
    case 4:
    case 5:
        out << stamp() + pickAny() + QStringLiteral(" crew chats, \"") + saying + QLatin1Char('"');
        break;
    case 6:
        out << stamp() + pickAboard() + QStringLiteral(" officer chats, \"") + saying +
                   QLatin1Char('"');
        break;
    case 7:
    case 8:
        out << stamp() + pickAny() + QStringLiteral(" tells ye, \"") +
                   QLatin1String(tellWords[std::uniform_int_distribution<int>(0, 3)(random_)]) +
                   QLatin1Char('"');
        break;
    default:
        out << stamp() + pickAboard() + QStringLiteral(" found some ") +
                   QLatin1String(forage[std::uniform_int_distribution<int>(0, 3)(random_)]) +
                   QLatin1Char('!');
        break;
    }
}

void VoyageGenerator::boardOrLeave(QStringList& out) {
    // A ship holds only so many: the crew stays about a dozen and never passes crewMax, however
    // many newcomers turn up.
    const bool full = aboard_.size() >= crewMax;
    // Up to 12 aboard, someone boards; from 13 to 19 a coin decides; at 20 someone has to leave.
    if (full || (aboard_.size() > 12 && std::uniform_int_distribution<int>(0, 1)(random_) == 0)) {
        const QString leaving = aboard_.takeAt(
            std::uniform_int_distribution<qsizetype>(0, aboard_.size() - 1)(random_));
        // About one departure in ten is a planking, which writes its own line ahead of the usual
        // one for leaving.
        if (std::uniform_int_distribution<int>(0, 9)(random_) == 0) {
            out << stamp() + QStringLiteral("Me has forced ") + leaving +
                       QStringLiteral(" to walk the plank!");
        }
        out << stamp() + leaving + QStringLiteral(" has left the vessel.");
        return;
    }
    // Every fourth boarding is someone never seen before.
    if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
        // The new name only joins the pool. The pick below draws from the whole pool, so the
        // newcomer may board now or later.
        pool_ << generatedName(int(pool_.size()));
    }
    const QString boarding = pickAny();
    // Someone already aboard adds no line, and nextSecond() simply rolls again.
    if (!aboard_.contains(boarding)) {
        aboard_ << boarding;
        out << stamp() + boarding + QStringLiteral(" has come aboard.");
    }
}

// Calls alternate: one opens a battle with four lines, the next ends it, with two lines for a loss
// (one in four) or three for a win.
void VoyageGenerator::battle(QStringList& out) {
    if (!fighting_) {
        fighting_ = true;
        out << stamp() + QStringLiteral("You have been intercepted by the Cheap Mako!");
        for (int i = 0; i < 3; ++i) {
            out << stamp() + pickAboard() + QStringLiteral(" is on duty at the Sailing station.");
        }
        return;
    }
    fighting_ = false;
    if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
        out << stamp() + QStringLiteral("Game over.  Winners: Grr, Arr.");
        out << stamp() +
                   QStringLiteral("The victors plundered 300 pieces of eight from the Sea Dog.");
        return;
    }
    // Me is not in the list of those aboard, so the name is put in front of theirs.
    QStringList winners{QStringLiteral("Me")};
    for (const QString& name : std::as_const(aboard_)) {
        winners << name;
    }
    out << stamp() + QStringLiteral("Game over.  Winners: ") + winners.join(QStringLiteral(", ")) +
               QLatin1Char('.');
    out << stamp() + QStringLiteral("The victors plundered 1,001 pieces of eight from the Cheap "
                                    "Mako.");
    out << stamp() + QStringLiteral("Ye received 387 pieces of eight as your initial cut of the "
                                    "booty!");
}

QStringList VoyageGenerator::nextSecond() {
    QStringList out;
    const int lines = std::uniform_int_distribution<int>(2, 8)(random_);
    // The drawn number is a minimum, as one event can add several lines: with 7 of 8 written, an
    // opening battle makes it 11.
    while (out.size() < lines) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
        // Of a hundred rolls, 0 to 5 board or leave, 6 is a battle and the other 93 are chat.
        if (roll < 6) {
            boardOrLeave(out);
        } else if (roll < 7) {
            battle(out);
        } else {
            chat(out);
        }
    }
    // Moves on only after the last line, so all lines of one call carry the same stamp.
    ++second_;
    return out;
}

} // namespace th::bench
