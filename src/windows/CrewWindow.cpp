/*
 * A stay-on-top window that leaves the decisions to the CrewDialogue: clicks and edits are passed
 * to it, and its signals bring back what to draw. `changed` redraws the captions and the overlay
 * panel, `rostersChanged` rebuilds the tree from the context's rosters, and `memberChanged`, like
 * a change in the pirate table, refills the member's fields. The constructor makes the widgets and
 * connects these signals before it opens the dialogue, so that whatever opening reports finds the
 * slots in place. Context, table and dialogue are held by reference and must outlive the window.
 */
#include "windows/CrewWindow.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "web/CrewDialogue.h"
#include "web/Puzzles.h"
#include "windows/BoldLabel.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace th {

namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

CrewWindow::CrewWindow(const Context& ctx, PirateTable& table, CrewDialogue& dialogue,
                       const QPoint& mainTopLeft, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(ctx), table_(table),
      dialogue_(dialogue) {
    setObjectName(QStringLiteral("TForm11"));
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    move(mainTopLeft + QPoint(50, 100));

    // Everything but the dialogue panel sits in this child. Disabling it blocks the tree, the
    // fields and the buttons at once, while the panel, its sibling, still takes clicks.
    body_ = new QWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body_);
    auto* layout = new QGridLayout(body_);

    title_ = boldLabel("crewTitle", body_);
    layout->addWidget(title_, 0, 0, 1, 2);
    tree_ = new QTreeWidget(body_);
    tree_->setObjectName(QStringLiteral("crewTree"));
    tree_->setHeaderHidden(true);
    layout->addWidget(tree_, 1, 0, 2, 1);

    auto* member = new QWidget(body_);
    auto* memberLayout = new QGridLayout(member);
    memberName_ = boldLabel("memberName", member);
    memberRank_ = boldLabel("memberRank", member);
    memberLayout->addWidget(memberName_, 0, 0, 1, 2);
    memberLayout->addWidget(memberRank_, 1, 0, 1, 2);
    const QStringList labels = CrewDialogue::pickerLabels();
    // Picker k takes grid row 2 + k and the captions below start at row 8, which leaves room for
    // six, the size of pickers_. A larger pickerCount needs changes in both places.
    for (int k = 0; k < CrewDialogue::pickerCount; ++k) {
        memberLayout->addWidget(new QLabel(labels[k], member), 2 + k, 0);
        auto* picker = new QComboBox(member);
        picker->setObjectName(QStringLiteral("rating%1").arg(k + 1));
        // The words go in unsorted, so an item's index is the word's place in ratingWords() and is
        // passed to setRating() as it stands.
        for (const char* word : ratingWords()) {
            picker->addItem(QLatin1String(word));
        }
        // `activated` reports only choices made by the user, so the setCurrentIndex() calls in
        // showMember() store nothing.
        connect(picker, &QComboBox::activated, this,
                [this, k](int index) { dialogue_.setRating(k, index); });
        memberLayout->addWidget(picker, 2 + k, 1);
        pickers_[std::size_t(k)] = picker;
    }
    memberLayout->addWidget(new QLabel(QStringLiteral("Ships"), member), 8, 0, 1, 2);
    ships_ = new QPlainTextEdit(member);
    ships_->setObjectName(QStringLiteral("ships"));
    memberLayout->addWidget(ships_, 9, 0, 1, 2);
    memberLayout->addWidget(new QLabel(QStringLiteral("Notes"), member), 10, 0, 1, 2);
    notes_ = new QPlainTextEdit(member);
    notes_->setObjectName(QStringLiteral("notes"));
    memberLayout->addWidget(notes_, 11, 0, 1, 2);
    layout->addWidget(member, 1, 1);
    // `textChanged` also fires for text set from code, unlike the pickers' signal; showMember()
    // therefore blocks it while it fills the two boxes.
    connect(ships_, &QPlainTextEdit::textChanged, this,
            [this] { dialogue_.setShips(ships_->toPlainText()); });
    connect(notes_, &QPlainTextEdit::textChanged, this,
            [this] { dialogue_.setNotes(notes_->toPlainText()); });

    auto* buttons = new QHBoxLayout;
    update_ = button(QStringLiteral("Update"), "update", body_);
    auto* leave = button(QStringLiteral("Leave Crew"), "leaveCrew", body_);
    auto* close = button(QStringLiteral("Close"), "close", body_);
    buttons->addWidget(update_);
    buttons->addWidget(leave);
    buttons->addWidget(close);
    layout->addLayout(buttons, 2, 1);
    connect(update_, &QPushButton::clicked, &dialogue_, &CrewDialogue::update);
    connect(leave, &QPushButton::clicked, &dialogue_, &CrewDialogue::leaveCrew);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The dialogue panel lies over the window, which is disabled while it shows.
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("dialogue"));
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Raised);
    panel_->setAutoFillBackground(true);
    auto* panelLayout = new QVBoxLayout(panel_);
    message_ = new QLabel(panel_);
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText); // crew names from web pages
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(message_);
    linkRow_ = new QWidget(panel_);
    auto* linkLayout = new QHBoxLayout(linkRow_);
    crewId_ = new QLineEdit(linkRow_);
    crewId_->setObjectName(QStringLiteral("crewId"));
    auto* link = button(QStringLiteral("Link"), "link", linkRow_);
    auto* detect = button(QStringLiteral("Auto Detect"), "autoDetect", linkRow_);
    auto* linkClose = button(QStringLiteral("Close"), "linkClose", linkRow_);
    linkLayout->addWidget(crewId_);
    linkLayout->addWidget(link);
    linkLayout->addWidget(detect);
    linkLayout->addWidget(linkClose);
    panelLayout->addWidget(linkRow_);
    auto* answers = new QHBoxLayout;
    // The captions come with each view, and showView() hides a button whose caption is empty.
    left_ = button(QString(), "leftButton", panel_);
    right_ = button(QString(), "rightButton", panel_);
    answers->addWidget(left_);
    answers->addStretch();
    answers->addWidget(right_);
    panelLayout->addLayout(answers);
    connect(link, &QPushButton::clicked, this, [this] { dialogue_.link(crewId_->text()); });
    connect(detect, &QPushButton::clicked, &dialogue_, &CrewDialogue::autoDetect);
    connect(linkClose, &QPushButton::clicked, this, &QWidget::close);
    connect(left_, &QPushButton::clicked, &dialogue_, &CrewDialogue::pressLeft);
    connect(right_, &QPushButton::clicked, &dialogue_, &CrewDialogue::pressRight);

    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Rank headings are top-level items without a parent; only the names below them can be
        // chosen as members.
        if (item->parent()) {
            dialogue_.selectMember(item->text(0));
        }
    });
    connect(&dialogue_, &CrewDialogue::changed, this, &CrewWindow::showView);
    connect(&dialogue_, &CrewDialogue::rostersChanged, this, &CrewWindow::buildTree);
    connect(&dialogue_, &CrewDialogue::closeRequested, this, &QWidget::close);
    connect(&dialogue_, &CrewDialogue::memberChanged, this, &CrewWindow::showMember);
    // A change in the table refreshes the shown member whichever part of the program made it.
    connect(&table_, &PirateTable::recordsChanged, this, &CrewWindow::showMember);

    // Sized before open(), because showView() places the panel from the window's current
    // rectangle: 560 by 420 gives a panel of 440 by 220 at (60, 100).
    resize(560, 420);
    dialogue_.open();
    showMember();
    tree_->setFocus();
}

// Pairs rank k of the reference list with roster k of the own crew and stops at the shorter list,
// so five ranks with three rosters give three headings. Clearing the tree deletes its items, and
// with them the selection.
void CrewWindow::buildTree() {
    tree_->clear();
    const QStringList& ranks = ctx_.reference.crewRanks;
    for (qsizetype k = 0; k < ranks.size() && k < qsizetype(ctx_.ownCrew.rankRosters.size()); ++k) {
        auto* rank = new QTreeWidgetItem(tree_, {ranks[k]});
        for (const QString& name : ctx_.ownCrew.rankRosters[std::size_t(k)]) {
            new QTreeWidgetItem(rank, {name});
        }
    }
    tree_->expandAll();
}

// Copies the whole view each time instead of looking for differences, so nothing of the previous
// view stays behind.
void CrewWindow::showView() {
    const CrewDialogue::View& view = dialogue_.view();
    setWindowTitle(view.caption);
    title_->setText(view.title);
    update_->setText(view.updateCaption);
    update_->setEnabled(view.updateEnabled);
    body_->setEnabled(view.windowEnabled);
    panel_->setVisible(view.dialogueShown);
    message_->setText(view.message);
    left_->setText(view.leftCaption);
    left_->setVisible(!view.leftCaption.isEmpty());
    right_->setText(view.rightCaption);
    right_->setVisible(!view.rightCaption.isEmpty());
    linkRow_->setVisible(view.linkRowShown);
    // The panel belongs to no layout and is placed by hand here; raise() keeps it above body_.
    panel_->setGeometry(rect().adjusted(60, 100, -60, -100));
    panel_->raise();
}

// Runs for a newly chosen member as well as for table changes while the user is typing. Without a
// record the labels and boxes go empty and each picker falls back to its first word.
void CrewWindow::showMember() {
    const std::optional<PirateRecord> record = dialogue_.member();
    memberName_->setText(record ? record->name : QString());
    memberRank_->setText(record ? record->rank : QString());
    for (int k = 0; k < CrewDialogue::pickerCount; ++k) {
        pickers_[std::size_t(k)]->setCurrentIndex(record ? CrewDialogue::pickerRating(*record, k)
                                                         : 0);
    }
    // Only when it differs, so typing is not disturbed by its own store.
    for (auto [edit, text] : {std::pair{ships_, record ? record->ships : QString()},
                              std::pair{notes_, record ? record->notes : QString()}}) {
        // setPlainText() resets the cursor and the undo history, which would be felt after each
        // key if equal text were set again.
        if (edit->toPlainText() != text) {
            // Keeps the filled-in text from returning to the dialogue as if it had been typed; the
            // block ends with this scope.
            const QSignalBlocker quiet(edit);
            edit->setPlainText(text);
        }
    }
}

} // namespace th
