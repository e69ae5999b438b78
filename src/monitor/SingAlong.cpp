/*
 * Runs a song for four voices over the chat as a small state machine. spoken reads chat lines for
 * the call, the answers and the leader's announcement; pace moves the stages on, gives up when too
 * few answer and has sing queue the user's lines when they are due. The user is either the leader,
 * who gathers three others and announces them, or a joiner, who learns his part from that
 * announcement. In elapsed_, -1 means waiting for the start, 0 start now, and larger values the
 * seconds of the song.
 */
#include "monitor/SingAlong.h"

#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/Prompter.h"
#include "monitor/ChatLine.h"
#include "monitor/SongBook.h"
#include "settings/SoundCue.h"

#include <utility>

namespace th {

namespace {

// Measured from the start of the song, not from its last line, because the finishing stage goes on
// counting from the elapsed_ that sing left.
constexpr int finishAfterSeconds = 155;
const QString callLine = QStringLiteral("Flash Gordon");
const QString joinLine = QStringLiteral("Flash Gordon? Count me in!");
const QString announcementEnd = QStringLiteral("lets Flash!");
// A joining line is at least the stamp, a name and the answer.
constexpr int shortestJoinLine = 30;

// The raw line without its closing quote.
bool endsWith(const ChatLine& line, const QString& text) {
    return line.raw.chopped(1).endsWith(text);
}

int secondsOf(const QString& time) {
    return time.right(2).toInt();
}

} // namespace

bool SingAlong::saidByUser(const ChatLine& line) const {
    return line.bodyBeginsWith(ctx_.identity.name);
}

void SingAlong::say(const QString& text) {
    ctx_.chatQueue.enqueue(QLatin1Char('\r') + text, QStringLiteral("Sing-along"));
}

void SingAlong::spoken(const ChatLine& line, bool crewChat) {
    // endsWith cuts one character off the raw line, so an empty line must not get that far.
    if (!ctx_.options.general[generaloption::easterEggs] || line.raw.isEmpty()) {
        return;
    }
    if (!active_) {
        if (crewChat && endsWith(line, callLine)) {
            call(line);
        }
        return;
    }
    if (stage_ == Stage::Leading && line.raw.size() > shortestJoinLine &&
        endsWith(line, joinLine)) {
        join(line.speaker);
    } else if (endsWith(line, announcementEnd)) {
        // The same words serve two ends: from the leader before the singing they hand out the
        // parts, and as the user's own line coming back they start his song. The comparison relies
        // on the gathering stages standing before Singing in the enum.
        if (stage_ < Stage::Singing && line.speaker == leader_) {
            takeParts(line);
        } else if (stage_ == Stage::Singing && elapsed_ == -1 && saidByUser(line)) {
            elapsed_ = 0; // the caller's own announcement is back: start with the others
        }
    }
}

void SingAlong::call(const ChatLine& line) {
    active_ = true;
    elapsed_ = 0;
    songLine_ = 0;
    wait_ = gatherPasses;
    if (!saidByUser(line)) {
        stage_ = Stage::Joining;
        part_ = 0;
        leader_ = line.speaker;
        say(joinLine);
        return;
    }
    stage_ = Stage::Leading;
    // The leader holds his song back until his announcement shows up in the chat; a joiner has 0
    // here and starts as soon as the parts are known.
    elapsed_ = -1;
    leader_ = ctx_.identity.name;
    singers_ = {leader_, QString(), QString(), QString()};
    part_ = 1;
}

void SingAlong::join(const QString& speaker) {
    for (std::size_t slot = 1; slot < singers_.size(); ++slot) {
        if (singers_[slot].isEmpty()) {
            singers_[slot] = speaker;
            if (slot == singers_.size() - 1) {
                stage_ = Stage::Announcing;
            }
            return;
        }
    }
}

// "Ann, Cid, Dee, lets Flash!": the three names after the leader's opening quote are singers
// 2 to 4; the user's own name among them gives his part.
void SingAlong::takeParts(const ChatLine& line) {
    // Starting behind the opening quote keeps a comma in the channel wording from being taken for
    // the end of a name. In "Ann, Cid, Dee, lets Flash!" the user Cid is found at slot 2 and gets
    // part 3. Without a quote no name is read.
    const qsizetype quote = line.raw.indexOf(QLatin1Char('"'), ChatLine::stampLength);
    qsizetype at = quote < 0 ? line.raw.size() : quote + 1;
    for (std::size_t slot = 1; slot < singers_.size(); ++slot) {
        const qsizetype comma = line.raw.indexOf(QLatin1Char(','), at);
        if (comma < 0) {
            break;
        }
        singers_[slot] = line.raw.mid(at, comma - at);
        if (singers_[slot] == ctx_.identity.name) {
            part_ = int(slot) + 1;
        }
        at = comma + 2; // the blank after the comma
        if (line.raw.mid(at, 5) == QLatin1String("lets ")) {
            break;
        }
    }
    stage_ = Stage::Singing;
}

void SingAlong::pace(const QString& currentTime, const QString& previousTickTime) {
    if (!active_) {
        return;
    }
    if (stage_ == Stage::Finishing) {
        int step = secondsOf(currentTime) - secondsOf(previousTickTime);
        // The seconds wrap at the minute: from 58 to 01 is -57, which becomes 3.
        elapsed_ += step < 0 ? step + 60 : step;
    }
    // This has to come before sing, which reads song_[songLine_] without checking the end. The
    // leader stays on for the closing words, while the other voices are done at once.
    if (songLine_ >= songbook::songLineCount) {
        if (part_ == 1) {
            stage_ = Stage::Finishing;
            if (elapsed_ > finishAfterSeconds) {
                say(QStringLiteral("Yar! Nicely sung mates!"));
                end();
            }
        } else {
            end();
        }
    }
    if (stage_ == Stage::Leading || stage_ == Stage::Joining) {
        // wait_ counts calls of pace, not seconds. A joiner whose leader never announces leaves
        // without a word.
        if (--wait_ < 1) {
            if (stage_ == Stage::Leading) {
                say(QStringLiteral("Arrr, seems we dont have enough mates for Flash."));
            }
            end();
        }
    }
    if (stage_ == Stage::Singing) {
        sing();
    }
    if (stage_ == Stage::Announcing) {
        say(singers_[1] + QStringLiteral(", ") + singers_[2] + QStringLiteral(", ") + singers_[3] +
            QStringLiteral(", ") + announcementEnd);
        stage_ = Stage::Singing;
        // A fresh wait for the announcement to come back; if it does not, sing starts the song
        // anyway when the wait runs out.
        wait_ = gatherPasses;
    }
}

void SingAlong::sing() {
    if (elapsed_ == -1 && --wait_ < 1) {
        elapsed_ = 0;
    }
    if (elapsed_ == -1) {
        return;
    }
    if (elapsed_ == 0) {
        stopSound(sound_);
        playSoundFile(ctx_, sound_, QStringLiteral("flash.mid"));
        startTime_ = ctx_.clock.now();
        // A user whom the announcement did not name has no part: no panel is shown, and end does
        // not stop the sound.
        if (part_ < 1) {
            end();
            return;
        }
        prompter_.show({QStringLiteral("FlashGordon"), {}, {}, QStringLiteral("Abort"), {}});
        panelShown_ = true;
    }
    // The added 1 takes elapsed_ off 0 in the very call that starts the song, so the next call
    // does not start it again. A line due at second 12 is reached 11 seconds after the start.
    elapsed_ = int(startTime_.secsTo(ctx_.clock.now())) + 1;
    const songbook::SongLine due = songbook::parseSongLine(song_[songLine_]);
    // One call handles at most one song line, so after a delay the overdue lines follow one per
    // call. Lines of other parts are passed over in silence.
    if (elapsed_ >= due.second) {
        if (due.parts.contains(part_)) {
            say(due.text);
        }
        ++songLine_;
    }
}

void SingAlong::end() {
    active_ = false;
    stage_ = Stage::Idle;
    // The flag is cleared as it is read, so a second end does not hide a panel that something else
    // has put up since.
    if (std::exchange(panelShown_, false)) {
        prompter_.hide();
    }
}

void SingAlong::abort() {
    // end leaves the music playing, so breaking off has to stop it separately.
    stopSound(sound_);
    end();
}

} // namespace th
