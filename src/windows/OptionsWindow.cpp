/*
 * Builds the four option pages once in the constructor, then keeps them in step with the option
 * store in ctx_.options. User input goes one way: a control's signal, or eventFilter() where no
 * suitable signal exists, calls the editor. Display goes the other way: the option notice reaches
 * showChange(), which sets the controls from the store. The two do not chase each other, because
 * the handlers listen to signals that only the user's action sends, not to those that setting a
 * control from code sends. Controls must all exist before fill() runs, since the show methods use
 * them without checking, apart from the rating lists.
 */
#include "windows/OptionsWindow.h"

#include "battle/DamageCounter.h"
#include "core/Context.h"
#include "core/OptionEntries.h"
#include "core/TextFile.h"
#include "settings/OptionsFile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace th {

namespace {

// Icon rows from this one on also get a rating list; the rows before it have only a place number
// and arrows.
constexpr int firstRatingRow = iconrow::battleNavigation;

// Text over the two dark pictures.
void lightText(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

} // namespace

// The editor is built from ports_, not from the moved-from parameter, so ports_ must stay declared
// before editor_ in the class: members are initialised in declaration order.
OptionsWindow::OptionsWindow(Context& ctx, OptionsWindowPorts ports, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx), ports_(std::move(ports)), editor_(ctx, ports_.jobs, ports_.damage) {
    setObjectName(QStringLiteral("OptionsWindow"));
    setWindowTitle(QStringLiteral("TH Options"));
    // Qt deletes the window once a close is accepted, so whoever holds a pointer to it must not
    // keep using it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(358, 383);
    // Arial, or a font of the same widths where Arial is not installed.
    QFont arial;
    // The first installed family wins. If none of the four is found, the font keeps the
    // application's default family and only its size is set below.
    for (const char* family : {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"}) {
        if (QFontDatabase::hasFamily(QLatin1String(family))) {
            arial.setFamily(QLatin1String(family));
            break;
        }
    }
    arial.setPixelSize(11);
    setFont(arial);
    // An enabled text box is white, a disabled one silver.
    QPalette boxes = palette();
    boxes.setColor(QPalette::Active, QPalette::Base, Qt::white);
    // Inactive is the group used while another window has the focus; without this line the boxes
    // could change colour then.
    boxes.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    boxes.setColor(QPalette::Disabled, QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
    setPalette(boxes);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setGeometry(0, 0, 358, 355);
    // The pages are built in the order of their tabs, as page() appends each one.
    buildGeneral();
    buildSounds();
    buildPillage();
    buildDamage();

    const auto button = [this](const char* name, const QString& caption, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 359, 70, 21);
        return b;
    };
    connect(button("HelpButton", QStringLiteral("Help"), 108), &QPushButton::clicked, this, [this] {
        if (ports_.openHelp) {
            ports_.openHelp();
        }
    });
    QPushButton* defaults = button("DefaultsButton", QStringLiteral("Defaults"), 194);
    defaults->setToolTip(QStringLiteral("Restore the default options."));
    // The texts go along as they stand in the boxes, because what was typed last need not have
    // reached the store yet.
    connect(defaults, &QPushButton::clicked, this,
            [this] { editor_.restoreDefaults(typedTexts()); });
    close_ = button("CloseButton", QStringLiteral("Close"), 282);
    connect(close_, &QPushButton::clicked, this, &OptionsWindow::closeAndSave);

    // Both connections come before fill(), so a change told while the window is being filled is
    // drawn too; by then the controls it touches exist.
    connect(&ports_.damage, &DamageCounter::changed, this, &OptionsWindow::refreshPreview);
    connect(&ctx_.optionNotice, &OptionNotice::changed, this, &OptionsWindow::showChange);
    fill();
}

// Makes an empty page, adds it as the next tab and returns it for the build methods to fill. The
// object names come from the tab's caption without its blanks: "Dmg Counter" gives
// "DmgCounterPage" and "DmgCounterTitle". Changing a caption therefore changes names that are
// looked up elsewhere, such as "PillageTitle" in buildPillage().
QWidget* OptionsWindow::page(const QString& tab, const QString& title) {
    auto* page = new QWidget;
    page->setObjectName(QString(tab).remove(QLatin1Char(' ')) + QStringLiteral("Page"));
    // The bevel is the page's first child, so everything added later is stacked above it and gets
    // the mouse first.
    auto* bevel = new QFrame(page);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(0, 0, 349, 325);
    QLabel* heading = text(page, title, QRect(8, 4, 200, 16));
    heading->setObjectName(QString(tab).remove(QLatin1Char(' ')) + QStringLiteral("Title"));
    QFont underlined = heading->font();
    underlined.setUnderline(true);
    underlined.setBold(true);
    heading->setFont(underlined);
    heading->adjustSize();
    tabs_->addTab(page, tab);
    return page;
}

QLabel* OptionsWindow::text(QWidget* page, const QString& caption, const QRect& place) {
    auto* label = new QLabel(caption, page);
    label->setGeometry(place);
    return label;
}

// Makes a check box from its table entry and registers it in boxes_, which is what lets
// showSwitches() set its mark. The click is left to the caller to connect, since the damage page
// handles it differently from the other pages. The hint must not be null; an empty one gives no
// tool tip.
QCheckBox* OptionsWindow::box(QWidget* page, const OptionBox& option) {
    auto* b = new QCheckBox(QLatin1String(option.caption), page);
    b->setObjectName(QLatin1String(option.name));
    b->move(option.x, option.y);
    b->adjustSize();
    // The width follows the caption at the window's font, while the height is fixed so that the
    // rows keep their spacing.
    b->resize(b->width(), 17);
    if (*option.hint) {
        b->setToolTip(QLatin1String(option.hint));
    }
    boxes_.insert(b, option);
    return b;
}

// Makes a text box for a number whose rule lives in the editor. When editing ends, by Return or by
// leaving the box, the typed text goes to the editor method given as keep, and the box then shows
// what that method returns. The user so sees the value as kept, even where it differs from what
// was typed.
QLineEdit* OptionsWindow::numberBox(QWidget* page, const char* name, const QRect& place,
                                    QString (OptionsEditor::*keep)(const QString&)) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(place);
    edit->setAlignment(Qt::AlignRight);
    edit->setTextMargins(0, 0, 0, 0);
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, keep] { edit->setText((editor_.*keep)(edit->text())); });
    return edit;
}

void OptionsWindow::buildGeneral() {
    QWidget* general = page(QStringLiteral("General"), QStringLiteral("General Program Options"));
    for (const OptionBox& option : generalBoxes()) {
        // The signal is clicked, not toggled: showSwitches() calls setChecked(), which sends
        // toggled, and that would feed each redraw back into the editor. The lambda holds its own
        // copy of option, so it does not depend on the table's lifetime.
        connect(box(general, option), &QCheckBox::clicked, this,
                [this, option](bool on) { editor_.setSwitch(option.section, option.entry, on); });
    }
    days_ = numberBox(general, "BlackListDays", QRect(174, 163, 25, 17),
                      &OptionsEditor::setBlackListDays);
    text(general, QStringLiteral("days after last offence."), QRect(203, 164, 140, 16));
    offences_ = numberBox(general, "BlackListOffences", QRect(220, 183, 25, 17),
                          &OptionsEditor::setBlackListOffences);
    text(general, QStringLiteral("offences."), QRect(249, 184, 90, 16));
    // Tab takes the two columns of switches in turn, then each black list line with its number.
    QWidget* previous = nullptr;
    // These are object names, those of the boxes coming from the option table, so renaming an
    // entry there means changing it here too. Each name is linked to the one before it, so the
    // thirteen names make twelve links.
    for (const char* name :
         {"DockPillage", "DockChatLog", "DockDamage", "EasterEggs", "AutoChatClears",
          "AutoResponses", "OpenGame", "LoadPirate", "LoadCrew", "BlackListExpiry", "BlackListDays",
          "PermBlackList", "BlackListOffences"}) {
        QWidget* next = general->findChild<QWidget*>(QLatin1String(name));
        if (previous) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

void OptionsWindow::buildSounds() {
    QWidget* sounds = page(QStringLiteral("Sounds"), QStringLiteral("Sound Options"));
    // Created before the boxes and texts that lie inside it, so that it stays behind them.
    auto* frame = new QFrame(sounds);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(116, 128, 221, 189);
    for (const OptionBox& option : soundBoxes()) {
        QCheckBox* b = box(sounds, option);
        connect(b, &QCheckBox::clicked, this,
                [this, option](bool on) { editor_.setSwitch(option.section, option.entry, on); });
        // This box decides whether the keyword list can be edited, and its hint is reused for that
        // list below, so it has to be found before the list is made.
        if (option.entry == soundoption::keywordAlert) {
            keywordTick_ = b;
        }
    }
    QLabel* title = text(sounds, QStringLiteral("Keywords"), QRect(140, 134, 60, 16));
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    const auto wrapped = [&](const QString& caption, const QRect& place) {
        QLabel* l = text(sounds, caption, place);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont small = l->font();
        small.setPixelSize(10);
        l->setFont(small);
    };
    wrapped(QStringLiteral("    Enter words or phrases you wish to recieve audio alerts for in PP "
                           "chat. "),
            QRect(124, 158, 77, 71));
    wrapped(QStringLiteral("    Please enter one keyword or phrase per line."),
            QRect(124, 232, 77, 53));
    keywords_ = new QPlainTextEdit(sounds);
    keywords_->setObjectName(QStringLiteral("Keywords"));
    keywords_->setGeometry(208, 136, 121, 173);
    keywords_->setLineWrapMode(QPlainTextEdit::NoWrap);
    keywords_->setToolTip(keywordTick_->toolTip());
    // QPlainTextEdit has no editingFinished signal, so eventFilter() watches for the loss of focus
    // to store the keywords.
    keywords_->installEventFilter(this);
}

void OptionsWindow::buildPillage() {
    QWidget* pillage = page(QStringLiteral("Pillage"), QStringLiteral("Pillage Options"));
    pillageTitle_ = pillage->findChild<QLabel*>(QStringLiteral("PillageTitle"));
    // A label sends no signal for a plain click; eventFilter() catches the mouse release on the
    // title and redraws the icon rows.
    pillageTitle_->installEventFilter(this);
    // The picture is created before the boxes, numbers, arrows and rating lists on it, since later
    // children are stacked above earlier ones.
    auto* picture = new QLabel(pillage);
    picture->setGeometry(162, 3, 181, 304);
    picture->setPixmap(QPixmap(ctx_.folder.path(QStringLiteral("Images/OptionsIcons.png"))));

    for (const OptionBox& option : pillageBoxes()) {
        QCheckBox* b = box(pillage, option);
        if (option.x >= 224) {
            lightText(b); // the "Show Icon" boxes lie on the icon picture
        }
        connect(b, &QCheckBox::clicked, this,
                [this, option](bool on) { editor_.setSwitch(option.section, option.entry, on); });
        if (option.entry == pillageoption::autoJobbing) {
            autoJobbing_ = b;
        } else if (option.entry == pillageoption::autoPlank) {
            autoPlank_ = b;
        }
    }
    thirdParty_ = new QRadioButton(QStringLiteral("Allow 3rd party requests"), pillage);
    thirdParty_->setObjectName(QStringLiteral("ThirdParty"));
    // With auto-exclusion off, a click can switch the button off as well as on, as with a check
    // box.
    thirdParty_->setAutoExclusive(false);
    thirdParty_->move(22, 44);
    thirdParty_->adjustSize();
    thirdParty_->setToolTip(QStringLiteral(
        "Auto jobbing will job pirates who other players have requested be jobbed."));
    // The button's own state is not passed on: the editor toggles the option, and showSwitches()
    // sets the mark from the store.
    connect(thirdParty_, &QRadioButton::clicked, this, [this] { editor_.toggleThirdParty(); });

    // The left half ends where the icon picture begins; the captions beside Auto-Plank and the
    // immune rank take the room their texts need at the window's font, within it.
    constexpr int halfRight = 160;
    QLabel* small = text(pillage, QStringLiteral("/tell for plankees"), QRect(82, 114, 80, 12));
    QFont smallFont = small->font();
    smallFont.setPixelSize(9);
    small->setFont(smallFont);
    small->adjustSize();
    // The caption ends at the picture's edge unless that would bring it too near the Auto-Plank
    // box. With a width of 70 it would start at 160 - 70 = 90, but if the box's right edge is at
    // 95 it starts at 98. This needs autoPlank_, which the loop above has set.
    small->move(std::max(autoPlank_->geometry().right() + 3, halfRight - small->width()), 114);
    plankMessage_ = new QLineEdit(pillage);
    plankMessage_->setObjectName(QStringLiteral("PlankMessage"));
    plankMessage_->setGeometry(24, 125, 129, 18);
    plankMessage_->setMaxLength(200);
    plankMessage_->setToolTip(
        QStringLiteral("Enter a /tell message to be sent to any pirate you AutoPlank."));
    connect(plankMessage_, &QLineEdit::editingFinished, this,
            [this] { editor_.setPlankMessage(plankMessage_->text()); });

    QLabel* immune = text(pillage, QStringLiteral("Immune :"), QRect(24, 148, 44, 14));
    immune->adjustSize();
    immuneRank_ = new QComboBox(pillage);
    immuneRank_->setObjectName(QStringLiteral("ImmuneRank"));
    // Wide enough for the longest rank and the arrow; the caption moves left to make room.
    int longest = 0;
    // Only the widths are measured here; the items themselves are put in by fill().
    for (const QString& rank :
         ctx_.reference.crewRanks + QStringList{QStringLiteral("Plank All")}) {
        longest = std::max(longest, immuneRank_->fontMetrics().horizontalAdvance(rank));
    }
    const int comboWidth = std::max(85, longest + 28);
    // The list starts just after the caption if it fits there, otherwise further left, but never
    // so far that the caption would start before 8. Take a caption 44 wide, whose right edge is
    // then 67. A longest rank of 50 gives a list 85 wide at min(70, 75) = 70. A longest rank of 80
    // asks for 108, and min(70, 52) = 52 is raised to 8 + 44 + 3 = 55; the caption moves to 8 and
    // the list is cut to 105.
    const int comboLeft = std::max(
        8 + immune->width() + 3, std::min(immune->geometry().right() + 3, halfRight - comboWidth));
    immune->move(comboLeft - 3 - immune->width(), 148);
    immuneRank_->setGeometry(comboLeft, 144, std::min(comboWidth, halfRight - comboLeft), 21);
    immuneRank_->setToolTip(
        QStringLiteral("Crew mates of this rank or higher won't be auto-planked."));
    // The signal activated comes only from the user's choice, so filling the list or selecting the
    // stored rank does not write to the store. The rank is handed over as its text, which
    // showStore() later looks up again.
    connect(immuneRank_, &QComboBox::activated, this,
            [this](int index) { editor_.setImmuneRank(immuneRank_->itemText(index)); });

    buildIconRows(pillage);
}

// Lays out one line for each icon row, 22 pixels apart, on the right half of the pillage page.
// Rows count from 1, as do the arrays the controls are kept in, so the row number serves directly
// as index for the controls and for the store.
void OptionsWindow::buildIconRows(QWidget* page) {
    const QString orderHint =
        QStringLiteral("Set the display order for your icons on the vessel list.");
    for (int row = 1; row <= iconrow::count; ++row) {
        const int y = 22 * row;
        auto* number = new QLabel(page);
        number->setObjectName(QStringLiteral("OrderNumber%1").arg(row));
        number->setGeometry(304, y, 18, 19);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setToolTip(orderHint);
        QFont bold = number->font();
        bold.setBold(true);
        number->setFont(bold);
        lightText(number);
        orderNumbers_[row] = number;
        // The order control: an up and a down arrow; up raises the row's place number.
        for (const int step : {1, -1}) {
            auto* arrow = new QToolButton(page);
            arrow->setObjectName(QLatin1String(step > 0 ? "OrderUp" : "OrderDown") +
                                 QString::number(row));
            arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
            // The two arrows meet without a gap: in row 1, where y is 22, the up arrow covers 21
            // to 30 and the down arrow 31 to 39.
            arrow->setGeometry(323, step > 0 ? y - 1 : y + 9, 16, step > 0 ? 10 : 9);
            // Clicking an arrow leaves the focus where it was, so a text box being edited is not
            // ended by it.
            arrow->setFocusPolicy(Qt::NoFocus);
            arrow->setToolTip(orderHint);
            connect(arrow, &QToolButton::clicked, this,
                    [this, row, step] { editor_.stepIcon(row, step); });
        }
        // ratings_ stays null for these rows, which showIconRows() checks for.
        if (row < firstRatingRow) {
            continue;
        }
        auto* rating = new QComboBox(page);
        rating->setObjectName(QStringLiteral("Rating%1").arg(row));
        rating->setGeometry(211, y - 2, 90, 21);
        rating->addItems(ratingItems());
        rating->setMaxVisibleItems(ratingItems().size());
        rating->setToolTip(
            QStringLiteral("Pirates with this skill rating or higher will have the icon for this "
                           "puzzle displayed next to thier name on the vessel list"));
        // The position in the list is itself the level: it is handed over as a number here and
        // used as an index again in showIconRows(). Reordering ratingItems() would change what
        // stored levels show.
        connect(rating, &QComboBox::activated, this,
                [this, row](int index) { editor_.setIconLevel(row, index); });
        ratings_[row] = rating;
    }
}

void OptionsWindow::buildDamage() {
    QWidget* damage = page(QStringLiteral("Dmg Counter"), QStringLiteral("Damage Counter Options"));
    auto* picture = new QLabel(damage);
    picture->setGeometry(20, 28, 307, 202);
    picture->setPixmap(QPixmap(ctx_.folder.path(QStringLiteral("Images/OptionsDamage.png"))));
    for (const OptionBox& option : damageBoxes()) {
        QCheckBox* b = box(damage, option);
        lightText(b);
        // Unlike the switches on the other pages, the click passes only which entry was picked,
        // not the new state of the box. The marks shown afterwards come from the store.
        connect(b, &QCheckBox::clicked, this, [this, option] { editor_.pickDamage(option.entry); });
        if (option.entry == damageoption::customMessage) {
            customMessageTick_ = b;
        }
    }
    customMessage_ = new QLineEdit(damage);
    customMessage_->setObjectName(QStringLiteral("DamageScoreMessage"));
    customMessage_->setGeometry(176, 160, 143, 22);
    // The filter handles Return in this box; leaving the box is handled by the connection below.
    customMessage_->installEventFilter(this);
    connect(customMessage_, &QLineEdit::editingFinished, this,
            [this] { editor_.setScoreMessage(customMessage_->text()); });
    preview_ = new QLabel(damage);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setGeometry(32, 192, 285, 14);
    // A label normally lets what is behind it show through; this makes it paint the white set
    // below over the picture.
    preview_->setAutoFillBackground(true);
    QPalette palette = preview_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    palette.setColor(QPalette::Window, Qt::white);
    preview_->setPalette(palette);
    preview_->installEventFilter(this);
    fullText_ = text(damage, QStringLiteral(" Full"), QRect(60, 208, 30, 16));
    simplifiedText_ = text(damage, QStringLiteral(" Simplified"), QRect(112, 208, 70, 16));
    for (QLabel* label : {fullText_, simplifiedText_}) {
        lightText(label);
        label->installEventFilter(this);
    }
}

// The rank list must be filled before showStore(), which looks up the stored rank in it. The
// editor's opened() also comes first, so that the controls are drawn from the store as that call
// leaves it.
void OptionsWindow::fill() {
    immuneRank_->clear();
    immuneRank_->addItems(immuneRankItems(ctx_.reference.crewRanks));
    editor_.opened();
    showStore();
    tabs_->setCurrentIndex(0);
    refreshPreview();
}

// Only a Store change rewrites the text boxes. For other changes they are left alone, so that a
// click on a switch or an arrow does not wipe out text that is still being typed.
void OptionsWindow::showChange(OptionNotice::Change what) {
    if (what == OptionNotice::Change::Store) {
        showStore();
    } else {
        showSwitches();
        showEnabledStates();
        showIconRows();
    }
    refreshPreview();
}

// The switches have to be set first, because showEnabledStates() reads the check boxes and not the
// store.
void OptionsWindow::showStore() {
    showSwitches();
    plankMessage_->setText(ctx_.options.plankMessage);
    plankMessage_->setCursorPosition(0); // its start shows, not its end
    customMessage_->setText(ctx_.options.damageScoreMessage);
    days_->setText(ctx_.options.blackListDays);
    offences_->setText(ctx_.options.blackListOffences);
    // A stored rank that is not in the list gives -1, which leaves the drop-down with nothing
    // selected.
    immuneRank_->setCurrentIndex(immuneRank_->findText(ctx_.options.immuneRank));
    keywords_->setPlainText(keywordLines(ctx_.options.alertKeywords).join(QLatin1Char('\n')));
    showEnabledStates();
    showIconRows();
}

void OptionsWindow::showSwitches() {
    for (auto it = boxes_.cbegin(); it != boxes_.cend(); ++it) {
        // The map's value keeps the section and entry, so each box finds its own option without a
        // list of names here.
        it.key()->setChecked(optionSwitch(ctx_.options, it->section, it->entry));
    }
    // Third party requests can be clicked only while auto jobbing is on; the stored choice still
    // shows when it is off.
    thirdParty_->setEnabled(ctx_.options.pillage[pillageoption::autoJobbing]);
    thirdParty_->setChecked(ctx_.options.pillage[pillageoption::thirdPartyRequests]);
}

// Lets each text box be edited only while its check box is ticked. The marks must already match
// the store when this runs.
void OptionsWindow::showEnabledStates() {
    plankMessage_->setEnabled(autoPlank_->isChecked());
    customMessage_->setEnabled(customMessageTick_->isChecked());
    keywords_->setEnabled(keywordTick_->isChecked());
}

void OptionsWindow::showIconRows() {
    for (int row = 1; row <= iconrow::count; ++row) {
        orderNumbers_[row]->setNum(ctx_.options.iconPositions[row]);
        if (ratings_[row]) {
            ratings_[row]->setCurrentIndex(ctx_.options.iconLevels[row]);
        }
    }
}

void OptionsWindow::refreshPreview() {
    preview_->setText(editor_.scoreText());
}

OptionsEditor::Texts OptionsWindow::typedTexts() const {
    // The values are matched to the fields of Texts by position. All are texts, so a wrong order
    // would compile and store them in the wrong options.
    return {plankMessage_->text(), customMessage_->text(), keywords_->toPlainText(), days_->text(),
            offences_->text()};
}

// Hands over all text boxes at once, for the ways of closing in which the last one edited may not
// have lost the focus. The two numbers are then shown again as the store holds them, since the
// editor may keep something other than what was typed.
void OptionsWindow::storeTexts() {
    editor_.storeTexts(typedTexts());
    days_->setText(ctx_.options.blackListDays);
    offences_->setText(ctx_.options.blackListOffences);
}

// The texts are stored before saving, so that the file gets what was typed last. If writing fails,
// the window stays open after the warning and "Close" can be tried again.
void OptionsWindow::closeAndSave() {
    storeTexts();
    if (const Result<> saved = saveOptions(ctx_); !saved) {
        // The options stay in use; the end of the program tries the file again.
        QMessageBox::warning(
            this, windowTitle(),
            textfile::writeFailure(ctx_.folder.path(QStringLiteral("Users/Options.txt")),
                                   saved.reason()));
        return;
    }
    close();
}

// Handles the events for which the watched widgets have no signal in use. Except for Return in the
// score message, each event still goes on to its widget, so normal behaviour such as the cursor
// going out on focus loss is kept.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == keywords_ && event->type() == QEvent::FocusOut) {
        editor_.setKeywords(keywords_->toPlainText());
    } else if (watched == customMessage_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editor_.setScoreMessage(customMessage_->text());
            // The key stops here, so the line edit does not see it and does not send
            // editingFinished for it; the message is stored just once and the focus stays in the
            // box.
            return true;
        }
    } else if (watched == preview_ && event->type() == QEvent::MouseButtonDblClick) {
        refreshPreview();
    } else if (watched == pillageTitle_ && event->type() == QEvent::MouseButtonRelease) {
        showIconRows();
    } else if ((watched == fullText_ || watched == simplifiedText_) &&
               event->type() == QEvent::MouseButtonRelease) {
        // The captions act as buttons: a click on one picks its damage entry the way a click on a
        // check box does.
        editor_.pickDamage(watched == fullText_ ? 7 : 8);
    }
    return QWidget::eventFilter(watched, event);
}

// Every way of closing comes through here. After closeAndSave() the texts are stored a second
// time, but closing by the title bar relies on this call alone; it stores the texts without
// writing the file.
void OptionsWindow::closeEvent(QCloseEvent* event) {
    // The text box being edited keeps what was typed, as on leaving it.
    storeTexts();
    event->accept();
}

} // namespace th
