#pragma once

#include "monitor/ChatLogToggles.h"
#include "monitor/ChatLogView.h"
#include "monitor/ChatWindowGeometry.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace th {

class AutoChatTables;
class Shell;
class StripButton;
struct Context;

// "Tallyhand - Chat Logs": the channel tabs and the four toggles on the left (or on top), the
// shown log, the caught addresses and the input strip beside (or below) them. Draws what its
// ChatLogView says and the toggles as its ChatLogToggles have them (written to Settings.txt at
// once); the place and size are written when the window goes.
class ChatLogWindow : public QWidget {
    Q_OBJECT

public:
    struct Ports {
        Shell& shell;
        // The AutoChat buttons "/aa" ... and "/1" ... press; may be null.
        const AutoChatTables* autoChat = nullptr;
        // The pirate who last sent a tell.
        std::function<QString()> lastTeller;
        // Gives the focus back to the game window.
        std::function<void()> raiseGame;
        // The main window's top left corner, for the horizontal layout.
        std::function<QPoint()> mainTopLeft;
    };

    ChatLogWindow(Context& ctx, Ports ports, QWidget* parent = nullptr);
    ~ChatLogWindow() override;

    ChatLogView& view() { return view_; }
    ChatLogToggles& toggles() { return toggles_; }
    ChatWindowGeometry geometryNow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply(const ChatWindowGeometry& g);
    void arrange();
    void drawTabs();
    void drawToggles();
    void showView();
    void append(const QString& line);
    void drawAddresses();
    void toggleStrip();
    void handBack();
    void writeSettings(bool geometry);

    Context& ctx_;
    Ports ports_;
    ChatLogView view_;
    ChatLogToggles toggles_;
    // The layout the panels are arranged in, as of the last place taken.
    bool horizontal_ = true;
    bool stripCollapsed_ = false;

    QWidget* tabPanel_ = nullptr;
    QWidget* logPanel_ = nullptr;
    std::array<StripButton*, 8> tabs_{};
    StripButton* layout_ = nullptr;
    StripButton* stamps_ = nullptr;
    StripButton* lock_ = nullptr;
    StripButton* addresses_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QWidget* strip_ = nullptr;
    QPushButton* stripButton_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QWidget* addressPage_ = nullptr;
    std::array<QLabel*, ChannelLogs::linkSlotCount> addressLines_{};
};

} // namespace th
