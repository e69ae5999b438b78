#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace th {

class Clock;
struct WindowSettings;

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
// one is due. While the chat log viewer is open it says which view it shows (setShownView), and
// the logs tell it what to draw: a line for the shown log, an unread mark for another, the
// address slots, the emptied logs.
class ChannelLogs : public QObject {
    Q_OBJECT

public:
    static constexpr int maxLines = 100;
    static constexpr int linkSlotCount = 5;
    // Sees every posted line as its caller wrote it (before the time stamp).
    using PostObserver = std::function<void(const QString& log, const QString& text)>;
    // Asked to sound a line: the channel's switch among the sound options and the file of the
    // Sounds folder.
    using SoundCue = std::function<void(int soundOption, const QString& file)>;

    ChannelLogs(const WindowSettings& settings, const Clock& clock);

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
    void setLinkColour(int slot, const QString& colour);

    // The chat log viewer opened showing `view` (a log name, or "URL" for the address view); the
    // number it is known by from now on. A viewer opened before it has no say any longer.
    int openViewer(const QString& view);
    // The viewer `viewer` shows another view; nothing unless it is the one opened last.
    void showInViewer(int viewer, const QString& view);
    // The viewer `viewer` closed; nothing unless it is the one opened last.
    void closeViewer(int viewer);
    bool isOpenViewer(int viewer) const { return shownView_ && viewer == viewer_; }
    // The open viewer's view; nothing while none is open. A channel shown there, or any while
    // none is open, rings "Chat-TH.wav"; the other channels their own sounds, but not for the
    // user's own line.
    const std::optional<QString>& shownView() const { return shownView_; }

    // Ports set by the application; any may be null.
    void setSoundCue(SoundCue cue) { soundCue_ = std::move(cue); }
    void setPostObserver(PostObserver observer) { observer_ = std::move(observer); }

signals:
    // A line joined the log the viewer shows, as the log keeps it (stamped).
    void shownAppended(const QString& line);
    // A line joined a log the open viewer does not show; its tab's picture as marked.
    void unread(const QString& log, int tabPicture);
    // A link slot was filled or coloured.
    void linksChanged();
    // Every log and link slot was emptied.
    void cleared();

private:
    const WindowSettings& settings_;
    const Clock& clock_;
    SoundCue soundCue_;
    std::optional<QString> shownView_;
    // The last viewer opened.
    int viewer_ = 0;
    PostObserver observer_;
    std::array<QStringList, 8> logs_;
    std::array<LinkSlot, linkSlotCount> links_;
};

} // namespace th
