#pragma once

#include <QString>
#include <QStringList>

namespace th::replay {

struct Session;

// The main window's controls over the vessel and the lists, as user actions of the replay. Each
// returns an error text for arguments the window could not have taken.

// "#! ptb on|off": the permission-to-board check box.
QString switchPtb(Session& session, const QStringList& arguments);
// "#! speaker NAME": a name chosen in the recent speakers drop-down (enabled while PTB is on).
QString chooseSpeaker(Session& session, const QStringList& arguments);
// "#! grant", "#! deny", "#! inbattle": the three permission buttons, on the chosen speaker.
QString grantBoarding(Session& session, const QStringList& arguments);
QString denyBoarding(Session& session, const QStringList& arguments);
QString boardAfterBattle(Session& session, const QStringList& arguments);
// "#! atlantis": a click on the Atlantis picture.
QString toggleAtlantis(Session& session, const QStringList& arguments);
// "#! vesselstate": a click on the vessel state picture, the state one step on.
QString stepVesselState(Session& session, const QStringList& arguments);
// "#! pause": the chat queue's pause button.
QString togglePause(Session& session, const QStringList& arguments);
// "#! shiptype TYPE": a ship type chosen in the ship figures' drop-down.
QString pickShipType(Session& session, const QStringList& arguments);
// "#! clear", "#! updatecrew": the clear button and the update crew button, each asking its
// question on the confirmation panel.
QString askToClearList(Session& session, const QStringList& arguments);
QString askToReloadCrew(Session& session, const QStringList& arguments);
// "#! view Vessel|Paycut|Blacklist|Goldlist|Crews": a hot spot of the list views.
QString selectView(Session& session, const QStringList& arguments);
// "#! menu ITEM | BOX | ENTRY": a context-menu item clicked with ENTRY selected in the main or
// upper list box of the current view.
QString runMenuItem(Session& session, const QStringList& arguments);
// "#! add TEXT", "#! addupper TEXT": TEXT entered in the main or upper entry box.
QString addInMainBox(Session& session, const QStringList& arguments);
QString addInUpperBox(Session& session, const QStringList& arguments);
// "#! panel Proceed|Cancel VESSEL PAYCUT PILLAGE CHATLOGS": the pirate change panel with its four
// boxes ticked ("y") or not ("n").
QString pirateChange(Session& session, const QStringList& arguments);

} // namespace th::replay
