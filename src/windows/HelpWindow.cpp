/*
 * Shows the program's local help pages in a text browser with a page list, history buttons and a
 * line for notes. A clicked link goes through follow(), which asks followHelpLink what may be done
 * with it: load a page, scroll, hand the address to the shell, or refuse. Loading a page makes the
 * browser send sourceChanged, which brings the page list back in step. HelpDesk owns the single
 * window through a guarded pointer and makes a new one after the old has been closed.
 */
#include "windows/HelpWindow.h"

#include "platform/Shell.h"
#include "settings/HelpLinks.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace th {

HelpWindow::HelpWindow(QString programFolder, Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(programFolder)), shell_(shell) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Tallyhand Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(652, 528);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    viewer_ = new QTextBrowser(panel);
    viewer_->setObjectName(QStringLiteral("Viewer"));
    // With this off the browser just sends anchorClicked, so follow() decides about a click;
    // otherwise the browser would load the target itself.
    viewer_->setOpenLinks(false);
    viewer_->setFrameStyle(QFrame::NoFrame);
    QPalette palette = viewer_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    viewer_->setPalette(palette);
    viewer_->setFont(QFont(QStringLiteral("Times New Roman")));
    viewer_->setSearchPaths({folder_});
    panelLayout->addWidget(viewer_);

    const auto tool = [this](const char* name, Qt::ArrowType arrow, const QString& hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setArrowType(arrow);
        b->setToolTip(hint);
        b->setFixedSize(24, 21);
        // Both buttons start grey because a new browser has no history; the availability signals
        // connected below switch them on.
        b->setEnabled(false);
        return b;
    };
    back_ = tool("Back", Qt::LeftArrow, QStringLiteral("Back to the page before."));
    forward_ = tool("Forward", Qt::RightArrow, QStringLiteral("Forward again."));
    pages_ = new QComboBox(this);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->setToolTip(QStringLiteral("Every help page."));
    pages_->setMinimumWidth(200);
    for (const HelpPageEntry& entry : helpPages(folder_)) {
        pages_->addItem(entry.title, entry.path);
    }
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Note"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setFixedSize(75, 21);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 17, 3);
    bar->setSpacing(4);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(pages_);
    bar->addWidget(note_, 1);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel, 1);
    layout->addLayout(bar);

    connect(back_, &QToolButton::clicked, viewer_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, viewer_, &QTextBrowser::forward);
    connect(viewer_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(viewer_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(viewer_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageShown);
    connect(viewer_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow);
    // activated is sent for a choice by the user, not for setCurrentIndex(), so pageShown() can
    // move the list without loading the page a second time.
    connect(pages_, &QComboBox::activated, this,
            [this](int index) { showPage(pages_->itemData(index).toString()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // rect().center() is half the window's own size, so subtracting it from the screen's
        // centre gives the corner that centres the window.
        move(screen->availableGeometry().center() - rect().center());
    }
    showPage(helpPage(folder_, QStringLiteral("BeforeStart.html")));
}

void HelpWindow::showPage(const QString& path) {
    note_->clear();
    if (!QFileInfo::exists(path)) {
        // The path is escaped because it is set into HTML, where a < or & in a folder name would
        // be read as markup.
        viewer_->setHtml(QStringLiteral("<p>Can't locate file: %1</p>").arg(path.toHtmlEscaped()));
        return;
    }
    viewer_->setSource(QUrl::fromLocalFile(path));
}

QUrl HelpWindow::page() const {
    return viewer_->source();
}

void HelpWindow::follow(const QUrl& link) {
    const HelpLink where = followHelpLink(link, viewer_->source(), folder_);
    switch (where.kind) {
    case HelpLink::Kind::Page:
        // An existing page is loaded by its full address. showPage() rebuilds the address from the
        // file path and would lose the fragment, so Page.html#crew would open at the top. A
        // missing page goes to showPage() for its message.
        if (QFileInfo::exists(where.address.toLocalFile())) {
            note_->clear();
            viewer_->setSource(where.address);
        } else {
            showPage(where.address.toLocalFile());
        }
        break;
    case HelpLink::Kind::Anchor:
        viewer_->scrollToAnchor(where.address.fragment());
        break;
    case HelpLink::Kind::External:
        note_->clear();
        shell_.openAddress(where.address);
        break;
    case HelpLink::Kind::Refused:
        note_->setText(QStringLiteral("This link is not opened."));
        note_->setToolTip(link.toString());
        break;
    }
}

void HelpWindow::pageShown(const QUrl& page) {
    // findData gives -1 for a page that is not in the list, and index -1 leaves the box blank.
    const int index = pages_->findData(page.toLocalFile());
    pages_->setCurrentIndex(index);
}

HelpDesk::~HelpDesk() {
    // The window has no parent, so the desk deletes it. If closing has already destroyed it the
    // pointer is null, and deleting null does nothing.
    delete window_.data();
}

HelpWindow* HelpDesk::open() {
    // WA_DeleteOnClose destroys a closed window and the QPointer then reads null, so the next call
    // builds a fresh one.
    if (!window_) {
        window_ = new HelpWindow(folder_, shell_);
        window_->show();
    }
    return window_;
}

HelpWindow* HelpDesk::openOn(const QString& page) {
    HelpWindow* window = open();
    window->showPage(page);
    window->raise();
    return window;
}

} // namespace th
