/*
 * Builds the chat log window once in the constructor and from then on only redraws it from two
 * state objects, view_ and toggles_. Clicks and typed lines go into those objects, and their
 * signals, connected at the end of the constructor, bring the result back through the draw
 * functions, showView, append and apply. Placement has a single path: apply takes a stored
 * geometry and sets the orientation, and arrange computes every child rectangle from the current
 * window size. Most clicks end in handBack, which may return the focus to the game.
 */
#include "windows/ChatLogWindow.h"

#include "core/Context.h"
#include "platform/Shell.h"
#include "settings/SettingsFile.h"
#include "windows/StripButton.h"

#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace th {

namespace {

constexpr QSize tabSize(75, 20);
constexpr QSize toggleSize(23, 20);
constexpr int stripHeight = 21;
constexpr int stripButtonWidth = 25;

// Lays the tabs out in two columns of four. A tab is 75 by 20, so the steps of 76 across (3 to 79)
// and 21 down (3, 24, 45, 66) leave a one pixel gap. A log name that is not in the table gets a
// default QPoint, which puts its tab at 0, 0 over the first one, so a new channel needs an entry
// here.
QPoint tabPlace(const QString& log) {
    static const QHash<QString, QPoint> places{
        {QStringLiteral("THLog"), {3, 3}},        {QStringLiteral("SpeakLog"), {3, 24}},
        {QStringLiteral("TellLog"), {3, 45}},     {QStringLiteral("GreeterLog"), {3, 66}},
        {QStringLiteral("OfficerLog"), {79, 3}},  {QStringLiteral("FOfficerLog"), {79, 24}},
        {QStringLiteral("RoyaltyLog"), {79, 45}}, {QStringLiteral("OtherLog"), {79, 66}},
    };
    return places.value(log);
}

// Window and Base are both set because plain widgets fill with the first and text views with the
// second. Child widgets do not paint their own background by default, hence the auto fill.
void paintBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, QColor(0xdd, 0xdd, 0xdd));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Any word other than the three tested, an empty one included, comes out white.
QColor colourOf(const QString& word) {
    if (word == QLatin1String("green")) {
        return QColor(0x00, 0xff, 0x00);
    }
    if (word == QLatin1String("red")) {
        return Qt::red;
    }
    if (word == QLatin1String("yellow")) {
        return Qt::yellow;
    }
    return Qt::white;
}

} // namespace

// view_ is built from ports_, not from the parameter, which has already been moved from. That
// relies on ports_ being declared before view_ in the class, since members are initialised in
// declaration order.
ChatLogWindow::ChatLogWindow(Context& ctx, Ports ports, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ctx_(ctx), ports_(std::move(ports)),
      view_(ctx.channels, ctx.chatQueue, ports_.autoChat, ports_.lastTeller),
      toggles_(ctx.settings, [&ctx] { queueSettings(ctx, false); }) {
    setObjectName(QStringLiteral("ChatLogWindow"));
    setWindowTitle(QStringLiteral("Tallyhand - Chat Logs"));
    paintBlack(this);
    const QString images = ctx_.folder.path(QStringLiteral("Images"));
    const QPixmap tabStrip(images + QStringLiteral("/ChatTabs.png"));
    const QPixmap toggleStrip(images + QStringLiteral("/ChatToggles.png"));

    tabPanel_ = new QWidget(this);
    tabPanel_->setObjectName(QStringLiteral("TabPanel"));
    paintBlack(tabPanel_);
    const QStringList& logs = ChatLogView::tabs();
    for (qsizetype k = 0; k < logs.size(); ++k) {
        const QString log = logs[k];
        auto* tab = new StripButton(tabStrip, tabSize, {}, tabPanel_);
        tab->setObjectName(log);
        tab->setText(log);
        tab->move(tabPlace(log));
        // The name is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(tab, &StripButton::clicked, this, [this, log] {
            view_.selectChannel(log);
            handBack();
        });
        // The position in tabs() is also the index into tabs_, and drawTabs walks both in the same
        // order. The array has eight places, so tabs() must not return more.
        tabs_[std::size_t(k)] = tab;
    }
    // The toggles form a third column at x 156, two pixels right of the second tab column (79 + 75
    // = 154), and the y values passed below are the tab rows.
    const auto toggle = [&](const char* name, const char* hint, int y) {
        auto* button = new StripButton(toggleStrip, toggleSize, QLatin1String(hint), tabPanel_);
        button->setObjectName(QLatin1String(name));
        button->move(156, y);
        return button;
    };
    lock_ = toggle("FocusLock",
                   "Lock to make the chat log window keep focus when clicked. Good for copying "
                   "chat messages.",
                   3);
    layout_ = toggle("LayoutToggle",
                     "Toggle the chat log window between vertical and horizontal alignment.", 24);
    stamps_ = toggle("TimeStamps", "Add a time stamp to all chat log messages.", 45);
    addresses_ = toggle(
        "AddressList", "View and click and internet links or e-mail address sent via PP chat.", 66);
    connect(lock_, &StripButton::clicked, this, [this] {
        toggles_.toggleFocusLock();
        handBack();
    });
    connect(layout_, &StripButton::clicked, this, [this] {
        // The port may be left unset, in which case the layout is worked out from the screen
        // origin.
        toggles_.toggleLayout(ports_.mainTopLeft ? ports_.mainTopLeft() : QPoint());
        handBack();
    });
    connect(stamps_, &StripButton::clicked, this, [this] {
        toggles_.toggleTimeStamps();
        handBack();
    });
    connect(addresses_, &StripButton::clicked, this, [this] {
        view_.showAddresses();
        handBack();
    });

    // The local pointer keeps the QFrame type for setFrameStyle, as the logPanel_ member is a
    // plain QWidget pointer.
    auto* logPanel = new QFrame(this);
    logPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    logPanel_ = logPanel;
    logPanel_->setObjectName(QStringLiteral("LogPanel"));
    paintBlack(logPanel_);
    text_ = new QPlainTextEdit(logPanel_);
    text_->setObjectName(QStringLiteral("LogText"));
    text_->setReadOnly(true);
    text_->setFrameStyle(QFrame::NoFrame);
    // Past this count the text widget drops its oldest lines by itself, so append never has to
    // trim.
    text_->setMaximumBlockCount(ChannelLogs::maxLines - 1);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    paintBlack(text_);

    strip_ = new QWidget(logPanel_);
    strip_->setObjectName(QStringLiteral("InputStrip"));
    stripButton_ = new QPushButton(QStringLiteral(">>"), strip_);
    stripButton_->setObjectName(QStringLiteral("StripButton"));
    // Without a focus policy the button cannot take the keyboard away from the entry box when
    // clicked.
    stripButton_->setFocusPolicy(Qt::NoFocus);
    entry_ = new QLineEdit(strip_);
    entry_->setObjectName(QStringLiteral("ChatEntry"));
    entry_->setMaxLength(ChatLogView::entryLimit);
    entry_->setPlaceholderText(QStringLiteral("Say something in this channel"));
    entry_->setStyleSheet(QStringLiteral("QLineEdit { background: #1c2733; color: white; "
                                         "border: 1px solid #4a6a8a; }"));
    connect(stripButton_, &QPushButton::clicked, this, &ChatLogWindow::toggleStrip);
    connect(entry_, &QLineEdit::returnPressed, this, [this] {
        view_.type(entry_->text());
        entry_->clear();
    });

    // Shares the log panel with the text and the input strip. arrange gives it the whole panel,
    // and showView decides which of them is visible.
    addressPage_ = new QWidget(logPanel_);
    addressPage_->setObjectName(QStringLiteral("AddressPage"));
    QFont small = addressPage_->font();
    small.setPixelSize(11);
    addressPage_->setFont(small);
    auto* title = new QLabel(QStringLiteral("URL Addresses"), addressPage_);
    QFont underlined = title->font();
    underlined.setUnderline(true);
    title->setFont(underlined);
    title->move(20, 4);
    (new QLabel(QStringLiteral("(Click to open)"), addressPage_))->move(112, 4);
    for (int k = 0; k < ChannelLogs::linkSlotCount; ++k) {
        auto* line = new QLabel(addressPage_);
        line->setObjectName(QStringLiteral("Address%1").arg(k + 1));
        line->setTextFormat(Qt::PlainText); // the text comes from chat
        line->setCursor(Qt::PointingHandCursor);
        // Slot 2, for example, is named Address3 and sits at y 44 (20 + 12 * 2).
        line->move(28, 20 + 12 * k);
        // A QLabel has no clicked signal, so eventFilter recognises the mouse release and finds
        // the slot by comparing pointers.
        line->installEventFilter(this);
        addressLines_[std::size_t(k)] = line;
    }

    // The viewport is watched rather than the text widget itself, because a scroll area receives
    // its mouse events there.
    for (QObject* watched :
         {static_cast<QObject*>(this), static_cast<QObject*>(tabPanel_),
          static_cast<QObject*>(logPanel_), static_cast<QObject*>(text_->viewport())}) {
        watched->installEventFilter(this);
    }
    connect(&view_, &ChatLogView::tabsChanged, this, &ChatLogWindow::drawTabs);
    connect(&view_, &ChatLogView::viewChanged, this, &ChatLogWindow::showView);
    connect(&view_, &ChatLogView::lineAppended, this, &ChatLogWindow::append);
    connect(&view_, &ChatLogView::addressesChanged, this, &ChatLogWindow::drawAddresses);
    connect(&toggles_, &ChatLogToggles::placed, this, &ChatLogWindow::apply);
    connect(&toggles_, &ChatLogToggles::changed, this, &ChatLogWindow::drawToggles);

    // apply has to run before drawToggles, which picks the layout picture from the horizontal_
    // value set here.
    apply(toggles_.opening());
    drawTabs();
    drawToggles();
    showView();
}

ChatLogWindow::~ChatLogWindow() = default;

// The window rectangle is in screen coordinates without the title bar and borders, the same form
// setGeometry takes in apply. The two panel rectangles are relative to the window.
ChatWindowGeometry ChatLogWindow::geometryNow() const {
    return {geometry(), tabPanel_->geometry(), logPanel_->geometry()};
}

// Uses only the orientation and the window rectangle of g; the panels are computed afresh by
// arrange. The minimum size is changed before setGeometry because Qt holds a new size to the
// current minimum, so the old layout's limit could otherwise distort the new one. arrange is
// called directly since a hidden window, or one whose size stays the same, gets no resize event at
// this point.
void ChatLogWindow::apply(const ChatWindowGeometry& g) {
    horizontal_ = g.horizontal();
    setMinimumSize(
        horizontal_
            ? QSize(ChatWindowGeometry::tabPanelWidth + 200, ChatWindowGeometry::tabPanelHeight)
            : QSize(ChatWindowGeometry::tabPanelWidth, ChatWindowGeometry::tabPanelHeight + 100));
    setGeometry(g.window);
    arrange();
}

// Works from the current window size and the two flags horizontal_ and stripCollapsed_, so it must
// be run after any of them changes. The std::max calls keep sizes from going negative when the
// window is smaller than the tab panel.
void ChatLogWindow::arrange() {
    const int w = ChatWindowGeometry::tabPanelWidth;
    const int h = ChatWindowGeometry::tabPanelHeight;
    tabPanel_->setGeometry(0, 0, w, h);
    if (horizontal_) {
        logPanel_->setGeometry(w, 0, std::max(0, width() - w), height());
    } else {
        logPanel_->setGeometry(0, h, width(), std::max(0, height() - h));
    }
    const int pw = logPanel_->width();
    const int ph = logPanel_->height();
    addressPage_->setGeometry(0, 0, pw, ph);
    for (QLabel* line : addressLines_) {
        // The labels start at x 28, so taking off 32 leaves four pixels free on the right.
        line->resize(std::max(0, pw - 32), 13);
    }
    // Collapsed, the strip shrinks to its button and lies over the text, which takes the full
    // height. In a panel 300 wide the button covers x 256 to 281, leaving 19 pixels on the scroll
    // bar side. It stays on top because strip_ was created after text_.
    if (stripCollapsed_) {
        strip_->setGeometry(pw - 44, ph - 22, stripButtonWidth, stripHeight);
        text_->setGeometry(2, 2, pw - 4, ph - 4);
    } else {
        // The text ends at ph - 23 and the strip starts at ph - 22, so they never overlap while
        // the strip is open.
        strip_->setGeometry(2, ph - 22, pw - 4, stripHeight);
        text_->setGeometry(2, 2, pw - 4, ph - 25);
    }
    stripButton_->setGeometry(0, 0, stripButtonWidth, stripHeight);
    entry_->setGeometry(stripButtonWidth, 0, std::max(0, strip_->width() - stripButtonWidth),
                        stripHeight - 1);
    entry_->setVisible(!stripCollapsed_);
}

void ChatLogWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void ChatLogWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Activation changes are reported on gaining and on losing the focus, hence isActiveWindow.
    // The type test must stay first: painting the window black in the constructor already sends a
    // change event here, before entry_ exists. A collapsed strip or the address page makes the
    // entry invisible, and then the focus is left alone.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && entry_->isVisible()) {
        entry_->setFocus();
    }
}

// Sees releases on the window, both panels, the text viewport and the address labels. A label asks
// the view for its slot's address, and an empty one opens nothing. The event is passed on rather
// than consumed, so selecting text in the log still works.
bool ChatLogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < ChannelLogs::linkSlotCount; ++k) {
            if (watched == addressLines_[std::size_t(k)]) {
                const QUrl address = view_.openAddress(k);
                if (!address.isEmpty()) {
                    ports_.shell.openAddress(address);
                }
            }
        }
        handBack();
    }
    return QWidget::eventFilter(watched, event);
}

void ChatLogWindow::drawTabs() {
    const QStringList& logs = ChatLogView::tabs();
    for (qsizetype k = 0; k < logs.size(); ++k) {
        const ChatLogView::Tab state = view_.tab(logs[k]);
        tabs_[std::size_t(k)]->setFrames(ChatLogView::tabPicture(logs[k], state),
                                         ChatLogView::tabPicture(logs[k], state, true));
    }
}

// The frame numbers run in pairs, and each two-state toggle owns two pairs: layout 0 to 3, time
// stamps 4 to 7, lock 8 to 11. With the lock on, for instance, it gets 10 and 11. The address
// button has no state and keeps 12 and 13.
void ChatLogWindow::drawToggles() {
    layout_->setFrames(horizontal_ ? 0 : 2, horizontal_ ? 1 : 3);
    const bool stamps = toggles_.timeStamps();
    const bool lock = toggles_.focusLock();
    stamps_->setFrames(stamps ? 6 : 4, stamps ? 7 : 5);
    lock_->setFrames(lock ? 10 : 8, lock ? 11 : 9);
    addresses_->setFrames(12, 13);
}

void ChatLogWindow::showView() {
    const bool addresses = view_.viewCode() == ChatLogView::addressView;
    addressPage_->setVisible(addresses);
    text_->setVisible(!addresses);
    strip_->setVisible(!addresses);
    if (addresses) {
        drawAddresses();
        return;
    }
    // Replaces the whole text, which resets the scroll position, so the bar is then moved to the
    // newest line.
    text_->setPlainText(view_.shownLines().join(QLatin1Char('\n')));
    text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
}

// Whether the reader is at the end must be read before the line is added, because adding it can
// raise the maximum. With value and maximum both 40 the view follows the new line; with the value
// at 25 it is put back to 25.
void ChatLogWindow::append(const QString& line) {
    QScrollBar* bar = text_->verticalScrollBar();
    const bool atEnd = bar->value() >= bar->maximum();
    const int kept = bar->value();
    text_->appendPlainText(line);
    bar->setValue(atEnd ? bar->maximum() : kept);
}

// lines must not hold more entries than addressLines_. It may also run while the page is hidden:
// the labels keep their state and appear with the page.
void ChatLogWindow::drawAddresses() {
    const auto lines = view_.addressLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        QLabel* label = addressLines_[k];
        label->setText(lines[k].text);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colourOf(lines[k].colour));
        label->setPalette(palette);
        label->setVisible(lines[k].shown);
    }
}

void ChatLogWindow::toggleStrip() {
    stripCollapsed_ = !stripCollapsed_;
    stripButton_->setText(stripCollapsed_ ? QStringLiteral("<<") : QStringLiteral(">>"));
    arrange();
}

// Does nothing when the raiseGame port is unset, so callers need no check of their own.
void ChatLogWindow::handBack() {
    if (toggles_.handsBack() && ports_.raiseGame) {
        ports_.raiseGame();
    }
}

// The rectangles are copied into the settings before the write is queued. The toggles queue their
// own writes with false, leaving the stored geometry as it was.
void ChatLogWindow::writeSettings(bool geometry) {
    if (geometry) {
        ctx_.settings.chatWindowGeometry = geometryNow().format();
    }
    queueSettings(ctx_, geometry);
}

void ChatLogWindow::closeEvent(QCloseEvent* event) {
    writeSettings(true);
    QWidget::closeEvent(event);
}

} // namespace th
