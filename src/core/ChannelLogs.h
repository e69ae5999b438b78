#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace th {

class Clock;
struct WindowSettings;

// What the chat log viewer shows the channel logs through: its current view code (a log name, or
// "URL" for the address view), the unread marks on its tabs, the text box of the shown log and
// the five address labels.
class ChannelViewer {
public:
    virtual ~ChannelViewer() = default;
    virtual QString viewCode() const = 0;
    virtual void markUnread(const QString& log, int tabPicture) = 0;
    virtual void appendShown(const QString& text) = 0;
    virtual void refreshLinks() = 0;
    // Every log was emptied.
    virtual void logsCleared() {}
};

// One caught address: "[ speaker ] : address", the address, and "green" (web) or "yellow" (e-mail).
struct LinkSlot {
    QString displayText;
    QString address;
    QString colour;
    bool empty() const { return displayText.isEmpty(); }
};

// The eight in-memory channel logs ("THLog", "SpeakLog", "TellLog", "OfficerLog", "FOfficerLog",
// "RoyaltyLog", "OtherLog", "GreeterLog") and the link slots. post() is the only way a line
// enters a log; it stamps the time when ChatTimeStamps is on and cues the channel's sound when
// one is due.
class ChannelLogs {
public:
    static constexpr int maxLines = 100;
    static constexpr int linkSlotCount = 5;
    // Sees every posted line as its caller wrote it (before the time stamp).
    using PostObserver = std::function<void(const QString& log, const QString& text)>;
    // Asked to sound a line: the channel's switch among the sound options and the file of the
    // Sounds folder.
    using SoundCue = std::function<void(int soundOption, const QString& file)>;

    ChannelLogs(const WindowSettings& settings, const Clock& clock);
    ChannelLogs(const ChannelLogs&) = delete;
    ChannelLogs& operator=(const ChannelLogs&) = delete;

    // The eight log names in table order.
    static const QStringList& names();

    // Appends to the named log (its oldest line dropped at 100). An unknown name posts nowhere.
    void post(const QString& log, const QString& text);
    // The lines of a log, oldest first; empty for an unknown name.
    QStringList lines(const QString& log) const;
    // Empties every log and every link slot.
    void clear();
    // The start-up lines of "THLog": four single blanks, the welcome and "Ready for duty".
    void welcome(const QString& displayVersion);

    // Set by the tick when a handled line was the user's own: no channel sound for it.
    bool ownLine = false;

    // Into the first free slot; when all five are full the oldest leaves and the new one is last.
    void addLink(const QString& speaker, const QString& address, const QString& colour);
    const std::array<LinkSlot, linkSlotCount>& links() const { return links_; }
    // A web address once opened is drawn "red".
    void setLinkColour(int slot, const QString& colour) {
        if (slot >= 0 && slot < linkSlotCount) {
            links_[std::size_t(slot)].colour = colour;
        }
    }

    // Ports set by the application; any may be null.
    void setSoundCue(SoundCue cue) { soundCue_ = std::move(cue); }
    void setViewer(ChannelViewer* viewer) { viewer_ = viewer; }
    ChannelViewer* viewer() const { return viewer_; }
    void setPostObserver(PostObserver observer) { observer_ = std::move(observer); }

private:
    const WindowSettings& settings_;
    const Clock& clock_;
    SoundCue soundCue_;
    ChannelViewer* viewer_ = nullptr;
    PostObserver observer_;
    std::array<QStringList, 8> logs_;
    std::array<LinkSlot, linkSlotCount> links_;
};

} // namespace th
