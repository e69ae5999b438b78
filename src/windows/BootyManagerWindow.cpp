/*
 * Lays out the booty manager by hand and connects its controls to the desk, which carries out the
 * actions and hands back the text an edited box should show. Changes of the pillage state arrive
 * through redraw(), and the desk's questions through renderPanel(), which locks the body while one
 * is open. The controls are built first and then placed by resizeEvent() where they depend on the
 * window's size. When a payment run is given, its signals open the payment window and keep "Pay"
 * up to date.
 */
#include "windows/BootyManagerWindow.h"

#include "booty/PaymentRun.h"
#include "booty/PillageTable.h"
#include "core/Context.h"
#include "windows/PaymentWindow.h"
#include "windows/SideWindowLook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

namespace th {

namespace {

// Shared by the "Everyone" box and by a click on the "Pay per unit." label, which chooses the same
// split.
const QString everyoneHint = QStringLiteral("Split KB between everyone on the shares table.");

constexpr int gridTop = 224;
// Holds the name row, which starts 74 pixels above the lower edge, and the buttons below it.
constexpr int bottomSpace = 80;
constexpr int nameWidth = 86;
constexpr int countWidth = 25;
constexpr int kbWidth = 19;
constexpr int greedyWidth = 27;
constexpr int rowHeight = 18;

// An empty `place` is given for the buttons whose position depends on the window's size;
// resizeEvent() sets it.
QPushButton* button(QWidget* parent, const QString& caption, const char* name, const QRect& place,
                    const QString& hint = {}) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->setToolTip(hint);
    return b;
}

} // namespace

// `run` may be null: its signals are then not connected and closing has nobody to tell. `place` is
// kept as a reference and receives the window's last geometry, so the caller's rectangle must
// outlive the window.
BootyManagerWindow::BootyManagerWindow(Context& ctx, PaymentRun* run, QRect& place,
                                       std::function<void()> lowerGameWindow, QWidget* parent,
                                       std::function<void()> openReport)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(ctx), run_(run), place_(place),
      lowerGameWindow_(std::move(lowerGameWindow)), openReport_(std::move(openReport)),
      desk_(ctx, run), model_(ctx.pillage, ctx.ledger) {
    lookLikeSideWindow(*this, "BootyManagerWindow", QStringLiteral("TH Booty Manager"));
    // The upper controls have fixed places that reach to pixel 209, so a narrower window would cut
    // them off.
    setMinimumSize(215, 450);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    buildTop();
    buildBottom();
    buildPanel();

    // Comes after the build steps because resizeEvent() uses the widgets they make.
    setGeometry(place_);
    fitTitleBar(*this);
    connect(&ctx_.pillage, &PillageState::changed, this, &BootyManagerWindow::redraw);
    connect(&desk_, &BootyDesk::panelChanged, this, &BootyManagerWindow::renderPanel);
    if (run_) {
        // A run that starts opens the payment window; "Pay" is off while it is open.
        connect(run_, &PaymentRun::screenChanged, this, [this] {
            // The screen can change many times during one run; the check on payment_ keeps a
            // second window from opening.
            if (run_->windowOpen() && !payment_) {
                openPaymentWindow();
            }
            renderPanel();
        });
        connect(run_, &PaymentRun::windowClosed, this, &BootyManagerWindow::renderPanel);
    }
    // No signal has come yet, so the first contents are drawn by hand.
    redraw();
    renderPanel();
}

// The box takes any text while typing. The handlers connected to it pass the text to the desk when
// editing ends and show what comes back.
QLineEdit* BootyManagerWindow::numberBox(const char* name, const QString& hint,
                                         const QRect& place) {
    auto* box = new QLineEdit(body_);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setToolTip(hint);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

void BootyManagerWindow::buildTop() {
    QFont heading = font();
    heading.setPixelSize(16);
    heading.setBold(true);
    QLabel* title = placedLabel(body_, QStringLiteral("Booty Manager"), QRect(0, 4, 215, 22),
                                Qt::AlignCenter, "heading");
    title->setFont(heading);
    // A label has no click signal, so its mouse events are caught in eventFilter(); a double click
    // on the title redraws the window.
    title->installEventFilter(this);

    victories_ = placedLabel(body_, QString(), QRect(6, 30, 140, 20),
                             Qt::AlignLeft | Qt::AlignVCenter, "victoryCount");
    victories_->setToolTip(QStringLiteral("Displays the number of battles won this pillage."));
    connect(button(body_, QStringLiteral("Reset"), "reset", QRect(150, 28, 59, 23)),
            &QPushButton::clicked, this, [this] { desk_.askResetTotals(); });

    placedLabel(body_, QStringLiteral("My pay so far..."), QRect(6, 54, 98, 16));
    placedLabel(body_, QStringLiteral("Booty Chest Total"), QRect(111, 54, 98, 16));
    myPay_ = numberBox("myPay",
                       QStringLiteral("The total amount you have been paid so far on the pillage."),
                       QRect(6, 70, 98, 21));
    chest_ = numberBox("chestTotal", QStringLiteral("The amount of money in the booty chest."),
                       QRect(111, 70, 98, 21));
    for (auto [box, total] :
         {std::pair{myPay_, BootyDesk::Total::MyPay}, std::pair{chest_, BootyDesk::Total::Chest}}) {
        // The lambda copies the pointer and the kind of total, as the loop's variables are gone
        // when the signal comes.
        connect(box, &QLineEdit::editingFinished, this,
                [this, box, total] { box->setText(desk_.setTotal(total, box->text())); });
    }

    QFont bold = font();
    bold.setBold(true);
    placedLabel(body_, QStringLiteral("Foraging"), QRect(6, 98, 98, 16))->setFont(bold);
    placedLabel(body_, QStringLiteral("Kraken Blood"), QRect(111, 98, 98, 16))->setFont(bold);
    payPerUnit_ = placedLabel(body_, QStringLiteral("Pay per unit."), QRect(6, 116, 98, 18));
    payPerUnit_->installEventFilter(this);
    placedLabel(body_, QStringLiteral("Fruit :"), QRect(6, 139, 40, 20));
    placedLabel(body_, QStringLiteral("Gold :"), QRect(6, 163, 40, 20));
    placedLabel(body_, QStringLiteral("Greedy :"), QRect(6, 184, 54, 20));
    placedLabel(body_, QStringLiteral("1 KB ="), QRect(111, 117, 40, 20));
    fruitValue_ = numberBox(
        "fruitValue", QStringLiteral("Set the amount to be paid for each unit of fruit foraged."),
        QRect(46, 138, 58, 21));
    goldValue_ = numberBox(
        "goldValue", QStringLiteral("Set the amount to be paid for each unit of gold ore foraged."),
        QRect(46, 162, 58, 21));
    greedyValue_ =
        numberBox("greedyValue", QStringLiteral("Set the amount to be paid for each greedy hit."),
                  QRect(60, 184, 44, 20));
    kbValue_ = numberBox("kbValue",
                         QStringLiteral("Set the amount to be split for each kraken blood won."),
                         QRect(151, 116, 58, 21));
    // The same pairs serve "Pay" and openPayment(), which take over text still being typed, so a
    // new value box belongs in valueBoxes() too.
    for (auto [box, value] : valueBoxes()) {
        box->setText(desk_.value(value));
        connect(box, &QLineEdit::editingFinished, this,
                [this, box, value] { box->setText(desk_.setValue(value, box->text())); });
    }

    connect(button(body_, QStringLiteral("Add"), "addKrakenBlood", QRect(111, 139, 40, 23),
                   QStringLiteral("Press this button every time you win a KB to add it to the "
                                  "shares table.")),
            &QPushButton::clicked, this, [this] { desk_.addKrakenBlood(); });
    placedLabel(body_, QStringLiteral("Add to :"), QRect(155, 140, 54, 20));
    everyone_ = new QCheckBox(QStringLiteral("Everyone"), body_);
    everyone_->setObjectName(QStringLiteral("everyone"));
    everyone_->setGeometry(121, 164, 88, 18);
    everyone_->setToolTip(everyoneHint);
    lastWin_ = new QCheckBox(QStringLiteral("Last Win"), body_);
    lastWin_->setObjectName(QStringLiteral("lastWin"));
    lastWin_->setGeometry(121, 184, 88, 18);
    lastWin_->setToolTip(
        QStringLiteral("Split KB shares between only those who were in the last battle.."));
    for (auto [box, mode] : {std::pair{everyone_, PillageState::SplitMode::Everyone},
                             std::pair{lastWin_, PillageState::SplitMode::LastWin}}) {
        // clicked() comes from the user and not from setChecked(), so redraw() can set both boxes
        // without choosing a split again.
        connect(box, &QCheckBox::clicked, this, [this, mode] { desk_.chooseSplit(mode); });
    }

    count_ = placedLabel(body_, QString(), QRect(6, 205, 203, 16), Qt::AlignLeft | Qt::AlignVCenter,
                         "pirateCount");

    grid_ = new QTableView(body_);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setModel(&model_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this policy the view does not send the signal that showMenu() is connected to.
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The style's own minimum can be wider than the narrowest columns and would stretch them.
    grid_->horizontalHeader()->setMinimumSectionSize(kbWidth);
    grid_->horizontalHeader()->setFixedHeight(rowHeight + 2);
    // The titles must fit the narrow count columns.
    QFont titles = font();
    titles.setPixelSize(10);
    grid_->horizontalHeader()->setFont(titles);
    grid_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { padding: 0; }"));
    connect(grid_, &QTableView::customContextMenuRequested, this, &BootyManagerWindow::showMenu);
}

void BootyManagerWindow::buildBottom() {
    nameBox_ = new QLineEdit(body_);
    nameBox_->setObjectName(QStringLiteral("nameBox"));
    addName_ = button(body_, QStringLiteral("Add"), "addPirate", QRect());
    // Enter and "Add" do the same, and the box then shows whatever text the desk hands back.
    const auto addPirate = [this] { nameBox_->setText(desk_.addPirate(nameBox_->text())); };
    connect(nameBox_, &QLineEdit::returnPressed, this, addPirate);
    connect(addName_, &QPushButton::clicked, this, addPirate);
    pay_ = button(body_, QStringLiteral("Pay"), "pay", QRect(),
                  QStringLiteral("Begin payment sequence for the shares in the shares table."));
    connect(pay_, &QPushButton::clicked, this, [this] {
        // Values still being typed count as if their box had been left.
        for (auto [box, value] : valueBoxes()) {
            box->setText(desk_.setValue(value, box->text()));
        }
        desk_.pay();
    });
    restore_ = button(body_, QStringLiteral("Restore"), "restore", QRect(),
                      QStringLiteral("Restore all booty manager data from your last login."));
    connect(restore_, &QPushButton::clicked, this, [this] { desk_.askRestore(); });
    report_ = button(body_, QStringLiteral("Report"), "report", QRect(),
                     QStringLiteral("Open the voyage report: every battle, its plunder and greedy "
                                    "hits, with charts."));
    // Without a callback there is no report to open, so the button stays off.
    report_->setEnabled(bool(openReport_));
    connect(report_, &QPushButton::clicked, this, [this] {
        if (openReport_) {
            openReport_();
        }
    });
    close_ = button(body_, QStringLiteral("Close"), "close", QRect());
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void BootyManagerWindow::buildPanel() {
    // A child of the window and not of body_: renderPanel() disables body_, which would disable
    // the panel's own buttons with it.
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("messagePanel"));
    panel_->setFrameShape(QFrame::Box);
    // A child widget does not paint its background by itself; without this the grid would show
    // through the message.
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, QColor(24, 24, 24));
    palette.setColor(QPalette::WindowText, Qt::white);
    panel_->setPalette(palette);

    panelMessage_ =
        placedLabel(panel_, QString(), QRect(8, 8, 183, 84), Qt::AlignCenter, "message");
    panelMessage_->setWordWrap(true);
    const char* itemNames[] = {"payFruit", "payGold", "payKrakenBlood", "payGreedy"};
    const QString itemCaptions[] = {QStringLiteral("Fruit"), QStringLiteral("Gold Ore"),
                                    QStringLiteral("Kraken Blood"), QStringLiteral("Greedy hits")};
    // The order of the captions is the order in which answer() passes the ticks to the desk. The
    // boxes start at 94, 113, 132 and 151, so the last ends at 169, just above the buttons at 172.
    for (std::size_t i = 0; i < payItems_.size(); ++i) {
        payItems_[i] = new QCheckBox(itemCaptions[i], panel_);
        payItems_[i]->setObjectName(QLatin1String(itemNames[i]));
        payItems_[i]->setGeometry(50, 94 + int(i) * 19, 120, 18);
    }
    const char* buttonNames[] = {"panelLeft", "panelMiddle", "panelRight"};
    for (int i = 0; i < 3; ++i) {
        panelButtons_[i] =
            button(panel_, QString(), buttonNames[i], QRect(6 + i * 63, 172, 60, 24));
        // The index is cast straight to the enum, so its values must run from 0 in the order left,
        // middle, right.
        const auto which = BootyDesk::PanelButton(i);
        connect(panelButtons_[i], &QPushButton::clicked, this, [this, which] { answer(which); });
    }
    panel_->resize(199, 204);
    panel_->hide();
}

void BootyManagerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    body_->setGeometry(rect());
    // At the smallest size, 215 by 450, the grid gets 207 by 146 pixels.
    grid_->setGeometry(4, gridTop, w - 8, h - gridTop - bottomSpace);
    nameBox_->setGeometry(4, h - 74, w - 64, 24);
    addName_->setGeometry(w - 56, h - 74, 52, 24);
    const int quarter = (w - 20) / 4;
    pay_->setGeometry(4, h - 42, quarter, 26);
    restore_->setGeometry(8 + quarter, h - 42, quarter, 26);
    report_->setGeometry(12 + 2 * quarter, h - 42, quarter, 26);
    // The last button takes what the division leaves over: at width 215 a quarter is 48 and this
    // one is 51, ending 4 pixels before the edge.
    close_->setGeometry(16 + 3 * quarter, h - 42, w - 20 - 3 * quarter, 26);
    panel_->move((w - panel_->width()) / 2, gridTop + 30);
}

bool BootyManagerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == payPerUnit_ && event->type() == QEvent::MouseButtonPress) {
        desk_.chooseSplit(PillageState::SplitMode::Everyone);
        // Shown at once at the pointer, as the label has no box that could show the choice.
        QToolTip::showText(QCursor::pos(), everyoneHint, payPerUnit_);
        return true;
    }
    // Known by its object name, because the title label is not kept in a member.
    if (watched->objectName() == QLatin1String("heading") &&
        event->type() == QEvent::MouseButtonDblClick) {
        redraw();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BootyManagerWindow::redraw() {
    const PillageState& p = ctx_.pillage;
    // The selected pirate and the first visible row stay where they were.
    const QModelIndex current = grid_->currentIndex();
    // The name is remembered and not the row, since the refreshed table may hold the pirate in
    // another row.
    const QString selected =
        current.isValid() ? model_.index(current.row(), 0).data().toString() : QString();
    const int scrolled = grid_->verticalScrollBar()->value();
    model_.refresh();
    grid_->setColumnWidth(0, nameWidth);
    for (int c = 1; c < model_.columnCount(); ++c) {
        // The greedy column is tested first; otherwise one of the two ranges below would claim it
        // and give it the wrong width.
        grid_->setColumnWidth(c, c == PillageGridModel::greedyColumn   ? greedyWidth
                                 : c < PillageGridModel::firstKbColumn ? countWidth
                                                                       : kbWidth);
    }
    if (!selected.isEmpty()) {
        const int row = pillage::findRow(p.table, selected);
        // Row 0 of the pillage table is not in the grid, so table row 5 is grid row 4. A pirate
        // who is no longer found is not selected again.
        if (row > 0) {
            grid_->setCurrentIndex(model_.index(row - 1, current.column()));
        }
    }
    // Restored last, because making a cell current can scroll the grid.
    grid_->verticalScrollBar()->setValue(scrolled);

    victories_->setText(QStringLiteral("Victory Count : %1 / %2").arg(p.victories).arg(p.battles));
    // A box with the focus is left alone, or a change during the voyage would overwrite what is
    // being typed.
    if (!myPay_->hasFocus()) {
        myPay_->setText(QString::number(p.myPay));
    }
    if (!chest_->hasFocus()) {
        chest_->setText(QString::number(p.chest));
    }
    everyone_->setChecked(p.splitMode == PillageState::SplitMode::Everyone);
    lastWin_->setChecked(p.splitMode == PillageState::SplitMode::LastWin);
    count_->setText(QStringLiteral("Count : %1 Pirates").arg(pillage::pirateCount(p.table)));
    desk_.tellBackUpProblem();
}

void BootyManagerWindow::renderPanel() {
    const std::optional<BootyPanel>& shown = desk_.panel();
    // Set before the early return, so "Pay" follows the desk even when no question is open.
    pay_->setEnabled(desk_.canPay());
    if (!shown) {
        panel_->hide();
        body_->setEnabled(true);
        return;
    }
    // Taken before the panel is shown: ticks are cleared only when it comes up, and a redraw of an
    // open panel keeps what the user has ticked.
    const bool wasShown = panel_->isVisible();
    panelMessage_->setText(shown->message);
    for (QCheckBox* box : payItems_) {
        box->setVisible(shown->payItems);
        if (!wasShown) {
            box->setChecked(false);
        }
    }
    for (int i = 0; i < 3; ++i) {
        panelButtons_[i]->setText(shown->button(i));
        // A question with fewer than three answers leaves the other texts empty, and those buttons
        // are hidden.
        panelButtons_[i]->setVisible(!shown->button(i).isEmpty());
    }
    // The rest of the window stays locked until the desk has no question left; "Close" is part of
    // the body and is locked too.
    body_->setEnabled(false);
    panel_->show();
    panel_->raise();
}

void BootyManagerWindow::answer(BootyDesk::PanelButton button) {
    desk_.answer(button, {payItems_[0]->isChecked(), payItems_[1]->isChecked(),
                          payItems_[2]->isChecked(), payItems_[3]->isChecked()});
    // If the desk answers with another question at once, renderPanel() finds the panel still
    // visible and keeps the ticks, so they are cleared here.
    for (QCheckBox* box : payItems_) {
        box->setChecked(false);
    }
}

// Takes over the typed values as "Pay" does, but hands the desk's refusal to the caller.
Result<void, Refusal> BootyManagerWindow::openPayment() {
    for (auto [box, value] : valueBoxes()) {
        box->setText(desk_.setValue(value, box->text()));
    }
    return desk_.openPayment();
}

void BootyManagerWindow::openPaymentWindow() {
    payment_ = new PaymentWindow(*run_, [this] { desk_.paymentWindowClosed(); });
    // Placed relative to the manager, so it opens over the grid wherever the manager stands.
    payment_->move(pos() + QPoint(22, 200));
    payment_->show();
}

void BootyManagerWindow::showMenu(const QPoint& at) {
    const QModelIndex cell = grid_->indexAt(at);
    if (cell.isValid()) {
        // The clicked cell becomes the current one, so the selection shows which pirate the menu
        // is about.
        grid_->setCurrentIndex(cell);
    }
    // Grid row 0 is table row 1. A click beside the cells gives -1 for both, and pillageMenu()
    // still decides what to offer.
    const int row = cell.isValid() ? cell.row() + 1 : -1;
    const int column = cell.isValid() ? PillageGridModel::menuColumn(cell.column()) : -1;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("gridMenu"));
    const QList<PillageMenuItem> items = pillageMenu(ctx_.pillage, row, column);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Splits the menu into the first four entries, the next three and the rest; the positions
        // depend on the order pillageMenu() gives.
        if (i == 4 || i == 7) {
            menu.addSeparator();
        }
        QAction* action = menu.addAction(items[i].caption);
        action->setEnabled(items[i].enabled);
        const PillageMenuEntry entry = items[i].entry;
        // Row and column are copied as they were at the click, so the entry does not depend on the
        // selection when it runs.
        connect(action, &QAction::triggered, this, [this, entry, row, column] {
            desk_.runMenu(entry, row, column);
            if (entry == PillageMenuEntry::Who && lowerGameWindow_) {
                lowerGameWindow_();
            }
        });
    }
    // The position counts from the viewport, below the header, so it is mapped from there. exec()
    // returns only when the menu has closed, which is why the menu can live on the stack.
    menu.exec(grid_->viewport()->mapToGlobal(at));
}

void BootyManagerWindow::closeEvent(QCloseEvent* event) {
    // Writes through the reference into the caller's rectangle, so a window made later with the
    // same one opens in this place.
    place_ = geometry();
    if (run_) {
        run_->bootyManagerClosed();
    }
    event->accept();
}

} // namespace th
