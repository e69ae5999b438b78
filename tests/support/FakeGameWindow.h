#pragma once

#include "monitor/GameWindowPort.h"

#include <QList>

namespace th::test {

// A game window that is there (or not, as the test says), at a fixed frame; records the title
// looked for and every docking by the frame's top.
class FakeGameWindow : public GameWindowPort {
public:
    bool locate(const QString& title) override {
        looked = title;
        return present;
    }
    std::optional<Frame> frame() const override {
        return present ? std::optional<Frame>(where) : std::nullopt;
    }
    void dockBeside(const Frame& game) override { docked << game.top; }

    bool present = true;
    Frame where{100, 50, 900, 650};
    QString looked;
    QList<int> docked;
};

} // namespace th::test
