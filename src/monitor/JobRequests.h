#pragma once

#include "monitor/AutoResponses.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace th {

class PatternTable;
struct ChatLine;
struct Context;

// Answers what pirates ask the user in chat: "job me" tells, requests to job a friend, the
// do-not-disturb refusal of a job offer, and the stored auto responses to tells.
class JobRequests {
public:
    JobRequests(Context& ctx, const PatternTable& patterns) : ctx_(ctx), patterns_(patterns) {}

    // Reads "AutoResponses.txt" from the Users folder (the pirate loader does this).
    void loadAutoResponses();
    const QList<AutoResponse>& autoResponses() const { return responses_; }

    // Line handlers.
    void doNotDisturb(ChatLine& line);
    void tell(const ChatLine& line);   // tellsYe, after the line went to "TellLog"
    void spoken(const ChatLine& line); // says, crewChats, after the line went to "SpeakLog"

    // The pirate last offered a job for a "job me" tell; empty before the first.
    const QString& lastJobbed() const { return lastJobbed_; }
    // Who sent the last tell (the chat log viewer answers him).
    const QString& lastTeller() const { return lastTeller_; }
    // Pirates already offered a job on somebody else's request.
    const QStringList& invitedList() const { return invitedList_; }
    // "Enable Auto Jobbing" switched (or shown) by the options window: the last jobbed pirate is
    // forgotten; off also switches "Allow 3rd party requests" off and forgets the invitations.
    void setAutoJobbing(bool on);
    // "Allow 3rd party requests" switched; off forgets the invitations.
    void setThirdPartyRequests(bool on);
    // A main window opens: nobody invited yet, nobody jobbed yet.
    void startVoyage() {
        invitedList_.clear();
        lastJobbed_.clear();
    }

private:
    bool onBlackLists(const QString& name) const;
    QString tellText(const ChatLine& line) const;
    void thirdPartyRequest(const QString& speaker, const QString& lowerLine);
    static bool asksForAJob(const QString& lowerLine);

    Context& ctx_;
    const PatternTable& patterns_;
    QList<AutoResponse> responses_;
    QString lastJobbed_;
    QString lastTeller_;
    QStringList invitedList_;
};

} // namespace th
