#pragma once

#include "monitor/SongBook.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace th {

class Prompter;
class SoundPlayer;
struct ChatLine;
struct Context;

// The sing-along: four pirates who all run the program sing the song in crew chat, each program
// saying its own singer's lines while the music plays. One pirate calls "Flash Gordon", three
// answer, the caller names them, and everybody sings. Paced once per line pass of the tick.
//
// The caller's music and clock start when its own announcement comes back in chat, the same
// line from which the other three start theirs, so all four count from the same moment. Should
// the announcement not come back within ten line passes, the caller starts anyway.
class SingAlong {
public:
    enum class Stage { Idle, Leading, Joining, Announcing, Singing, Finishing };
    static constexpr int gatherPasses = 10;

    SingAlong(Context& ctx, Prompter& prompter, SoundPlayer* sound)
        : ctx_(ctx), prompter_(prompter), sound_(sound) {}

    // Spoken chat (says, crewChats); `crewChat` says crewChats matched.
    void spoken(const ChatLine& line, bool crewChat);
    // The start of every line pass, with the tick's time and the previous tick's ("HH:MM:SS").
    void pace(const QString& currentTime, const QString& previousTickTime);
    // The panel's "Abort" for action code "FlashGordon".
    void abort();

    bool active() const { return active_; }
    Stage stage() const { return stage_; }
    int part() const { return part_; }
    const QString& leader() const { return leader_; }
    const std::array<QString, 4>& singers() const { return singers_; }

private:
    void call(const ChatLine& line);
    void join(const QString& speaker);
    void takeParts(const ChatLine& line);
    void sing();
    void end();
    void say(const QString& text);
    bool saidByUser(const ChatLine& line) const;

    Context& ctx_;
    Prompter& prompter_;
    SoundPlayer* sound_;

    bool active_ = false;
    Stage stage_ = Stage::Idle;
    int part_ = 0;
    QString leader_;
    std::array<QString, 4> singers_;
    int wait_ = 0;
    // Seconds since the music started; -1 while the caller waits for its announcement.
    int elapsed_ = 0;
    QDateTime startTime_;
    int songLine_ = 0;
    bool panelShown_ = false;
    const QStringList song_ = songbook::songLines();
};

} // namespace th
