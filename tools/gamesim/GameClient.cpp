/*
 * Turns lines typed into the chat input and steps of a scenario into the lines a game client would
 * log. typed() and play() choose a case by the first word, update the vessel's roster or the web
 * pages, and pass a pattern slot with its values to sayIn(). That words the sentence, and say()
 * writes it to the chat log and emits it. The "/who" answer skips this path and leaves by its own
 * signal. Both entry points share one roster, so a pirate boarded by a scenario step shows up in a
 * later typed "/who".
 */
#include "GameClient.h"

#include "monitor/PatternSlots.h"

#include <QTimer>

namespace th::gamesim {

namespace {
// Chat commands and the slot of the sentence the game echoes them with; 0 for a channel without
// a slot, worded "<Pirate> <channel> chats, "<text>"". At sea the game logs vessel chat as
// spoken chat.
struct Channel {
    const char* command;
    int slot;
    // Read only for channels without a slot, where it goes into the worded form.
    const char* name;
};
// Short forms have rows of their own. Commands are compared whole and in lower case, because
// typed() lowers them first, so new entries must be lower case.
constexpr Channel channels[] = {
    {"/crew", chatpattern::crewChats, "crew"},
    {"/c", chatpattern::crewChats, "crew"},
    {"/officer", chatpattern::officerChats, "officer"},
    {"/o", chatpattern::officerChats, "officer"},
    {"/fofficer", chatpattern::flagOfficerChats, "flag officer"},
    {"/fo", chatpattern::flagOfficerChats, "flag officer"},
    {"/royalty", chatpattern::royaltyChats, "royalty"},
    {"/r", chatpattern::royaltyChats, "royalty"},
    {"/greeter", chatpattern::greeterChats, "greeter"},
    {"/vessel", chatpattern::says, "vessel"},
    {"/v", chatpattern::says, "vessel"},
    {"/global", 0, "global"},
    {"/trade", 0, "trade"},
};

// The crew that owns the simulated vessel.
const QString vesselCrew = QStringLiteral("Simulated Crew");

// Counts from 0 and skips repeated blanks: word 2 of "/pay  Ann 50" is "50". The result is empty
// when there are too few words, which the callers use as their test for a missing argument.
QString word(const QString& text, int n) {
    return text.section(QLatin1Char(' '), n, n, QString::SectionSkipEmpty);
}
// Everything from word n on: with n = 2, "/tell Ann ahoy there" gives "ahoy there".
QString rest(const QString& text, int n) {
    return text.section(QLatin1Char(' '), n, -1, QString::SectionSkipEmpty);
}
} // namespace

GameClient::GameClient(GameSentences sentences, QString pirate, QString ocean, GameLogs logs,
                       QString typedOut)
    : sentences_(std::move(sentences)), pirate_(std::move(pirate)), logs_(std::move(logs)),
      typedOut_(std::move(typedOut)), vessel_(QStringLiteral("Cheap Mako")),
      pages_(std::move(ocean)) {
    // The constructor's parameter was moved into pirate_ above, so the name has to be taken from
    // the member.
    vessel_.board(pirate_);
}

void GameClient::start() {
    logs_.client(QStringLiteral("yohoho: Puzzle Pirates client started for ") + pirate_);
    logs_.client(QStringLiteral(
        "Setting place view com.threerings.yohoho.sea.vessel.client.VesselScenePanel"));
    // The vessel's name starts 24 characters after "Got vessel object", as the client writes it.
    logs_.client(QStringLiteral("yohoho.sea: Got vessel object #4211 %1 (oid 4211, %2, Sloop)")
                     .arg(vessel_.name(), vesselCrew));
}

// The line is recorded exactly as typed before anything else, whether or not it is understood. A
// command that lacks its arguments fails its condition and falls through to echo(), which finds no
// channel for it and writes nothing.
void GameClient::typed(const QString& line) {
    appendLine(typedOut_, line);
    const QString command = word(line, 0).toLower();
    if (!line.startsWith(QLatin1Char('/'))) {
        sayIn(chatpattern::says, {pirate_, line});
    } else if (command == QLatin1String("/plank") && !word(line, 1).isEmpty()) {
        vessel_.leave(word(line, 1));
        sayIn(chatpattern::leftVessel, {word(line, 1)});
    } else if (command == QLatin1String("/pay") && !word(line, 2).isEmpty()) {
        // The typed words go in swapped: "/pay Ann 50" fills the first wildcard with "50" and the
        // second with "Ann".
        sayIn(chatpattern::paymentMade, {word(line, 2), word(line, 1)});
    } else if (command == QLatin1String("/who")) {
        emit whoAnswer(vessel_.whoAnswer().join(QLatin1Char('\n')));
    } else if (command == QLatin1String("/tell") && !word(line, 1).isEmpty()) {
        sayIn(chatpattern::toldByYe, {word(line, 1), rest(line, 2)});
    } else if (command == QLatin1String("/job") && !word(line, 1).isEmpty()) {
        sayIn(chatpattern::invitedToJob, {word(line, 1), vesselCrew});
    } else {
        echo(command, rest(line, 1));
    }
}

void GameClient::echo(const QString& command, const QString& text) {
    for (const Channel& channel : channels) {
        if (command != QLatin1String(channel.command)) {
            continue;
        }
        if (channel.slot > 0) {
            sayIn(channel.slot, {pirate_, text});
        } else {
            // Both names and the text are filled in by one arg() call, so a "%1" typed in the chat
            // text is not taken for a placeholder.
            say(QStringLiteral("%1 %2 chats, \"%3\"")
                    .arg(pirate_, QLatin1String(channel.name), text));
        }
        return;
    }
}

void GameClient::play(const ScenarioStep& step) {
    const QString directive = word(step.text, 0);
    if (directive == QLatin1String("@board")) {
        const QString deck = rest(step.text, 2);
        // The deck is everything after the pirate's name, so deck names may contain blanks.
        vessel_.board(word(step.text, 1), deck.isEmpty() ? Vessel::firstDeck() : deck);
        sayIn(chatpattern::cameAboard, {word(step.text, 1)});
    } else if (directive == QLatin1String("@leave")) {
        vessel_.leave(word(step.text, 1));
        sayIn(chatpattern::leftVessel, {word(step.text, 1)});
    } else if (directive == QLatin1String("@ship")) {
        vessel_.rename(rest(step.text, 1));
    } else if (directive == QLatin1String("@client")) {
        logs_.client(rest(step.text, 1));
    } else if (directive == QLatin1String("@slot")) {
        // "@slot 26 100|Ann" fills slot 26 with "100" and "Ann". A slot that is not a number
        // becomes 0, for which there is no sentence, so nothing is written.
        sayIn(word(step.text, 1).toInt(), rest(step.text, 2).split(QLatin1Char('|')));
    } else if (directive == QLatin1String("@crew")) {
        const QStringList fields = rest(step.text, 2).split(QLatin1Char('|'));
        pages_.addCrew(word(step.text, 1), fields.value(0), fields.value(1));
    } else if (directive == QLatin1String("@pirate")) {
        const QStringList fields = rest(step.text, 1).split(QLatin1Char('|'));
        const QString hearties = fields.value(3);
        // Splitting an empty string would give a list with one empty name, and the pirate's page
        // would then show a hearties section with a blank link.
        pages_.addPirate(fields.value(0), fields.value(1), fields.value(2),
                         hearties.isEmpty() ? QStringList() : hearties.split(QLatin1Char(',')));
    } else {
        say(step.text);
    }
}

// Adds the delays up into times from now: 1500, 500 and 200 fire at 1500, 2000 and 2200 ms. The
// call returns at once and needs a running event loop; each timer keeps its own copy of the step.
void GameClient::playAll(const QList<ScenarioStep>& steps) {
    int at = 0;
    for (const ScenarioStep& step : steps) {
        at += step.delayMs;
        QTimer::singleShot(at, this, [this, step] { play(step); });
    }
}

void GameClient::say(const QString& line) {
    logs_.chat(line);
    emit chatLine(line);
}

// An empty sentence means the slot has no pattern, and is dropped so that no blank line reaches
// the log.
void GameClient::sayIn(int slot, const QStringList& values) {
    const QString line = sentences_.sentence(slot, values);
    if (!line.isEmpty()) {
        say(line);
    }
}

} // namespace th::gamesim
