/*
 * Holds the viewer's state between the channel logs and the widgets. Signals from ChannelLogs come
 * in, change the tab states and go out again as this class's own signals, while user actions call
 * selectChannel, showAddresses, openAddress or type. The tab states run parallel to tabs(), and
 * view_ must agree with what the logs were told through showInViewer. Typed text leaves through
 * the chat queue or an AutoChat button.
 */
#include "monitor/ChatLogView.h"

#include "core/ChatQueue.h"
#include "crew/AutoChatTables.h"

#include <QHash>

#include <optional>

namespace th {

namespace {

// Gives -1 for a name that has no tab, as with the address view; callers test for it before
// indexing tabs_.
int tabIndex(const QString& log) {
    return int(ChatLogView::tabs().indexOf(log));
}

// "/aa" ... "/tt" (a letter button) or "/1" ... "/4" (a main button) at the start of the text.
std::optional<AutoChatTables::Button> buttonCommand(const QString& text) {
    const QString t = text.left(3).toLower();
    // Two characters decide here, so "/3 hello" also presses a main button, the one with index 2.
    if (t.size() >= 2 && t[0] == QLatin1Char('/') && t[1] >= QLatin1Char('1') &&
        t[1] < QChar(u'1' + AutoChatTables::mainCount)) {
        return AutoChatTables::Button{true, t[1].unicode() - u'1'};
    }
    // Both letters must be the same: "/cc" or "/CC" gives index 2, "/cd" is ordinary text.
    if (t.size() == 3 && t[0] == QLatin1Char('/') && t[1] == t[2] && t[1] >= QLatin1Char('a') &&
        t[1] < QChar(u'a' + AutoChatTables::letterCount)) {
        return AutoChatTables::Button{false, t[1].unicode() - u'a'};
    }
    return std::nullopt;
}

} // namespace

ChatLogView::ChatLogView(ChannelLogs& logs, ChatQueue& queue, const AutoChatTables* autoChat,
                         std::function<QString()> lastTeller)
    : logs_(logs), queue_(queue), autoChat_(autoChat), lastTeller_(std::move(lastTeller)) {
    // Tab 0 is THLog, the view that view_ starts with.
    tabs_[0] = Tab::Selected;
    viewer_ = logs_.openViewer(view_);
    // Only the viewer opened last hears what to draw.
    connect(&logs_, &ChannelLogs::unread, this, [this](const QString& log) {
        if (logs_.isOpenViewer(viewer_)) {
            markUnread(log);
        }
    });
    connect(&logs_, &ChannelLogs::shownAppended, this, [this](const QString& line) {
        if (logs_.isOpenViewer(viewer_)) {
            emit lineAppended(line);
        }
    });
    connect(&logs_, &ChannelLogs::linksChanged, this, &ChatLogView::linksChanged);
    connect(&logs_, &ChannelLogs::cleared, this, &ChatLogView::logsCleared);
}

ChatLogView::~ChatLogView() {
    logs_.closeViewer(viewer_);
}

const QStringList& ChatLogView::tabs() {
    return ChannelLogs::names();
}

void ChatLogView::markUnread(const QString& log) {
    const int k = tabIndex(log);
    // A tab already marked stays silent, so a burst of lines redraws the tabs once.
    if (k >= 0 && tabs_[std::size_t(k)] != Tab::Marked) {
        tabs_[std::size_t(k)] = Tab::Marked;
        emit tabsChanged();
    }
}

void ChatLogView::linksChanged() {
    if (view_ == addressView) {
        emit addressesChanged();
    }
}

void ChatLogView::logsCleared() {
    // In the address view this is -1, so no tab is selected and they all turn plain.
    const int current = tabIndex(view_);
    for (int k = 0; k < int(tabs_.size()); ++k) {
        tabs_[std::size_t(k)] = k == current ? Tab::Selected : Tab::Plain;
    }
    emit tabsChanged();
    emit viewChanged();
}

ChatLogView::Tab ChatLogView::tab(const QString& log) const {
    const int k = tabIndex(log);
    return k < 0 ? Tab::Plain : tabs_[std::size_t(k)];
}

// Pictures 0 to 13 are plain and pressed pairs, 14 to 20 marked, 21 to 27 selected. Tab 2 thus
// uses 4, 5, 16 and 23. The eighth tab has its own four from 28, since the formula would run it
// into the marked pictures.
int ChatLogView::tabPicture(const QString& log, Tab state, bool pressed) {
    const int k = tabIndex(log);
    if (k < 0) {
        return -1;
    }
    if (k == 7) { // GreeterLog comes last in the strip
        return pressed ? 29 : state == Tab::Marked ? 30 : state == Tab::Selected ? 31 : 28;
    }
    if (pressed) {
        return 2 * k + 1;
    }
    return state == Tab::Marked ? 14 + k : state == Tab::Selected ? 21 + k : 2 * k;
}

QStringList ChatLogView::shownLines() const {
    return view_ == addressView ? QStringList() : logs_.lines(view_);
}

void ChatLogView::selectChannel(const QString& log) {
    const int k = tabIndex(log);
    if (k < 0) {
        return;
    }
    const int former = tabIndex(view_);
    if (former >= 0) {
        // Cleared before the new tab is set: when the current channel is chosen again both are the
        // same tab, and it must end up selected.
        tabs_[std::size_t(former)] = Tab::Plain;
    }
    tabs_[std::size_t(k)] = Tab::Selected;
    show(log);
}

void ChatLogView::showAddresses() {
    const int former = tabIndex(view_);
    if (former >= 0) {
        tabs_[std::size_t(former)] = Tab::Plain;
    }
    show(addressView);
}

// Callers set tabs_ beforehand, because tabsChanged goes out from here. The logs learn the new
// view before the signals, so slots find both sides in step.
void ChatLogView::show(const QString& view) {
    view_ = view;
    logs_.showInViewer(viewer_, view_);
    emit tabsChanged();
    emit viewChanged();
}

std::array<ChatLogView::AddressLine, ChannelLogs::linkSlotCount> ChatLogView::addressLines() const {
    std::array<AddressLine, ChannelLogs::linkSlotCount> lines;
    const auto& links = logs_.links();
    for (std::size_t i = 0; i < links.size(); ++i) {
        lines[i] = {links[i].displayText, links[i].colour, !links[i].empty()};
    }
    // The first slot alone decides whether the list counts as empty; the notice then takes its
    // line.
    if (links[0].empty()) {
        lines[0] = {QStringLiteral("No Addresses Found."), QStringLiteral("white"), true};
    }
    return lines;
}

QUrl ChatLogView::openAddress(int line) {
    if (line < 0 || line >= ChannelLogs::linkSlotCount) {
        return {};
    }
    const LinkSlot& slot = logs_.links()[std::size_t(line)];
    if (slot.address.isEmpty()) {
        return {};
    }
    // Yellow marks an e-mail address. It returns before the recolouring below, since a red slot
    // would be read as a web address on the next click.
    if (slot.colour == QLatin1String("yellow")) {
        return QUrl(QStringLiteral("mailto:") + slot.address);
    }
    const bool hasScheme = slot.address.contains(QLatin1String("://"));
    const QUrl url(hasScheme ? slot.address : QStringLiteral("http://") + slot.address);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        return {};
    }
    logs_.setLinkColour(line, QStringLiteral("red"));
    return url;
}

QString ChatLogView::prefix() const {
    // Built anew on each call because the last teller changes; the other commands are fixed and
    // sit in a static table.
    if (view_ == QLatin1String("TellLog")) {
        return QStringLiteral("/tell ") + (lastTeller_ ? lastTeller_() : QString()) +
               QLatin1Char(' ');
    }
    static const QHash<QString, QString> commands{
        {QStringLiteral("OfficerLog"), QStringLiteral("/o ")},
        {QStringLiteral("FOfficerLog"), QStringLiteral("/fo ")},
        {QStringLiteral("RoyaltyLog"), QStringLiteral("/r ")},
        {QStringLiteral("GreeterLog"), QStringLiteral("/greeter ")},
        {QStringLiteral("OtherLog"), QStringLiteral("/em ")},
    };
    // A view without an entry gives an empty string, so its text is queued with no command.
    return commands.value(view_);
}

bool ChatLogView::type(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    // A button command is used up even when there is no AutoChat table, so it does not go out as
    // chat.
    if (const auto button = buttonCommand(text)) {
        if (autoChat_) {
            if (button->main) {
                autoChat_->sayMain(button->index, queue_);
            } else {
                autoChat_->sayLetter(button->index, queue_);
            }
        }
        return true;
    }
    // The limit cuts the typed text alone. In OfficerLog the queued line can reach 234 characters:
    // the bar, "/o " and 230 typed.
    queue_.enqueueDelayed(QLatin1Char('|') + prefix() + text.left(entryLimit),
                          QStringLiteral("Chat log window"));
    return true;
}

} // namespace th
