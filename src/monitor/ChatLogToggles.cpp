/*
 * Reads and flips the viewer's switches directly in the shared WindowSettings, with no copy of its
 * own. Each toggle changes the settings first, then has them written, then emits, so a slot that
 * reads the switches back sees the new state.
 */
#include "monitor/ChatLogToggles.h"

#include "core/OptionStore.h"

#include <utility>

namespace th {

ChatLogToggles::ChatLogToggles(WindowSettings& settings, std::function<void()> keep)
    : settings_(settings), keep_(std::move(keep)) {}

bool ChatLogToggles::horizontal() const {
    return settings_.chatWindowHorizontal;
}

bool ChatLogToggles::timeStamps() const {
    return settings_.chatTimeStamps;
}

bool ChatLogToggles::focusLock() const {
    return settings_.chatFocusLock;
}

ChatWindowGeometry ChatLogToggles::opening() {
    const auto kept = ChatWindowGeometry::parse(settings_.chatWindowGeometry);
    const ChatWindowGeometry place = kept ? *kept
                                     : settings_.chatWindowHorizontal
                                         ? ChatWindowGeometry::designed()
                                         : ChatWindowGeometry::vertical();
    // A kept place can disagree with the switch, and the place wins. The change stays in memory
    // until a later keep().
    settings_.chatWindowHorizontal = place.horizontal();
    return place;
}

void ChatLogToggles::toggleLayout(const QPoint& mainTopLeft) {
    const ChatWindowGeometry place = settings_.chatWindowHorizontal
                                         ? ChatWindowGeometry::vertical()
                                         : ChatWindowGeometry::horizontalBelow(mainTopLeft);
    // The strip's log panel starts at 181 and the column's at 0, so this flips the switch.
    settings_.chatWindowHorizontal = place.horizontal();
    keep();
    emit placed(place);
    emit changed();
}

void ChatLogToggles::toggleTimeStamps() {
    settings_.chatTimeStamps = !settings_.chatTimeStamps;
    keep();
    emit changed();
}

void ChatLogToggles::toggleFocusLock() {
    settings_.chatFocusLock = !settings_.chatFocusLock;
    keep();
    emit changed();
}

void ChatLogToggles::keep() {
    // Calling an empty std::function would throw.
    if (keep_) {
        keep_();
    }
}

} // namespace th
