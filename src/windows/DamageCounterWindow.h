#pragma once

#include "battle/DamageCounter.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace th {

struct Context;
class DamageBoard;
class PictureButton;

// "TH Damage Counter": a small black always-on-top window in which the officer clicks the hits,
// rocks and rams of a sea battle for either ship and sends the score to vessel chat. Opening it
// resets the tally and takes the vessel's ship type for both sides.
class DamageCounterWindow : public QWidget {
    Q_OBJECT
public:
    DamageCounterWindow(Context& ctx, DamageCounter& counter, const QString& shipType,
                        QWidget* parent = nullptr);

    // Where it opens: at the main window's left edge, 625 pixels below its top, but never lower
    // than the screen height − 116.
    static QPoint openingPosition(const QRect& mainWindow, int screenHeight);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct SideControls {
        QLabel* picture = nullptr;
        QLabel* figure = nullptr;
        QLabel* capacity = nullptr;
        QComboBox* ships = nullptr;
        PictureButton* undo = nullptr;
        DamageBoard* board = nullptr;
    };

    PictureButton* button(const char* picture, const QString& hint, const char* name, int x, int y);
    void buildSide(Side side, int x);
    void redraw();

    Context& ctx_;
    DamageCounter& counter_;
    QString images_;
    SideControls home_;
    SideControls enemy_;
    PictureButton* swordFight_ = nullptr;
    PictureButton* rumble_ = nullptr;
};

} // namespace th
