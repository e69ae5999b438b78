#pragma once

#include "core/Result.h"

#include <QStringList>

namespace th::replay {

struct Session;

// The main window's controls over the vessel and the lists, as user actions of the replay. Each
// fails, saying why, for arguments the window could not have taken.

// "#! ptb on|off": the permission-to-board check box.
Result<> switchPtb(Session& session, const QStringList& arguments);
// "#! speaker NAME": a name chosen in the recent speakers drop-down (enabled while PTB is on).
Result<> chooseSpeaker(Session& session, const QStringList& arguments);
// "#! grant", "#! deny", "#! inbattle": the three permission buttons, on the chosen speaker.
Result<> grantBoarding(Session& session, const QStringList& arguments);
Result<> denyBoarding(Session& session, const QStringList& arguments);
Result<> boardAfterBattle(Session& session, const QStringList& arguments);
// "#! atlantis": a click on the Atlantis picture.
Result<> toggleAtlantis(Session& session, const QStringList& arguments);
// "#! vesselstate": a click on the vessel state picture, the state one step on.
Result<> stepVesselState(Session& session, const QStringList& arguments);
// "#! pause": the chat queue's pause button.
Result<> togglePause(Session& session, const QStringList& arguments);
// "#! shiptype TYPE": a ship type chosen in the ship figures' drop-down.
Result<> pickShipType(Session& session, const QStringList& arguments);
// "#! clear", "#! updatecrew": the clear button and the update crew button, each asking its
// question on the confirmation panel.
Result<> askToClearList(Session& session, const QStringList& arguments);
Result<> askToReloadCrew(Session& session, const QStringList& arguments);
// "#! view Vessel|Paycut|Blacklist|Goldlist|Crews": a hot spot of the list views.
Result<> selectView(Session& session, const QStringList& arguments);
// "#! menu ITEM | BOX | ENTRY": a context-menu item clicked with ENTRY selected in the main or
// upper list box of the current view.
Result<> runMenuItem(Session& session, const QStringList& arguments);
// "#! add TEXT", "#! addupper TEXT": TEXT entered in the main or upper entry box.
Result<> addInMainBox(Session& session, const QStringList& arguments);
Result<> addInUpperBox(Session& session, const QStringList& arguments);
// "#! panel Proceed|Cancel VESSEL PAYCUT PILLAGE CHATLOGS": the pirate change panel with its four
// boxes ticked ("y") or not ("n").
Result<> pirateChange(Session& session, const QStringList& arguments);

} // namespace th::replay
