/*
 * Keeps the list of pirates permitted aboard and answers the one who asks. noteSpeaker() fills the
 * recent speakers, setPtb() or chooseSpeaker() picks one of them, and grant(), deny() and
 * inBattle() reply to that one through answered(). The state they share is in ctx.boarding.
 * Replies are queued as delayed "/tell" lines instead of being sent at once.
 */
#include "crew/Permissions.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "crew/ActionPrompts.h"

namespace th::permissions {

namespace {

// Names are compared and stored by their nameToken(), so two vessel entries with the same token
// add it once, and calling this again adds nothing new.
void permitVessel(Context& ctx) {
    for (const QString& name : std::as_const(ctx.lists.vesselList)) {
        if (!ctx.boarding.permittedList.contains(nameToken(name))) {
            ctx.boarding.permittedList += nameToken(name);
        }
    }
}

// The chosen speaker, with the highlight stopped; empty when none is chosen.
QString answered(Context& ctx) {
    BoardingState& b = ctx.boarding;
    if (b.chosenSpeaker.isEmpty()) {
        return {};
    }
    b.highlight = 0;
    b.speakerColour = QStringLiteral("white");
    return b.chosenSpeaker;
}

void tell(Context& ctx, const QString& name, const QString& text) {
    ctx.chatQueue.enqueueDelayed(QStringLiteral("/tell ") + name + QLatin1Char(' ') + text,
                                 QStringLiteral("Permission to board"));
}

} // namespace

void setPtb(Context& ctx, Prompter& prompter, bool on) {
    BoardingState& b = ctx.boarding;
    b.ptbOn = on;
    ctx.options.pillage.set(pillageoption::autoPlank, on);
    ctx.optionNotice.tell(OptionNotice::Change::Switches);
    if (!on) {
        // With the choice emptied, answered() returns an empty name and the three answer buttons
        // do nothing.
        b.chosenSpeaker.clear();
        return;
    }
    if (!b.recentSpeakers.isEmpty()) {
        b.chosenSpeaker = b.recentSpeakers.first();
    }
    prompter.show(prompts::ptbOn());
}

void wipe(Context& ctx) {
    ctx.boarding.permittedList.clear();
    permitVessel(ctx);
}

void keep(Context& ctx) {
    permitVessel(ctx);
}

void grant(Context& ctx) {
    const QString name = answered(ctx);
    if (!name.isEmpty()) {
        tell(ctx, name, QStringLiteral("Permission granted. Come aboard mate!"));
        ctx.boarding.permittedList += nameToken(name);
    }
}

void deny(Context& ctx) {
    const QString name = answered(ctx);
    if (!name.isEmpty()) {
        tell(ctx, name, QStringLiteral("Sorry mate, ye cannot board."));
    }
}

void inBattle(Context& ctx) {
    const QString name = answered(ctx);
    if (!name.isEmpty()) {
        tell(ctx, name,
             QStringLiteral("We are in battle at the moment. I will send a message over crew "
                            "chat when we are out."));
        // He is permitted just as grant() would do, although the reply asks him to wait.
        ctx.boarding.permittedList += nameToken(name);
        ctx.boarding.outOfBattleNotice = true;
    }
}

void noteSpeaker(Context& ctx, const QString& name) {
    QStringList& speakers = ctx.boarding.recentSpeakers;
    // Removing the name before prepending keeps it in the list once: with A, B, C and C speaking
    // again, the list becomes C, A, B.
    speakers.removeAll(name);
    speakers.prepend(name);
    while (speakers.size() > BoardingState::recentSpeakerCount) {
        speakers.removeLast();
    }
}

bool chooseSpeaker(Context& ctx, const QString& name) {
    if (!ctx.boarding.recentSpeakers.contains(name)) {
        return false;
    }
    ctx.boarding.chosenSpeaker = name;
    return true;
}

} // namespace th::permissions
