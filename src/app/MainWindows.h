#pragma once

#include "MainWindowOpener.h"

#include "battle/VoyagePlanner.h"
#include "platform/qt/QtVideoPlayer.h"
#include "records/HeartyAssist.h"
#include "records/PirateDetails.h"
#include "windows/ConfirmationPanel.h"
#include "windows/MainWindow.h"
#include "windows/SideWindowKeeper.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace th {

class CourseEditorWindow;
class HelpDesk;
class ProgramSession;

// The loader's main window: a new MainWindow for every pirate loaded, with the side windows its
// buttons open (those that exist so far), all over the one session. The chat log viewer opens
// with it.
class MainWindows final : public QObject, public MainWindowOpener {
    Q_OBJECT

public:
    MainWindows(MainWindowPorts ports, MainWindowPlaces places);
    ~MainWindows() override;

    void create() override;
    void showPirate(const PirateIdentity& identity) override;
    void resetVoyagePlanner() override { planner_.resetInputs(); }
    void show() override;

    MainWindow* window() const { return window_.get(); }
    // The one help window the help and options windows open.
    void setHelp(HelpDesk& help) { help_ = &help; }

signals:
    void closedDown();
    void pirateChangeRequested();

private:
    QWidget* makeTrainer();
    void openCourseEditor();
    QWidget* openChatLog();
    QWidget* openCrew();
    QWidget* openPirates();
    QWidget* openHearty();
    // What the desktop keeps clear for a new side window: the main window and the game's chat.
    QList<QRect> keepClear() const;
    // The icon codes of the whole vessel list built again and drawn, after a window that changes
    // what they show (the pirate details, the options) closed.
    void rebuildIcons();

    ProgramSession& session_;
    Context& ctx_;
    MainWindowPorts ports_;
    MainWindowPlaces places_;
    VoyagePlanner planner_;
    HelpDesk* help_ = nullptr;
    // Where the booty manager opens: its start place, then where it was last closed.
    QRect bootyPlace_{80, 40, 215, 643};
    std::unique_ptr<MainWindow> window_;
    SideWindowKeeper keeper_;
    QtVideoPlayer video_;
    QPointer<CourseEditorWindow> courseEditor_;
    // The pirate details window's crews and flags, new at every sign-in.
    CrewFlagPicks picks_;
    // The pirate the details window shows, kept while it is closed: the user's own pirate at
    // every sign-in.
    std::unique_ptr<PirateDetails> details_;
    // The hearty assist window's sort and online-only choices, kept for the run.
    HeartyChoices hearty_;
};

} // namespace th
