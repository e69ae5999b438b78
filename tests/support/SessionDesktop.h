#pragma once

#include "ActionLog.h"
#include "FakeClipboard.h"
#include "FakeClock.h"
#include "FakeInput.h"
#include "FakeWindows.h"
#include "FedLines.h"
#include "RecordingTyper.h"
#include "TempFolder.h"

#include "bridge/GameInput.h"

namespace th::test {

// What a session runs over in a test: a program folder, a clock, windows, input and clipboard that
// record what is done to them, the game input over those, a typer that records what is typed and
// the chat lines fed to each tick. A fixture derives from it before it makes its session.
struct SessionDesktop {
    TempFolder dir;
    FakeClock clock;
    ActionLog log;
    FakeWindows windows{log};
    FakeClipboard clipboard;
    FakeInput input{log, &clipboard};
    GameInput gameInput{windows, input, clipboard, clock};
    RecordingTyper typer;
    FedLines lines;
};

} // namespace th::test
