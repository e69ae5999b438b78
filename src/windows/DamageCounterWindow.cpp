/*
 * A small fixed-size window that turns clicks into calls on the DamageCounter and draws the
 * counter's state back. The tally itself lives in the counter: its `changed` signal leads to
 * redraw(), which makes a fresh DamageReport from the counter and the options and updates both
 * sides. The constructor builds all controls first, then connects that signal and opens the
 * counter, and closing the window closes the counter again. Context and counter are held by
 * reference and must outlive the window.
 */
#include "windows/DamageCounterWindow.h"

#include "battle/ScoreText.h"
#include "battle/ShipTable.h"
#include "booty/BattleLedger.h"
#include "core/Context.h"
#include "windows/DamageBoard.h"
#include "windows/PictureButton.h"
#include "windows/SideWindowLook.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace th {

namespace {

// The window has no layout, so each label gets its fixed place here. The colour is set as the
// palette's WindowText, the role in which a QLabel draws its text.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QColor& colour,
              const QRect& place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignCenter);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    return l;
}

// A ship name as the narrow ship list shows it: whole when it fits, else its first word cut to an
// initial ("War Frigate" as "W. Frigate"); the whole name stays in the item's tooltip.
QString shortShipName(const QString& name, const QFontMetrics& metrics, int width) {
    // The first blank of "War Frigate" is at 3, so the result is "W" + "." + " Frigate", the blank
    // coming along with mid(). A name without a blank (-1) or with one at the very start has no
    // first word to cut and is returned whole, even if it is too wide. The shortened name is not
    // measured again.
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (metrics.horizontalAdvance(name) <= width || blank < 1) {
        return name;
    }
    return name.left(1) + QStringLiteral(".") + name.mid(blank);
}

} // namespace

DamageCounterWindow::DamageCounterWindow(Context& ctx, DamageCounter& counter,
                                         const QString& shipType, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(ctx), counter_(counter),
      images_(ctx.folder.path(QStringLiteral("Images"))) {
    setObjectName(QStringLiteral("DamageCounterWindow"));
    setWindowTitle(QStringLiteral("TH Damage Counter"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(213, 89);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    // Set before the sides are built, because buildSide() measures the ship names with the font
    // its boxes have by then.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);

    // The second argument is the left edge of the side's 38-pixel labels: they cover 2 to 39 for
    // the own ship and 172 to 209 for the enemy.
    buildSide(Side::Home, 2);
    buildSide(Side::Enemy, 172);

    // Ties a side to one of the counter's methods: side(Side::Home, &DamageCounter::hit) gives a
    // slot that calls counter_.hit(Side::Home). The inner lambda copies `s` and `entry`, since
    // both are gone when the click comes.
    auto side = [this](Side s, void (DamageCounter::*entry)(Side)) {
        return [this, s, entry] { (counter_.*entry)(s); };
    };
    connect(button("DCHit.png", QStringLiteral("Record a cannon ball hit on your own ship."),
                   "homeHit", 70, 3),
            &QAbstractButton::clicked, this, side(Side::Home, &DamageCounter::hit));
    connect(button("DCHit.png", QStringLiteral("Record a cannon ball hit on the enemy ship."),
                   "enemyHit", 122, 3),
            &QAbstractButton::clicked, this, side(Side::Enemy, &DamageCounter::hit));
    connect(button("DCRock.png",
                   QStringLiteral(
                       "Record a collision with rocks or the edge of the map on your own ship."),
                   "homeRock", 70, 21),
            &QAbstractButton::clicked, this, side(Side::Home, &DamageCounter::rock));
    connect(button("DCRock.png",
                   QStringLiteral(
                       "Record a collision with rocks or the edge of the map on the enemy ship."),
                   "enemyRock", 122, 21),
            &QAbstractButton::clicked, this, side(Side::Enemy, &DamageCounter::rock));
    // A ram involves both ships, so it reaches the counter without a side and its button stands
    // between the columns of the two sides.
    connect(button("DCRam.png", QStringLiteral("Record a collsion between you and the enemy."),
                   "ram", 96, 3),
            &QAbstractButton::clicked, &counter_, &DamageCounter::ram);
    connect(button("DCSend.png", QStringLiteral("Send score to PP vessel chat."), "send", 96, 21),
            &QAbstractButton::clicked, this, [this] {
                // One report serves the chat message and the ledger, so both come from the same
                // state of the counter. The options are read at the click, so settings changed
                // while the window is open count.
                const DamageReport report(counter_, DamageSettings::read(ctx_.options));
                ctx_.chatQueue.enqueueDelayed(report.chatMessage(),
                                              QStringLiteral("Damage counter"));
                // The battle's record keeps the score it was given.
                BattleLedger(ctx_).scoreSent(report.scoreText());
            });
    connect(button("DCReset.png", QStringLiteral("Reset all damage."), "reset", 96, 39),
            &QAbstractButton::clicked, &counter_, &DamageCounter::reset);
    // The hints start empty because redraw() sets them from undoHint() after each change.
    home_.undo = button("DCUndo.png", QString(), "homeUndo", 70, 39);
    enemy_.undo = button("DCUndo.png", QString(), "enemyUndo", 122, 39);
    connect(home_.undo, &QAbstractButton::clicked, this, side(Side::Home, &DamageCounter::undo));
    connect(enemy_.undo, &QAbstractButton::clicked, this, side(Side::Enemy, &DamageCounter::undo));
    swordFight_ =
        button("DCSword.png", QStringLiteral("Switch to sword fight mode."), "swordFight", 83, 57);
    rumble_ = button("DCRumble.png", QStringLiteral("Switch to rumble mode."), "rumble", 109, 57);
    swordFight_->setCheckable(true);
    rumble_->setCheckable(true);
    connect(swordFight_, &QAbstractButton::clicked, this,
            [this] { counter_.setBoardMode(BoardMode::SwordFight); });
    connect(rumble_, &QAbstractButton::clicked, this,
            [this] { counter_.setBoardMode(BoardMode::Rumble); });

    connect(&counter_, &DamageCounter::changed, this, &DamageCounterWindow::redraw);

    // Opened only now because redraw() touches every control. The call that follows draws the
    // first state whether or not open() has emitted `changed`.
    counter_.open(shipType);
    redraw();
    fitTitleBar(*this);
}

// The counter is closed while the controls still exist, so a redraw set off by it still has
// something to draw on. The window is deleted after the close, the counter is not.
void DamageCounterWindow::closeEvent(QCloseEvent* event) {
    counter_.close();
    QWidget::closeEvent(event);
}

PictureButton* DamageCounterWindow::button(const char* picture, const QString& hint,
                                           const char* name, int x, int y) {
    auto* b =
        new PictureButton(QPixmap(QDir(images_).filePath(QLatin1String(picture))), hint, this);
    b->setObjectName(QLatin1String(name));
    b->move(x, y);
    return b;
}

// Fills home_ or enemy_. `x` moves only the picture and the two labels; the board and the ship box
// have their own positions because the halves mirror each other, with the board on the inner side
// of the labels.
void DamageCounterWindow::buildSide(Side side, int x) {
    const bool home = side == Side::Home;
    SideControls& c = home ? home_ : enemy_;
    c.picture = label(this, home ? "homePicture" : "enemyPicture", QString(), Qt::white,
                      QRect(x + 1, 3, 36, 36));
    c.figure = label(this, home ? "homeFigure" : "enemyFigure", QStringLiteral("00.0"),
                     home ? Qt::cyan : Qt::red, QRect(x, 40, 38, 14));
    c.capacity = label(this, home ? "homeCapacity" : "enemyCapacity", QStringLiteral("SF:00.0"),
                       Qt::white, QRect(x, 54, 38, 12));
    c.board = new DamageBoard(counter_, side, images_, this);
    c.board->setObjectName(QLatin1String(home ? "homeBoard" : "enemyBoard"));
    c.board->move(home ? 41 : 146, 3);

    c.ships = new QComboBox(this);
    c.ships->setObjectName(QLatin1String(home ? "homeShips" : "enemyShips"));
    c.ships->setToolTip(home ? QStringLiteral("Select your vessel type.")
                             : QStringLiteral("Select the enemy vessel type."));
    c.ships->setGeometry(home ? 2 : 147, 67, 64, 20);
    // The room the closed box has for its text, beside the drop-down arrow.
    const int textWidth = c.ships->width() - 24;
    for (const ShipEntry& ship : battleShips(ctx_.reference)) {
        // The ship's slot is stored as the item's data, so that chooseShip() and redraw() go by
        // slot and not by the position in this list. With a box 64 wide, 64 − 24 = 40 pixels are
        // left for the text.
        c.ships->addItem(shortShipName(ship.name, c.ships->fontMetrics(), textWidth), ship.slot);
        c.ships->setItemData(c.ships->count() - 1, ship.name, Qt::ToolTipRole);
    }
    // `c` refers to a member of the window, so the captured reference stays good after this
    // function returns. `activated` ignores the setCurrentIndex() in redraw(), which therefore
    // does not choose the ship a second time.
    connect(c.ships, &QComboBox::activated, this, [this, side, &c](int index) {
        counter_.chooseShip(side, c.ships->itemData(index).toInt());
    });
}

void DamageCounterWindow::redraw() {
    const DamageReport report(counter_, DamageSettings::read(ctx_.options));
    for (const Side side : {Side::Home, Side::Enemy}) {
        SideControls& c = side == Side::Home ? home_ : enemy_;
        // Without a figure the label keeps its last text, at first "00.0".
        if (const std::optional<QString> figure = report.figure(side)) {
            c.figure->setText(*figure);
        }
        c.capacity->setText(report.capacityLabel(side));
        c.undo->setToolTip(counter_.undoHint(side));
        const int slot = counter_.ship(side).slot;
        const int index = c.ships->findData(slot);
        // A slot that the list does not offer gives -1 and leaves the box as it was, while the
        // picture and capacity still follow the counter.
        if (index >= 0 && index != c.ships->currentIndex()) {
            c.ships->setCurrentIndex(index);
        }
        c.picture->setPixmap(QPixmap(
            QDir(images_).filePath(ctx_.reference.shipField(slot, shipfield::counterPicture))));
        // The board holds the counter itself and only has to be told to paint again.
        c.board->update();
    }
    // No button group ties the two mode buttons together, so both are set from the counter's mode.
    swordFight_->setChecked(counter_.boardMode() == BoardMode::SwordFight);
    rumble_->setChecked(counter_.boardMode() == BoardMode::Rumble);
}

// With the main window's top at 100 on a screen 1080 high, y is min(725, 964) = 725; with the top
// at 400 it is min(1025, 964) = 964. The 116 pixels kept free hold the 89 of the content and 27
// more.
QPoint DamageCounterWindow::openingPosition(const QRect& mainWindow, int screenHeight) {
    return {mainWindow.left(), std::min(mainWindow.top() + 625, screenHeight - 116)};
}

} // namespace th
