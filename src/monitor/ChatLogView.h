#pragma once

#include "core/ChannelLogs.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>

namespace th {

class AutoChatTables;
class ChatQueue;

// What the chat log viewer shows, without the widgets: the current view (a channel log, or "URL"
// for the caught addresses), the state of the eight channel tabs, the five address lines and the
// line typed into a channel. While it lives the channel logs know its view, so a posted line either
// joins the shown text or marks its tab, and the channels sound their own sounds.
class ChatLogView : public QObject {
    Q_OBJECT

public:
    static constexpr int entryLimit = 230;
    static inline const QString addressView = QStringLiteral("URL");

    enum class Tab { Plain, Marked, Selected };

    // One of the five address lines: its text, colour word ("white", "green", "red", "yellow")
    // and whether it is shown.
    struct AddressLine {
        QString text;
        QString colour;
        bool shown = false;
    };

    // `lastTeller` names the pirate who last sent the user a tell; `autoChat` may be null.
    ChatLogView(ChannelLogs& logs, ChatQueue& queue, const AutoChatTables* autoChat,
                std::function<QString()> lastTeller);
    ~ChatLogView() override;

    // The shown log's name, or "URL" for the address view.
    QString viewCode() const { return view_; }

    // The tabs in the order of the picture strip: THLog, SpeakLog, TellLog, OfficerLog,
    // FOfficerLog, RoyaltyLog, OtherLog, GreeterLog.
    static const QStringList& tabs();
    Tab tab(const QString& log) const;
    // The tab's picture in the strip; `pressed` while the mouse is held on it.
    static int tabPicture(const QString& log, Tab state, bool pressed = false);
    // The lines of the shown log; empty in the address view.
    QStringList shownLines() const;

    // A channel tab released: the former tab turns plain, the chosen one selected, its log shown.
    void selectChannel(const QString& log);
    // The address list button released.
    void showAddresses();
    std::array<AddressLine, ChannelLogs::linkSlotCount> addressLines() const;
    // Address line `line` (0-4) clicked: the address to open, "mailto:" for an e-mail and
    // "http://" for a web address caught without its scheme. Empty when the slot holds none or
    // names any other scheme (chat is no place to open local files from). A web address is red
    // from then on.
    QUrl openAddress(int line);

    // The channel's chat command put in front of a typed line.
    QString prefix() const;
    // Enter in the entry box: "/aa" ... "/tt" and "/1" ... "/4" press an AutoChat button, any
    // other text is queued as "|" + prefix + text. False when the text was empty.
    bool type(const QString& text);

signals:
    // The shown log changed as a whole (a channel switch, the address view).
    void viewChanged();
    void tabsChanged();
    void lineAppended(const QString& line);
    void addressesChanged();

private:
    void markUnread(const QString& log);
    void linksChanged();
    // The marks go; the shown log is drawn again (empty).
    void logsCleared();
    void show(const QString& view);

    ChannelLogs& logs_;
    ChatQueue& queue_;
    const AutoChatTables* autoChat_;
    std::function<QString()> lastTeller_;
    QString view_ = QStringLiteral("THLog");
    // What the channel logs know this viewer by.
    int viewer_ = 0;
    std::array<Tab, 8> tabs_{};
};

} // namespace th
