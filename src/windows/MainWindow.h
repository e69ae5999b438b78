#pragma once

#include "core/Context.h"
#include "crew/IconStripLayout.h"
#include "crew/ListOperations.h"
#include "monitor/GameWindowPort.h"
#include "platform/WindowSystem.h"
#include "voyage/Voyage.h"
#include "windows/PirateChangePanel.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;

namespace th {

class AutoChatButtons;
class AutoChatTables;
class AutoChatPanel;
class ChatQueueList;
class ConfirmationPanel;
class ConversationEvents;
class CrewRoster;
class StatsReader;
class GameInput;
class HotSpotPicture;
class IconStrip;
class MessageTyper;
class PatternTable;
class PictureButton;
class PirateTable;
class ProgramSession;
class ScrollListBox;
class Shell;
class ShipFiguresPanel;
class SoundPlayer;
class WindowSystem;
struct Context;

// The windows the main window's buttons open, each at most once at a time.
enum class SideWindow {
    Crew,
    Trainer,
    Booty,
    Planner,
    Damage,
    Pirates,
    ChatLog,
    Help,
    Options,
    Hearty,
    Report
};

// What the main window is given by the application: the session it draws and drives, and the
// desktop it places its windows on.
struct MainWindowPorts {
    ProgramSession& session;
    WindowSystem& windows;
    Shell& shell;
};

struct MainWindowPlaces {
    // The game wiki; searches go to its "/Special:Search?search=" page.
    QString wikiAddress = QStringLiteral("https://yppedia.puzzlepirates.com");
    QString displayVersion;
    // The program's own settings file, where the side windows' places are remembered; empty:
    // none is remembered.
    QString windowPlacesFile = {};
};

// The officer's dashboard while a pirate is loaded: the lists and their views, permission to
// board, the queue gauges, the vessel state, the alert lines, the side window buttons and the
// overlay panels. It draws the voyage it holds and forwards every click to it; showing it opens
// the session's voyage (started as the window is made), which starts the one-second monitor tick;
// it renders the shared records after every tick and every operation.
class MainWindow : public QWidget, private VoyageView, private GameWindowPort {
    Q_OBJECT

public:
    static constexpr int baseWidth = 213;
    static constexpr int baseHeight = 600;
    static constexpr int extraWidth = 117;

    MainWindow(Context& ctx, MainWindowPorts ports, MainWindowPlaces places,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // A side window's maker; the made window deletes itself when closed.
    // Called with every side window this window opens, before it is first shown.
    void setSideWindowKeeper(std::function<void(SideWindow, QWidget&)> keeper) {
        keeper_ = std::move(keeper);
    }
    void setSideWindowOpener(SideWindow which, std::function<QWidget*()> opener);
    QWidget* sideWindow(SideWindow which) const;
    bool sideWindowAvailable(SideWindow which) const { return openers_.contains(which); }
    void openSideWindow(SideWindow which);
    // Opens or raises the pirate details window on the named pirate of the user's ocean.
    void showInDetails(const QString& name);
    // The side windows still open on the main window of the pirate before: each side window
    // exists at most once for the whole run, whichever main window opened it.
    void takeSideWindows(const MainWindow& before) { sideWindows_ = before.sideWindows_; }

    Voyage& voyage() { return voyage_; }
    ConfirmationPanel& confirmationPanel() const { return *confirm_; }

    // The pirate name and ocean labels.
    void showPirate(const PirateIdentity& identity);
    void selectView(ListView view);
    // The context menu of a list box with its items enabled for the current view.
    QMenu* prepareContextMenu(ListBox box);
    // Draws the shared records: lists, counts, icons, vessel state, alerts, gauges.
    void render();
    // One monitor tick, then the window follows.
    void tick();
    // The wiki search of the search box.
    void searchWiki();
    bool timerRunning() const { return voyage_.ticking(); }

signals:
    // The pirate change's end: the window hid and stopped; sign in again.
    void pirateChangeRequested();
    // The window was closed: the program ends.
    void closedDown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // VoyageView
    void ticked() override { render(); }
    void raiseChatLogWindow() override;
    void openChatLogWindow() override { openSideWindow(SideWindow::ChatLog); }
    void moveChatLogWindow(const QPoint& corner) override;
    void shipSelected(const QString& shipType) override;
    void vesselCrewNamed(const QString& crew) override;
    void vesselStateRead() override { renderVesselState(); }
    void openCrewRoster() override;
    void singAlongEnded() override;
    void returnedToSignIn() override;
    void viewSelected(ListView view) override;
    // GameWindowPort
    bool locate(const QString& title) override;
    std::optional<Frame> frame() const override;
    void dockBeside(const Frame& game) override;

    void buildLeftColumn();
    void buildRightColumn();
    void buildButtonBar();
    void buildContextMenu();
    void buildAutoChat(AutoChatTables& tables);
    // A side window's button is enabled once the window has an opener; until then its hint says
    // the window is not available yet.
    void addSideButton(SideWindow which, QAbstractButton* button);
    void showSideButton(SideWindow which);
    void open();
    void placeListBoxes();
    void renderLists();
    void renderIcons();
    void lineUpIcons();
    void renderVesselState();
    void renderAlerts();
    void renderQueues();
    void renderPermission();
    void setPanelUp(bool up);

    void addFromMainEntry();
    void addFromUpperEntry();
    void runMenuItem(MenuItem item);
    // The list menu's Edit: the pirate details window on the entry's pirate.
    void editPirate(const QString& entry);
    void confirmFirst();
    void confirmSecond();
    QString selectedEntry(ListBox box) const;

    Context& ctx_;
    MainWindowPorts ports_;
    MainWindowPlaces places_;
    QString images_;

    ConfirmationPanel* confirm_;
    PirateChangePanel* reset_;
    Voyage& voyage_;
    std::optional<WindowId> gameWindow_;
    bool opened_ = false;
    ListBox menuBox_ = ListBox::Main;

    QMap<SideWindow, std::function<QWidget*()>> openers_;
    std::function<void(SideWindow, QWidget&)> keeper_;
    QMap<SideWindow, QPointer<QWidget>> sideWindows_;
    QMap<SideWindow, QPair<QAbstractButton*, QString>> sideButtons_;

    // Left column.
    QLabel* pirateName_ = nullptr;
    QLabel* oceanName_ = nullptr;
    QLineEdit* wikiSearch_ = nullptr;
    QCheckBox* ptbBox_ = nullptr;
    QComboBox* speakers_ = nullptr;
    QLabel* ptbCover_ = nullptr;
    QWidget* chatGauge_ = nullptr;
    ChatQueueList* queueList_ = nullptr;
    QWidget* statsGauge_ = nullptr;
    PictureButton* pause_ = nullptr;
    HotSpotPicture* tabs_ = nullptr;
    QLabel* viewTitle_ = nullptr;
    QLabel* crewCount_ = nullptr;
    IconStrip* iconStrip_ = nullptr;
    ScrollListBox* mainList_ = nullptr;
    ScrollListBox* upperList_ = nullptr;
    QLineEdit* mainEntry_ = nullptr;
    QWidget* upperEntryPanel_ = nullptr;
    QLineEdit* upperEntry_ = nullptr;
    QMenu* menu_ = nullptr;
    QMap<MenuItem, QAction*> menuActions_;

    // Right column and button bar.
    QWidget* rightColumn_ = nullptr;
    QWidget* buttonBar_ = nullptr;
    PictureButton* vesselState_ = nullptr;
    PictureButton* atlantis_ = nullptr;
    QLabel* alertPicture_ = nullptr;
    QLabel* alertLines_[2] = {nullptr, nullptr};
    ShipFiguresPanel* shipFigures_ = nullptr;
    // Only with the conversation handlers, which hold the AutoChat tables.
    AutoChatButtons* autoChatButtons_ = nullptr;
    AutoChatPanel* autoChatPanel_ = nullptr;
    QString shownState_;
    IconStripLayout drawnLayout_;
};

} // namespace th
