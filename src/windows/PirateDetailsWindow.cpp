/*
 * Builds an always-on-top form for one pirate record and keeps it in step with PirateDetails,
 * which holds the data and takes the edits. The constructor builds four blocks of widgets, then
 * render() fills them; later drawings come from the table's recordsChanged, from pirateChanged and
 * from a double click on the name. Edits travel the other way, through setters called when a field
 * is left, a list entry is picked or a text changes. The flag rendering_ is shared by both
 * directions, so that drawing a record is not taken for an edit.
 */
#include "windows/PirateDetailsWindow.h"

#include "core/Context.h"
#include "database/PirateTable.h"
#include "web/Puzzles.h"
#include "windows/BoldLabel.h"
#include "windows/NoticePanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace th {

namespace {

// Six digits at most, so 999999 is the largest count that can be typed. The caller connects
// editingFinished, which Qt withholds while the validator finds the text unacceptable.
QLineEdit* countField(const char* name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    // Digits only, and an emptied field is accepted too: leaving it stores 0.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), field));
    field->setMaximumWidth(60);
    return field;
}

// NoInsert matters because Return in an editable box would otherwise add the typed text to the
// list, whose entries are to come from PirateDetails alone.
QComboBox* pickBox(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// The text has to be set last: clear() empties the edit line, and adding items to an empty box
// selects the first one. A caller may pass the box's own currentText(), as that is a copy taken
// before the clearing.
void fillKeepingText(QComboBox* box, const QStringList& items, const QString& text) {
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

} // namespace

PirateDetailsWindow::PirateDetailsWindow(Context& ctx, PirateTable& table, PirateDetails& details,
                                         const QPoint& mainTopLeft, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(ctx), details_(details) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(QStringLiteral("Pirate Details"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    move(mainTopLeft + QPoint(75, 130));

    body_ = new QWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body_);
    auto* layout = new QVBoxLayout(body_);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildRecord());
    layout->addWidget(buildOffences());
    layout->addWidget(buildRatings());
    layout->addWidget(buildLookUp());
    messagePanel_ = new NoticePanel(body_, this);
    messagePanel_->setGeometry(20, 180, 226, 110);

    // The monitor touches records all the time; only a change of the record shown is drawn.
    connect(&table, &PirateTable::recordsChanged, this, [this] {
        if (!details_.showsLatest()) {
            render();
        }
    });
    // Another pirate shown: a job taken, the crew tree, Edit, Find Pirate, the sign-in.
    connect(&details_, &PirateDetails::pirateChanged, this, [this] { render(); });
    resize(266, 523);
    // Comes after the four build functions and the notice panel, because render() uses the widgets
    // they create without testing for null.
    render(true);
}

QWidget* PirateDetailsWindow::buildRecord() {
    auto* box = new QWidget(body_);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    name_ = boldLabel("pirateName", box);
    name_->installEventFilter(this);
    name_->setToolTip(QStringLiteral("Double-click to show the record again."));
    ocean_ = boldLabel("pirateOcean", box);
    grid->addWidget(name_, 0, 0, 1, 2);
    grid->addWidget(ocean_, 0, 2, 1, 2, Qt::AlignRight);

    rank_ = new QComboBox(box);
    rank_->setObjectName(QStringLiteral("rank"));
    rank_->addItems(PirateDetails::ranks());
    // Qt emits activated for a user's pick only, not for setCurrentIndex(), so render() can set
    // the rank without storing it again. The rating boxes rely on the same rule.
    connect(rank_, &QComboBox::activated, this, [this](int index) { details_.setRank(index); });
    crew_ = pickBox("crew", box);
    flag_ = pickBox("flag", box);
    connect(crew_, &QComboBox::activated, this, [this](int index) {
        // The flag known for the picked crew is filled in first, because leaveCrew() hands both
        // texts to PirateDetails. When no flag is known, the flag field keeps its text.
        if (const auto flag = details_.flagOf(crew_->itemText(index))) {
            flag_->setEditText(*flag);
        }
        leaveCrew();
    });
    connect(flag_, &QComboBox::activated, this, [this] { leaveFlag(); });
    // The box, not its inner line, takes and loses the focus.
    crew_->installEventFilter(this);
    flag_->installEventFilter(this);
    // Return stores the text while the focus stays in the box, so leaveCrew() runs once more when
    // the focus goes. It has to bear being called twice with the same text.
    connect(crew_->lineEdit(), &QLineEdit::returnPressed, this, [this] { leaveCrew(); });
    connect(flag_->lineEdit(), &QLineEdit::returnPressed, this, [this] { leaveFlag(); });
    grid->addWidget(new QLabel(QStringLiteral("Rank"), box), 1, 0);
    grid->addWidget(rank_, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Crew"), box), 2, 0);
    grid->addWidget(crew_, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Flag"), box), 3, 0);
    grid->addWidget(flag_, 3, 1, 1, 3);

    jobTotal_ = countField("jobTotal", box);
    // The field takes back the text that the setter returns, so it shows the result rather than
    // what was typed. setText() does not emit editingFinished, so this cannot loop. The planking,
    // desertion and unknown counts work the same way.
    connect(jobTotal_, &QLineEdit::editingFinished, this,
            [this] { jobTotal_->setText(details_.setJobTotal(jobTotal_->text())); });
    firstJob_ = new QLabel(box);
    firstJob_->setObjectName(QStringLiteral("firstJob"));
    lastJob_ = new QLabel(box);
    lastJob_->setObjectName(QStringLiteral("lastJob"));
    grid->addWidget(new QLabel(QStringLiteral("Job Total :"), box), 4, 0);
    grid->addWidget(jobTotal_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("First :"), box), 5, 0);
    grid->addWidget(firstJob_, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("Last :"), box), 5, 2);
    grid->addWidget(lastJob_, 5, 3);
    grid->setColumnStretch(3, 1);
    return box;
}

QWidget* PirateDetailsWindow::buildOffences() {
    auto* group = new QGroupBox(QStringLiteral("BlackListings"), body_);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    lastOffence_ = new QLineEdit(group);
    lastOffence_->setObjectName(QStringLiteral("lastOffence"));
    lastOffence_->setMaximumWidth(70);
    connect(lastOffence_, &QLineEdit::editingFinished, this,
            [this] { details_.setLastOffence(lastOffence_->text()); });
    planks_ = countField("planks", group);
    desertions_ = countField("desertions", group);
    // Has no validator, unlike the two counts above: whatever is typed reaches setUnknown().
    unknown_ = new QLineEdit(group);
    unknown_->setObjectName(QStringLiteral("unknownOffences"));
    unknown_->setAlignment(Qt::AlignRight);
    unknown_->setMaximumWidth(60);
    // A label, not a field: render() fills it from the record's blackLists, and no sum is made in
    // this window.
    total_ = new QLabel(group);
    total_->setObjectName(QStringLiteral("blackLists"));
    connect(planks_, &QLineEdit::editingFinished, this,
            [this] { planks_->setText(details_.setPlanks(planks_->text())); });
    connect(desertions_, &QLineEdit::editingFinished, this,
            [this] { desertions_->setText(details_.setDesertions(desertions_->text())); });
    connect(unknown_, &QLineEdit::editingFinished, this,
            [this] { unknown_->setText(details_.setUnknown(unknown_->text())); });
    grid->addWidget(new QLabel(QStringLiteral("Last :"), group), 0, 0);
    grid->addWidget(lastOffence_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Plankings :"), group), 0, 2);
    grid->addWidget(planks_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Desertions :"), group), 1, 2);
    grid->addWidget(desertions_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Unknown :"), group), 2, 2);
    grid->addWidget(unknown_, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Total :"), group), 1, 0);
    grid->addWidget(total_, 1, 1);
    return group;
}

QWidget* PirateDetailsWindow::buildRatings() {
    auto* box = new QWidget(body_);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const QStringList& labels = PirateDetails::ratingLabels();
    for (int k = 0; k < int(ratings_.size()); ++k) {
        auto* picker = new QComboBox(box);
        picker->setObjectName(QStringLiteral("rating%1").arg(k + 1));
        // The position of a word is the rating's value: render() uses the stored value as the
        // index, and a pick sends the index to setRating().
        for (const char* word : ratingWords()) {
            picker->addItem(QLatin1String(word));
        }
        connect(picker, &QComboBox::activated, this,
                [this, k](int index) { details_.setRating(k, index); });
        // Five rows to a column pair, label then picker: k = 7 gives row 2 with the label in
        // column 2 and the picker in column 3. The left pair holds 0 to 4, the right one 5 to 8.
        const int row = k % 5;
        const int column = (k / 5) * 2;
        grid->addWidget(new QLabel(labels[k], box), row, column);
        grid->addWidget(picker, row, column + 1);
        ratings_[std::size_t(k)] = picker;
    }
    ships_ = new QPlainTextEdit(box);
    ships_->setObjectName(QStringLiteral("ships"));
    notes_ = new QPlainTextEdit(box);
    notes_->setObjectName(QStringLiteral("notes"));
    // Stored as typed, so a record the monitor makes current meanwhile never takes them.
    for (QPlainTextEdit* text : {ships_, notes_}) {
        // Tab moves on to the next field instead of being typed into the text.
        text->setTabChangesFocus(true);
        connect(text, &QPlainTextEdit::textChanged, this, [this] {
            // setPlainText() in render() emits textChanged too. Without this test, drawing the
            // ships of a newly shown pirate would run commitTexts() while the notes box still
            // holds the previous pirate's notes, and store those in the new record.
            if (!rendering_) {
                commitTexts();
            }
        });
    }
    ships_->setFixedHeight(40);
    notes_->setMinimumHeight(60);
    grid->addWidget(new QLabel(QStringLiteral("Ships"), box), 5, 0, 1, 4);
    grid->addWidget(ships_, 6, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Notes"), box), 7, 0, 1, 4);
    grid->addWidget(notes_, 8, 0, 1, 4);
    return box;
}

QWidget* PirateDetailsWindow::buildLookUp() {
    auto* box = new QWidget(body_);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    lookUpName_ = new QLineEdit(QStringLiteral("Pirate Name"), box);
    lookUpName_->setObjectName(QStringLiteral("lookUpName"));
    lookUpName_->setMaxLength(18);
    lookUpOcean_ = new QComboBox(box);
    lookUpOcean_->setObjectName(QStringLiteral("lookUpOcean"));
    lookUpOcean_->addItems(ctx_.reference.oceans);
    // The box is not editable, so this can only select a listed ocean; a name that is not in the
    // list leaves the selection as it was.
    lookUpOcean_->setCurrentText(ctx_.identity.ocean);
    auto* findButton = new QPushButton(QStringLiteral("Find Pirate"), box);
    findButton->setObjectName(QStringLiteral("findPirate"));
    auto* newButton = new QPushButton(QStringLiteral("New Pirate"), box);
    newButton->setObjectName(QStringLiteral("newPirate"));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), box);
    closeButton->setObjectName(QStringLiteral("close"));
    connect(findButton, &QPushButton::clicked, this, &PirateDetailsWindow::find);
    connect(newButton, &QPushButton::clicked, this, &PirateDetailsWindow::create);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    grid->addWidget(lookUpName_, 0, 0, 1, 2);
    grid->addWidget(lookUpOcean_, 0, 2);
    grid->addWidget(findButton, 1, 0);
    grid->addWidget(newButton, 1, 1);
    grid->addWidget(closeButton, 1, 2);
    return box;
}

void PirateDetailsWindow::render(bool justOpened) {
    // A signal that arrives while the fields are being filled must not start a second drawing
    // inside the first.
    if (rendering_) {
        return;
    }
    rendering_ = true;
    const auto shown = details_.show(justOpened);
    // Held as a copy for the whole drawing, so r stays valid whatever happens to the table
    // meanwhile. Without a record, r refers to the empty one and the fields below need no null
    // checks.
    const std::optional<PirateRecord> record = details_.record();
    const PirateRecord empty;
    const PirateRecord& r = record ? *record : empty;
    // A field being typed in keeps what is typed while the same pirate is drawn again; leaving it
    // stores it.
    const bool samePirate = record && r.oceanName == shownKey_;
    shownKey_ = r.oceanName;
    const auto typing = [samePirate](QWidget* field) { return samePirate && field->hasFocus(); };
    const auto setField = [&typing](QLineEdit* field, const QString& text) {
        if (!typing(field)) {
            field->setText(text);
        }
    };
    name_->setText(r.name);
    ocean_->setText(r.ocean);
    // An index of -1 leaves the box without a selection when there is nothing to show.
    rank_->setCurrentIndex(shown ? shown->rank : -1);
    // The list is left alone as well while the user types, since refilling it would clear the edit
    // line.
    if (!typing(crew_)) {
        fillKeepingText(crew_, details_.crewItems(), shown ? shown->crew : QString());
    }
    if (!typing(flag_)) {
        fillKeepingText(flag_, details_.flagItems(), shown ? shown->flag : QString());
    }
    // Without a record the field is blank, rather than showing a number taken from the empty
    // record.
    setField(jobTotal_, record ? QString::number(r.jobTotal) : QString());
    firstJob_->setText(r.firstJob);
    lastJob_->setText(r.lastJob);
    setField(lastOffence_, record ? r.lastOffence : QString());
    setField(planks_, record ? QString::number(r.planks) : QString());
    setField(desertions_, record ? QString::number(r.desertions) : QString());
    setField(unknown_, shown ? QString::number(shown->unknownOffences) : QString());
    total_->setText(record ? QString::number(r.blackLists) : QString());
    for (std::size_t k = 0; k < ratings_.size(); ++k) {
        // The rating member of puzzle k is a pointer to a record field, so picker k, its label,
        // setRating(k) and puzzles()[k] must all keep one order. Without a record the first word
        // is selected.
        ratings_[k]->setCurrentIndex(record ? r.*(puzzles()[k].rating) : 0);
    }
    // Setting equal text again would still move the cursor to the start and drop the undo history,
    // which would disturb someone typing here whenever the record is redrawn.
    if (ships_->toPlainText() != r.ships) {
        ships_->setPlainText(r.ships);
    }
    if (notes_->toPlainText() != r.notes) {
        notes_->setPlainText(r.notes);
    }
    // A drawing that happens while a notice is up must not enable the controls behind it.
    body_->setEnabled(!messagePanel_->isVisible());
    // The flag is cleared only here, so a return added further up would block every later drawing
    // and the storing of ships and notes.
    rendering_ = false;
}

// Stores both texts whichever one changed, so both boxes must already belong to the pirate shown.
void PirateDetailsWindow::commitTexts() {
    details_.setShips(ships_->toPlainText());
    details_.setNotes(notes_->toPlainText());
}

// The box shows the crew name that PirateDetails returns, which may differ from the typed one. The
// list is fetched after that call, so that a change it makes to the known crews is offered at
// once.
void PirateDetailsWindow::leaveCrew() {
    crew_->setEditText(details_.leaveCrew(crew_->currentText(), flag_->currentText()));
    fillKeepingText(crew_, details_.crewItems(), crew_->currentText());
}

// The counterpart of leaveCrew(), with the arguments the other way round: the text of the field
// being left goes first.
void PirateDetailsWindow::leaveFlag() {
    flag_->setEditText(details_.leaveFlag(flag_->currentText(), crew_->currentText()));
    fillKeepingText(flag_, details_.flagItems(), flag_->currentText());
}

// Goes through the look-up fields, so they show what was searched for and a refusal raises the
// same notice as the Find Pirate button.
void PirateDetailsWindow::findPirate(const QString& name, const QString& ocean) {
    lookUpName_->setText(name);
    lookUpOcean_->setCurrentText(ocean);
    find();
}

// PirateDetails takes the ocean first, the reverse of the order here. Both are strings, so the
// compiler would not notice a swap.
void PirateDetailsWindow::showPirate(const QString& name, const QString& ocean) {
    // Drawn when the pirate is taken (pirateChanged).
    details_.showPirate(ocean, name);
}

// The name passes through a local variable that is written back whether or not the search
// succeeds, so the field shows any change the call makes to it. Success draws nothing here; that
// is left to pirateChanged.
void PirateDetailsWindow::find() {
    QString name = lookUpName_->text();
    const Result<void, Refusal> found = details_.findPirate(name, lookUpOcean_->currentText());
    lookUpName_->setText(name);
    if (!found) {
        messagePanel_->showMessage(found.reason().text);
    }
}

// Follows the same path as find(): the name is written back first, a refusal becomes a notice, and
// drawing is left to pirateChanged.
void PirateDetailsWindow::create() {
    QString name = lookUpName_->text();
    const Result<void, Refusal> made = details_.newPirate(name, lookUpOcean_->currentText());
    lookUpName_->setText(name);
    if (!made) {
        messagePanel_->showMessage(made.reason().text);
    }
}

// Watches the name label, which has no double-click signal, and the crew and flag boxes. Qt also
// sends FocusOut when the whole window loses activation, so switching to another program stores a
// half-typed crew or flag. The events are passed on, so the widgets still handle them.
bool PirateDetailsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick && watched == name_) {
        render();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == crew_) {
            leaveCrew();
        } else if (watched == flag_) {
            leaveFlag();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PirateDetailsWindow::closeEvent(QCloseEvent* event) {
    // The field being edited is left first, so its edit is kept.
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
    QWidget::closeEvent(event);
}

} // namespace th
