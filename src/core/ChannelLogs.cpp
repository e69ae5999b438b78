/*
 * Keeps the channel logs and caught links in memory and tells an open viewer what changed. A
 * posted line is matched to its channel by name, shown to the observer, stamped if wanted and
 * stored; the viewer's current view then decides which signal goes out and which sound is cued.
 * Viewers are known by rising numbers, and only the one opened last can change or close the shown
 * view.
 */
#include "core/ChannelLogs.h"

#include "core/Clock.h"
#include "core/OptionEntries.h"
#include "core/OptionStore.h"

#include <algorithm>

namespace th {

namespace {

struct LogInfo {
    const char* name;
    int soundOption;
    const char* soundFile;
    int tabPicture;
};

// A row's position is also its index in `logs_`, so both arrays must keep the same length.
constexpr std::array<LogInfo, 8> logTable{{
    {"THLog", soundoption::thSystemLog, "Chat-TH.wav", 14},
    {"SpeakLog", soundoption::speakCrewChat, "Chat-Say.wav", 15},
    {"TellLog", soundoption::tellChat, "Chat-Tell.wav", 16},
    {"OfficerLog", soundoption::officerChat, "Chat-Officer.wav", 17},
    {"FOfficerLog", soundoption::flagOfficerChat, "Chat-Flag.wav", 18},
    {"RoyaltyLog", soundoption::royaltyChat, "Chat-Royalty.wav", 19},
    {"OtherLog", soundoption::otherChat, "Chat-Others.wav", 20},
    {"GreeterLog", soundoption::greeterChat, "Chat-Greeter.wav", 30},
}};

// The match is exact, including case; -1 tells callers the name is unknown.
int indexOf(const QString& log) {
    for (int i = 0; i < int(logTable.size()); ++i) {
        if (log == QLatin1String(logTable[i].name)) {
            return i;
        }
    }
    return -1;
}

} // namespace

ChannelLogs::ChannelLogs(const WindowSettings& settings, const Clock& clock)
    : settings_(settings), clock_(clock) {}

const QStringList& ChannelLogs::names() {
    static const QStringList all = [] {
        QStringList list;
        for (const auto& info : logTable) {
            list << QLatin1String(info.name);
        }
        return list;
    }();
    return all;
}

void ChannelLogs::post(const QString& log, const QString& text) {
    const int index = indexOf(log);
    if (index < 0) {
        return;
    }
    const LogInfo& info = logTable[index];
    if (observer_) {
        observer_(log, text);
    }
    // Stays in use while no viewer is open, though the channel's own sound option is still the one
    // passed on.
    QString soundFile = QStringLiteral("Chat-TH.wav");
    QString line = text;
    if (settings_.chatTimeStamps) {
        // The hour is not padded here, unlike the tick's own clock.
        line = QLatin1Char('[') + clock_.now().time().toString(QStringLiteral("H:mm:ss")) +
               QStringLiteral("]  ") + text;
    }
    // The oldest lines leave a hundred at a time: dropping one before every append would move the
    // whole list each time.
    QStringList& lines = logs_[index];
    // At 200 lines, 101 are removed, leaving 99, and the append below makes it 100.
    if (lines.size() >= 2 * maxLines) {
        lines.remove(0, lines.size() - maxLines + 1);
    }
    lines.append(line);

    bool soundDue = true;
    if (shownView_) {
        // A viewer on "URL" matches no log, so each line posted then counts as unread.
        if (*shownView_ != log) {
            emit unread(log, info.tabPicture);
            soundFile = QLatin1String(info.soundFile);
            soundDue = !ownLine;
        } else {
            emit shownAppended(line);
            soundDue = false;
        }
    }
    if (soundDue && soundCue_) {
        soundCue_(info.soundOption, soundFile);
    }
}

QStringList ChannelLogs::lines(const QString& log) const {
    const int index = indexOf(log);
    if (index < 0) {
        return {};
    }
    const QStringList& lines = logs_[index];
    // Between trims a log can hold up to 200 lines; with 150 held, the last 100 are returned.
    return lines.size() <= maxLines ? lines : lines.last(maxLines);
}

void ChannelLogs::clear() {
    for (auto& lines : logs_) {
        lines.clear();
    }
    links_.fill(LinkSlot{});
    emit cleared();
}

void ChannelLogs::welcome(const QString& displayVersion) {
    const QString thLog = QStringLiteral("THLog");
    for (int i = 0; i < 4; ++i) {
        post(thLog, QStringLiteral(" "));
    }
    post(thLog, QStringLiteral("- Welcome to Tallyhand V") + displayVersion);
    post(thLog, QStringLiteral("- Ready for duty Captain!"));
}

void ChannelLogs::addLink(const QString& speaker, const QString& address, const QString& colour) {
    const LinkSlot slot{QStringLiteral("[ ") + speaker + QStringLiteral(" ] : ") + address, address,
                        colour};
    // Slots are emptied only all together by clear(), so the filled ones stay in front, oldest
    // first. The display text has its brackets even for an empty speaker, so a filled slot never
    // looks free.
    const auto free = std::find_if(links_.begin(), links_.end(),
                                   [](const LinkSlot& existing) { return existing.empty(); });
    if (free != links_.end()) {
        *free = slot;
    } else {
        // Every link moves down one: what was slot 3 is now slot 2, so a slot number kept from
        // before names another link.
        std::move(links_.begin() + 1, links_.end(), links_.begin());
        links_.back() = slot;
    }
    emit linksChanged();
}

// The first viewer gets 1; raising the number is what makes an earlier viewer's later calls do
// nothing.
int ChannelLogs::openViewer(const QString& view) {
    shownView_ = view;
    return ++viewer_;
}

void ChannelLogs::showInViewer(int viewer, const QString& view) {
    if (isOpenViewer(viewer)) {
        shownView_ = view;
    }
}

void ChannelLogs::closeViewer(int viewer) {
    // Without this test, an old viewer closing late would reset the view of the newer one.
    if (isOpenViewer(viewer)) {
        shownView_.reset();
    }
}

void ChannelLogs::setLinkColour(int slot, const QString& colour) {
    if (slot >= 0 && slot < linkSlotCount) {
        links_[std::size_t(slot)].colour = colour;
        emit linksChanged();
    }
}

} // namespace th
