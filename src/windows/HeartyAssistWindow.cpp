/*
 * Shows the hearties in a grid, one row each with an online marker, the name, nine rating icons
 * and a note that can be edited in place. The user's actions go to the HeartyAssist, and its
 * `listChanged` signal makes fill() rebuild the whole grid. Rows are known by the text of their
 * name cell, never by row number, since a rebuild may reorder them. `filling_` keeps a rebuild
 * from being taken for typing. The notes are loaded in the constructor and written back when the
 * window closes.
 */
#include "windows/HeartyAssistWindow.h"

#include "core/Context.h"
#include "web/Puzzles.h"
#include "windows/NoticePanel.h"
#include "windows/PictureButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace th {

namespace {

// The nine ratings fill columns 2 to 10, so firstRatingColumn + 9 must stay equal to notesColumn.
// The sort boxes count differently: 1 for the name and 3 to 11 for the ratings.
constexpr int markerColumn = 0;
constexpr int nameColumn = 1;
constexpr int firstRatingColumn = 2;
constexpr int notesColumn = 11;
constexpr int ratingWidth = 20;
constexpr int nameWidth = 110;
constexpr int markerWidth = 16;
constexpr int rowHeight = 19;

// A rating as a small square, darker for the lower standings and gold for the top ones.
QIcon ratingIcon(int rating) {
    // Each icon is drawn at its first use and kept for later calls. Place 0 stays unused, as
    // ratings outside 1 to 9 get an empty icon.
    static std::array<QIcon, 10> icons;
    if (rating < 1 || rating > 9) {
        return {};
    }
    QIcon& icon = icons[std::size_t(rating)];
    if (icon.isNull()) {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // From rating 1 to 9 the hue falls from 192 to 48, while saturation rises from 105 to 225
        // and brightness from 134 to 246, all within the limits of fromHsv().
        const QColor colour =
            QColor::fromHsv(210 - rating * 18, 90 + rating * 15, 120 + rating * 14);
        painter.setBrush(colour);
        painter.setPen(colour.darker(160));
        painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QFont font;
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        // The squares are light from 7 upwards, so the digit changes to black to stay readable.
        painter.setPen(rating >= 7 ? Qt::black : Qt::white);
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::number(rating));
        icon = QIcon(picture);
    }
    return icon;
}

} // namespace

// `editPirate` is called with a name once the assist has allowed an edit; it may be empty, and
// then no editor opens. The notes must be loaded before the fill() at the end, which shows them.
HeartyAssistWindow::HeartyAssistWindow(Context& ctx, PirateTable& table, HeartyChoices& choices,
                                       const QString& notesPath,
                                       std::function<void(const QString& pirate)> editPirate,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      notes_(ctx.files), assist_(ctx, table, choices, notes_), editPirate_(std::move(editPirate)),
      images_(ctx.folder.path(QStringLiteral("Images"))) {
    setObjectName(QStringLiteral("TForm15"));
    setWindowTitle(QStringLiteral("Tallyhand - Hearty Assist"));
    notes_.load(notesPath);

    body_ = new QWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body_);
    auto* layout = new QVBoxLayout(body_);
    layout->setSpacing(4);

    // The online-only picture and the sort boxes, each above its column.
    auto* header = new QWidget(body_);
    header->setFixedHeight(36);
    // Made without a picture; fill() sets the one that matches the current choice.
    onlineOnly_ =
        new PictureButton(QPixmap(), QStringLiteral("List only the hearties online."), header);
    onlineOnly_->setObjectName(QStringLiteral("onlineOnly"));
    onlineOnly_->setGeometry(0, 2, 20, 20);
    // Flips the choice held by the assist, so the button keeps no state of its own that could
    // differ from it.
    connect(onlineOnly_, &PictureButton::clicked, this,
            [this] { assist_.setOnlineOnly(!assist_.choices().onlineOnly); });
    // Exclusive, so one sort column is ticked at a time. The id given to each box is the column
    // number that setSortColumn() receives.
    sortBoxes_ = new QButtonGroup(this);
    sortBoxes_->setExclusive(true);
    const auto sortBox = [&](int column, int x, const QString& hint) {
        auto* box = new QCheckBox(header);
        box->setObjectName(QStringLiteral("sort%1").arg(column));
        box->setToolTip(hint);
        box->move(x, 4);
        sortBoxes_->addButton(box, column);
    };
    const int gridLeft = 1 + 9; // the grid's frame and the body's margin
    sortBox(1, gridLeft + markerWidth + 4, QStringLiteral("Sort by name."));
    // Each rating column is named under its box by the first two letters of its table field.
    QFont tiny = font();
    tiny.setPixelSize(9);
    auto* nameTitle = new QLabel(QStringLiteral("Name"), header);
    nameTitle->setFont(tiny);
    nameTitle->move(gridLeft + markerWidth + 4, 22);
    for (int k = 0; k < 9; ++k) {
        const QString skill = QLatin1String(puzzles()[std::size_t(k)].skill);
        const int x = gridLeft + markerWidth + nameWidth + k * ratingWidth;
        // The box id is k + 3, one more than the grid column firstRatingColumn + k. `x` is the
        // left edge of that grid column: for k = 2 it is 10 + 16 + 110 + 2 · 20 = 176. Changing a
        // column width moves the header along with the grid, as both use the same constants.
        sortBox(k + 3, x + 3, QStringLiteral("Sort by %1.").arg(skill));
        auto* title = new QLabel(QLatin1String(puzzles()[std::size_t(k)].field).left(2), header);
        title->setFont(tiny);
        title->setAlignment(Qt::AlignCenter);
        title->setGeometry(x, 22, ratingWidth, 12);
    }
    auto* notesTitle = new QLabel(QStringLiteral("Notes"), header);
    notesTitle->move(gridLeft + markerWidth + nameWidth + 9 * ratingWidth + 8, 10);
    connect(sortBoxes_, &QButtonGroup::idClicked, this,
            [this](int column) { assist_.setSortColumn(column); });
    layout->addWidget(header);

    grid_ = new QTableWidget(0, notesColumn + 1, body_);
    grid_->setObjectName(QStringLiteral("hearties"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The triggers hold for the whole table; fill() takes the editable flag from all cells but the
    // notes.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->setShowGrid(false);
    grid_->setIconSize(QSize(16, 16));
    grid_->setColumnWidth(markerColumn, markerWidth);
    grid_->setColumnWidth(nameColumn, nameWidth);
    for (int k = 0; k < 9; ++k) {
        grid_->setColumnWidth(firstRatingColumn + k, ratingWidth);
    }
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QTableWidget::itemSelectionChanged, this, &HeartyAssistWindow::showSelected);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // item() returns null for a cell that was never set, so the name is checked before it is
        // read.
        if (column == markerColumn && grid_->item(row, nameColumn)) {
            assist_.flipOnline(grid_->item(row, nameColumn)->text());
        }
    });
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // `itemChanged` also reports items placed by code. Without the flag each rebuild would
        // send its notes back to the assist as new ones.
        if (!filling_ && item->column() == notesColumn) {
            if (const QTableWidgetItem* name = grid_->item(item->row(), nameColumn)) {
                assist_.setNote(name->text(), item->text());
            }
        }
    });
    connect(grid_, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The entries act on the selected name, so without one the menu stays away.
        if (!selectedName().isEmpty()) {
            menu_->popup(grid_->viewport()->mapToGlobal(at));
        }
    });
    layout->addWidget(grid_, 1);
    buildMenu();

    auto* tellRow = new QHBoxLayout;
    tellLabel_ = new QLabel(QStringLiteral("/Tell "), body_);
    tellLabel_->setObjectName(QStringLiteral("tellLabel"));
    tellLabel_->setMinimumWidth(120);
    tellText_ = new QLineEdit(body_);
    tellText_->setObjectName(QStringLiteral("tellText"));
    auto* tellButton = new QPushButton(QStringLiteral("Tell"), body_);
    tellButton->setObjectName(QStringLiteral("tell"));
    auto* close = new QPushButton(QStringLiteral("Close"), body_);
    close->setObjectName(QStringLiteral("close"));
    connect(tellButton, &QPushButton::clicked, this, &HeartyAssistWindow::tell);
    connect(tellText_, &QLineEdit::returnPressed, this, &HeartyAssistWindow::tell);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    tellRow->addWidget(tellLabel_);
    tellRow->addWidget(tellText_, 1);
    tellRow->addWidget(tellButton);
    tellRow->addSpacing(12);
    tellRow->addWidget(close);
    layout->addLayout(tellRow);

    notice_ = new NoticePanel(body_, this);
    notice_->setGeometry(124, 200, 300, 110);

    resize(548, 573);
    // button() gives null when the stored sort column has no box, and then none is ticked. Ticking
    // from code does not emit `idClicked`, so the sort order is not set again.
    if (QAbstractButton* box = sortBoxes_->button(assist_.choices().sortColumn)) {
        box->setChecked(true);
    }
    connect(&assist_, &HeartyAssist::listChanged, this, &HeartyAssistWindow::fill);
    fill();
}

// The entries ask for selectedName() when they are triggered, so one menu serves all rows. Load
// Stats and Edit can be refused, and the reason then appears in the notice panel.
void HeartyAssistWindow::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("heartyMenu"));
    connect(menu_->addAction(QStringLiteral("Remove (TH Only)")), &QAction::triggered, this,
            [this] { assist_.remove(selectedName()); });
    connect(menu_->addAction(QStringLiteral("Load Stats")), &QAction::triggered, this, [this] {
        if (const Result<void, Refusal> asked = assist_.loadStats(selectedName()); !asked) {
            notice_->showMessage(asked.reason().text);
        }
    });
    connect(menu_->addAction(QStringLiteral("/who")), &QAction::triggered, this,
            [this] { assist_.who(selectedName()); });
    connect(menu_->addAction(QStringLiteral("Edit")), &QAction::triggered, this, [this] {
        if (const Result<QString, Refusal> edited = assist_.edit(selectedName()); !edited) {
            notice_->showMessage(edited.reason().text);
        } else if (!edited->isEmpty() && editPirate_) {
            // Reached only when the edit was allowed, the returned name is not empty and there is
            // a callback to take it.
            editPirate_(*edited);
        }
    });
}

// Replaces all rows and finds the selected hearty again by name. One that is no longer listed
// leaves the grid without a selection. `filling_` has to be set before the first item changes and
// cleared after the last.
void HeartyAssistWindow::fill() {
    filling_ = true;
    // Read before clearContents(), which deletes the items that hold the name.
    const QString selected = selectedName();
    const QList<HeartyAssist::Row> rows = assist_.fill();
    grid_->clearContents();
    grid_->setRowCount(int(rows.size()));
    const QPixmap online(images_ + QStringLiteral("/MarkOnline.png"));
    const QPixmap offline(images_ + QStringLiteral("/MarkOffline.png"));
    for (int r = 0; r < rows.size(); ++r) {
        const HeartyAssist::Row& row = rows[r];
        // Gives flags without ItemIsEditable, so a double click or key press opens no editor in
        // these cells.
        const auto fixed = [](QTableWidgetItem* item) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        auto* marker = fixed(new QTableWidgetItem);
        // Any other mark leaves the cell without icon and hint, though a click on it still goes to
        // flipOnline().
        if (row.online == QLatin1String("+")) {
            marker->setIcon(online);
            marker->setToolTip(QStringLiteral("Online (click to mark offline)"));
        } else if (row.online == QLatin1String("-")) {
            marker->setIcon(offline);
            marker->setToolTip(QStringLiteral("Offline (click to mark online)"));
        }
        grid_->setItem(r, markerColumn, marker);
        grid_->setItem(r, nameColumn, fixed(new QTableWidgetItem(row.name)));
        for (int k = 0; k < 9; ++k) {
            const int rating = row.ratings[std::size_t(k)];
            auto* cell = fixed(new QTableWidgetItem);
            cell->setIcon(ratingIcon(rating));
            // A rating of 0 has a word in the tooltip but no icon, and a negative one has neither.
            // The rating is used as an index, so it must not go beyond the last of ratingWords().
            if (rating >= 0) {
                cell->setToolTip(QLatin1String(puzzles()[std::size_t(k)].skill) +
                                 QStringLiteral(": ") +
                                 QLatin1String(ratingWords()[std::size_t(rating)]));
            }
            grid_->setItem(r, firstRatingColumn + k, cell);
        }
        // Keeps the default flags, which include editing.
        grid_->setItem(r, notesColumn, new QTableWidgetItem(row.note));
        if (row.name == selected) {
            grid_->selectRow(r);
        }
    }
    onlineOnly_->setPicture(
        QPixmap(images_ + (assist_.choices().onlineOnly ? QStringLiteral("/OnlineOnlyOn.png")
                                                        : QStringLiteral("/OnlineOnlyOff.png"))));
    filling_ = false;
    // Called outright, so that the label fits the selection even if the rebuild ended without a
    // selection signal.
    showSelected();
}

// Whole rows are selected, so the name cell is among the selected items; it is picked by column
// because their order is not relied on. The result is empty when nothing is selected, and callers
// have to expect that.
QString HeartyAssistWindow::selectedName() const {
    const QList<QTableWidgetItem*> items = grid_->selectedItems();
    for (const QTableWidgetItem* item : items) {
        if (item->column() == nameColumn) {
            return item->text();
        }
    }
    return {};
}

void HeartyAssistWindow::showSelected() {
    tellLabel_->setText(QStringLiteral("/Tell ") + selectedName());
}

// Serves both the button and the Return key. The line is cleared only when the assist accepts the
// tell; otherwise the text stays for another try.
void HeartyAssistWindow::tell() {
    if (assist_.tell(selectedName(), tellText_->text())) {
        tellText_->clear();
    }
}

void HeartyAssistWindow::closeEvent(QCloseEvent* event) {
    // A note being edited is committed before the file is written.
    if (QWidget* focused = focusWidget()) {
        // Losing the focus makes the cell's editor hand its text to the item, and `itemChanged`
        // then passes it to setNote(). Saving first would leave this last note out of the file.
        focused->clearFocus();
    }
    notes_.save();
    QWidget::closeEvent(event);
}

} // namespace th
