/*
 * Runs the trainer in one fixed-size window: a stack holds the course list as page 0 and the step
 * view as page 1, with a message panel and a video panel as siblings laid over it. Button handlers
 * change the session first and then redraw from it, through open() and showSelected() for the list
 * and renderStep() for a step. Going forward can take a detour: next() starts a stats read, and
 * its finished signal leads to finishNext(), which moves the session on. Playback goes to players
 * owned elsewhere, so the window has to stop them itself.
 */
#include "windows/TrainerWindow.h"

#include "core/Context.h"
#include "platform/Shell.h"
#include "platform/SoundPlayer.h"
#include "platform/VideoPlayer.h"
#include "trainer/OwnStats.h"
#include "web/StatsReader.h"
#include "windows/MessagePanel.h"
#include "windows/VideoSurface.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUrl>

namespace th {

namespace {

constexpr int windowWidth = 563;
constexpr int windowHeight = 426;

// The parent owns the button, so callers keep the pointer only when they need it later.
QPushButton* button(QWidget* parent, const QString& caption, const QRect& place, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

// The name is copied into a QString here, so a caller may pass the data of a temporary that lives
// just until the call ends.
QLabel* label(QWidget* parent, const QRect& place, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    return l;
}

QTextEdit* readOnlyBox(QWidget* parent, const QRect& place, const char* name) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->setReadOnly(true);
    return box;
}

// The constructor passes this path to the session once, so it is the folder of the pirate who is
// signed in when the window is built.
QString profileFolder(const Context& ctx) {
    return ctx.folder.profileFolder(ctx.identity.name, ctx.identity.ocean);
}

} // namespace

// The pages are built before the two panels because later siblings stack above earlier ones.
// open() has to come last, as it fills the list, labels and stack made here.
TrainerWindow::TrainerWindow(Context& ctx, TrainerPorts ports, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(ctx), ports_(ports),
      session_(ctx.folder.root(), profileFolder(ctx), ctx.files) {
    setObjectName(QStringLiteral("TrainerWindow"));
    // Closing deletes the object, so the window must be created with new, and a plain pointer kept
    // elsewhere is dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(windowWidth, windowHeight);

    views_ = new QStackedWidget(this);
    views_->setGeometry(0, 0, windowWidth, windowHeight);
    // The order of these two calls fixes the page numbers: open() selects 0 for the list and
    // renderStep() selects 1 for the step. The stack also takes ownership of both pages, which are
    // created without a parent.
    views_->addWidget(buildListView());
    views_->addWidget(buildStepView());
    buildVideoPanel();
    panel_ = new MessagePanel(this);
    panel_->setGeometry(116, 148, 330, 130);
    panel_->setCovered({views_});
    // Without a stats reader statsCheck_ stays null, and next() then goes straight to
    // finishNext().
    if (ports_.stats) {
        statsCheck_ = std::make_unique<course::StatsCheck>(ctx_, *ports_.stats);
        connect(statsCheck_.get(), &course::StatsCheck::finished, this, [this] {
            // The waiting message goes first because finishNext() may put a notice on the same
            // panel; in the other order that notice would be dismissed at once.
            panel_->dismiss();
            finishNext();
        });
    }
    open();
}

// The player outlives this window, while the surface it draws on is a child and is destroyed after
// this body, in the QWidget destructor. Stopping here keeps playback from running on into a sink
// that is gone.
TrainerWindow::~TrainerWindow() {
    ports_.video.stop();
}

QWidget* TrainerWindow::buildListView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("CourseListView"));
    auto* banner = label(view, QRect(10, 10, 120, 120), "Banner");
    banner->setPixmap(QPixmap(ctx_.folder.path(QStringLiteral("Images/TrainerBanner.png"))));
    banner->setScaledContents(true);

    QFont big = font();
    big.setPixelSize(26);
    big.setBold(true);
    auto* heading = label(view, QRect(146, 30, 400, 34), "Heading");
    heading->setText(QStringLiteral("Pirate Trainer"));
    heading->setFont(big);
    QFont small = font();
    small.setPixelSize(15);
    small.setItalic(true);
    auto* maker = label(view, QRect(148, 68, 400, 22), "Maker");
    maker->setText(QStringLiteral("Tallyhand"));
    maker->setFont(small);

    list_ = new QListWidget(view);
    list_->setObjectName(QStringLiteral("CourseList"));
    list_->setGeometry(10, 140, 262, 240);
    // This fires on changes made by code too, so clearing and refilling the list in open() can run
    // showSelected() on the way. The row number is dropped; the slot asks the list for its current
    // item.
    connect(list_, &QListWidget::currentRowChanged, this, &TrainerWindow::showSelected);
    connect(list_, &QListWidget::itemDoubleClicked, this, &TrainerWindow::startCourse);

    start_ = button(view, QStringLiteral("Start"), QRect(10, 388, 84, 28), "Start");
    remove_ = button(view, QStringLiteral("Remove"), QRect(99, 388, 84, 28), "Remove");
    reset_ = button(view, QStringLiteral("Reset"), QRect(188, 388, 84, 28), "Reset");
    connect(start_, &QPushButton::clicked, this, &TrainerWindow::startCourse);
    connect(remove_, &QPushButton::clicked, this, &TrainerWindow::askRemove);
    connect(reset_, &QPushButton::clicked, this, &TrainerWindow::askReset);

    auto* install =
        button(view, QStringLiteral("Install Course"), QRect(282, 140, 110, 28), "InstallCourse");
    auto* editor = button(view, QStringLiteral("Editor"), QRect(282, 174, 110, 28), "Editor");
    auto* close = button(view, QStringLiteral("Close"), QRect(282, 208, 110, 28), "ListClose");
    connect(install, &QPushButton::clicked, this, &TrainerWindow::install);
    // The opener is looked up at the click, so it may be set after construction. Until then the
    // button does nothing.
    connect(editor, &QPushButton::clicked, this, [this] {
        if (openEditor_) {
            openEditor_();
        }
    });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    courseTitle_ = label(view, QRect(402, 140, 152, 44), "CourseTitle");
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setUnderline(true);
    courseTitle_->setFont(titleFont);
    courseTitle_->setWordWrap(true);
    courseTitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    courseAuthor_ = label(view, QRect(402, 186, 152, 36), "CourseAuthor");
    courseAuthor_->setWordWrap(true);
    courseAuthor_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    courseDescription_ = label(view, QRect(402, 226, 152, 190), "CourseDescription");
    courseDescription_->setWordWrap(true);
    courseDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return view;
}

QWidget* TrainerWindow::buildStepView() {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("StepView"));
    portrait_ = label(view, QRect(8, 8, 100, 100), "Portrait");
    portrait_->setScaledContents(true);
    audio_ = button(view, QStringLiteral("Play Audio File."), QRect(8, 116, 100, 26), "PlayAudio");
    videoButton_ = button(view, QStringLiteral("Play Video."), QRect(8, 146, 100, 26), "PlayVideo");
    connect(audio_, &QPushButton::clicked, this, &TrainerWindow::playSound);
    connect(videoButton_, &QPushButton::clicked, this, &TrainerWindow::playVideo);

    heading_ = label(view, QRect(116, 8, 228, 22), "StepHeading");
    QFont bold = font();
    bold.setBold(true);
    heading_->setFont(bold);
    heading_->setText(QStringLiteral("Welcome aboard mate!"));
    counter_ = label(view, QRect(346, 8, 64, 22), "StepCounter");
    counter_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter_->setText(QStringLiteral("0 / 0"));

    auto* first = button(view, QStringLiteral("<<"), QRect(116, 34, 36, 26), "First");
    back_ = button(view, QStringLiteral("< Back"), QRect(156, 34, 64, 26), "Back");
    next_ = button(view, QStringLiteral("Next >"), QRect(224, 34, 64, 26), "Next");
    auto* last = button(view, QStringLiteral(">>"), QRect(292, 34, 36, 26), "Furthest");
    auto* close = button(view, QStringLiteral("Close"), QRect(346, 34, 64, 26), "StepClose");
    // First, back and furthest move the session directly and redraw. Next differs: it goes through
    // next(), since a step may have checks to pass before it is left.
    connect(first, &QPushButton::clicked, this, [this] {
        session_.first();
        renderStep();
    });
    connect(back_, &QPushButton::clicked, this, [this] {
        session_.back();
        renderStep();
    });
    connect(last, &QPushButton::clicked, this, [this] {
        session_.furthest();
        renderStep();
    });
    connect(next_, &QPushButton::clicked, this, &TrainerWindow::next);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    speech_ = readOnlyBox(view, QRect(116, 66, 294, 174), "Speech");
    task_ = readOnlyBox(view, QRect(8, 246, 402, 92), "Task");
    QPalette taskColours = task_->palette();
    taskColours.setColor(QPalette::Base, Qt::black);
    taskColours.setColor(QPalette::Text, QColor(0, 255, 0));
    task_->setPalette(taskColours);

    auto* linkBox = label(view, QRect(8, 344, 402, 74), "LinkBox");
    // A label does not fill its background by default, so the white palette colour shows only with
    // this switched on.
    linkBox->setAutoFillBackground(true);
    QPalette white = linkBox->palette();
    white.setColor(QPalette::Window, Qt::white);
    linkBox->setPalette(white);
    linkBox->setFrameShape(QFrame::StyledPanel);
    for (int k = 0; k < 3; ++k) {
        // The rows start at y 3, 26 and 49; the last ends at 71, inside the box height of 74. The
        // names run from Link1 to Link3.
        QLabel* link = label(linkBox, QRect(6, 3 + 23 * k, 390, 22),
                             QStringLiteral("Link%1").arg(k + 1).toLatin1().constData());
        link->setCursor(Qt::PointingHandCursor);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        // The index is captured by value and the address is read at the click, so one connection
        // serves whichever step is on screen. The href handed over by the signal is ignored:
        // renderStep() writes "#" there.
        connect(link, &QLabel::linkActivated, this, [this, k] {
            const course::Link& target = session_.view().links[size_t(k)];
            ports_.shell.openAddress(QUrl(target.address));
        });
        links_[size_t(k)] = link;
    }
    for (int k = 0; k < 3; ++k) {
        // The tops are 2, 144 and 286, so the third picture ends at 426, exactly the window
        // height. Changing either size means changing the other.
        QLabel* picture = label(view, QRect(416, 2 + 142 * k, 140, 140),
                                QStringLiteral("Picture%1").arg(k + 1).toLatin1().constData());
        picture->setScaledContents(true);
        pictures_[size_t(k)] = picture;
    }
    return view;
}

// The panel is a child of the window, not a page of the stack, so the step underneath stays as it
// was and is there again when the video closes.
void TrainerWindow::buildVideoPanel() {
    videoPanel_ = new QWidget(this);
    videoPanel_->setObjectName(QStringLiteral("VideoPanel"));
    videoPanel_->setGeometry(0, 0, windowWidth, windowHeight);
    videoPanel_->setAutoFillBackground(true);
    QPalette black = videoPanel_->palette();
    black.setColor(QPalette::Window, Qt::black);
    videoPanel_->setPalette(black);
    surface_ = new VideoSurface(videoPanel_);
    // A QRect made from two points includes both corners, so this surface is 398 by 298 pixels.
    surface_->setGeometry(QRect(QPoint(2, 2), QPoint(399, 299)));
    auto* close =
        button(videoPanel_, QStringLiteral("Close"), QRect(410, 273, 75, 26), "VideoClose");
    connect(close, &QPushButton::clicked, this, &TrainerWindow::closeVideo);
    videoPanel_->hide();
}

// Reloads the session and returns to the list page, whatever was shown before. It serves the
// constructor, the preview and the end of an install, so the list always reflects the session's
// titles after each of them.
void TrainerWindow::open() {
    session_.open();
    setWindowTitle(session_.windowTitle());
    list_->clear();
    list_->addItems(session_.sortedTitles());
    // showSelected() leaves these labels alone when no course is selected, so an empty list would
    // otherwise keep the text of an earlier course.
    courseTitle_->clear();
    courseAuthor_->clear();
    courseDescription_->clear();
    if (list_->count() > 0) {
        list_->setCurrentRow(0);
    }
    // With an empty list no row change may be signalled, so this direct call is what disables
    // Start, Reset and Remove. With courses present it only repeats the same result.
    showSelected();
    views_->setCurrentIndex(0);
}

// The panel and the video are put away first, so the preview starts with the pages enabled and
// uncovered. If the document cannot be opened, the list page set by open() stays up behind the
// message.
void TrainerWindow::showPreview(const QStringList& document) {
    panel_->dismiss();
    closeVideo();
    open();
    if (session_.openPreview(document)) {
        setWindowTitle(session_.windowTitle());
        renderStep();
    } else {
        message(QStringLiteral("Tallyhand was unable to preview this training course."));
    }
}

void TrainerWindow::showSelected() {
    QListWidgetItem* item = list_->currentItem();
    // The item's text is the key to the record, so list entries must carry exactly the titles the
    // session gave. No item or no record gives null, which disables all three buttons below.
    const course::CourseRecord* record = item ? session_.record(item->text()) : nullptr;
    start_->setEnabled(record);
    reset_->setEnabled(record);
    remove_->setEnabled(record);
    if (record) {
        courseTitle_->setText(record->entry.title);
        courseAuthor_->setText(QStringLiteral("by ") + record->entry.author);
        courseDescription_->setText(record->entry.description);
    }
}

void TrainerWindow::startCourse() {
    QListWidgetItem* item = list_->currentItem();
    if (!item) {
        return;
    }
    // On failure the window title and the list page are left unchanged, so the user can pick
    // another course.
    if (!session_.start(item->text())) {
        message(QStringLiteral("Tallyhand was unable to find a valid file for this training "
                               "course."));
        return;
    }
    setWindowTitle(session_.windowTitle());
    renderStep();
}

void TrainerWindow::askReset() {
    QListWidgetItem* item = list_->currentItem();
    if (!item) {
        return;
    }
    // The title is copied into the handler, so the answer applies to the course named in the
    // question, even though the handler runs long after this method has returned.
    const QString title = item->text();
    panel_->showMessage(
        QStringLiteral("Are you sure you wish to reset your progress made so far in the \"%1\" "
                       "course?")
            .arg(title),
        {{QStringLiteral("Reset"),
          [this, title] {
              session_.reset(title);
              message(QStringLiteral("The training course has been reset."));
          }},
         {QStringLiteral("Cancel"), {}}});
}

void TrainerWindow::askRemove() {
    QListWidgetItem* item = list_->currentItem();
    if (!item) {
        return;
    }
    const QString title = item->text();
    panel_->showMessage(
        QStringLiteral("Are you sure you wish to completely remove the \"%1\" course?").arg(title),
        {{QStringLiteral("Remove"),
          [this, title] {
              session_.remove(title);
              // takeItem() hands the item over to the caller, hence the delete. The row comes from
              // the selection and not from the title, so the selection must still be the course
              // that was asked about.
              delete list_->takeItem(list_->currentRow());
              // Row -1 means no current item, so removing the last course makes showSelected()
              // disable the buttons.
              list_->setCurrentRow(list_->count() > 0 ? 0 : -1);
              showSelected();
              message(QStringLiteral("The training course has been removed."));
          }},
         {QStringLiteral("Cancel"), {}}});
}

void TrainerWindow::install() {
    // One install at a time: the session reports progress and result through callbacks after this
    // method may have returned.
    if (session_.installing()) {
        return;
    }
    const QString package = QFileDialog::getOpenFileName(
        this, QStringLiteral("Install Course"), session_.folders().packages(),
        QStringLiteral("Pirate Trainer Package Files (*.zip *.ZIP)"));
    if (package.isEmpty()) {
        return;
    }
    // No buttons are given, so the panel offers no way to interrupt; the progress text and then
    // the result replace it.
    panel_->showMessage(QStringLiteral("Installing course..."), {});
    session_.install(
        package,
        [this](int percent) {
            // Only %1 is a placeholder and the last percent sign is literal, so 40 reads
            // "Installing course... 40%".
            panel_->showMessage(QStringLiteral("Installing course... %1%").arg(percent), {});
        },
        [this](const course::InstallResult& result) {
            // The list is reloaded before the message, so the new course is already in it when the
            // outcome is read. A failed install takes the same path and shows its reason.
            open();
            message(result ? QStringLiteral("The course \"%1\" has been installed.").arg(*result)
                           : result.reason());
        });
}

// Redraws the whole step page from the session's current view and brings it to the front. Every
// move through a course must be followed by this call, as the widgets do not follow the session by
// themselves.
void TrainerWindow::renderStep() {
    const course::StepView& v = session_.view();
    views_->setCurrentIndex(1);
    heading_->setText(v.heading);
    counter_->setText(QStringLiteral("%1 / %2").arg(v.step).arg(v.total));
    back_->setEnabled(v.backEnabled);
    next_->setEnabled(v.nextEnabled);
    // A step without a portrait keeps the one already shown, unlike the three pictures below,
    // which are cleared when their path is empty.
    if (!v.portrait.isEmpty()) {
        portrait_->setPixmap(QPixmap(v.portrait));
    }
    speech_->setPlainText(v.speech.join(QLatin1Char('\n')));
    task_->setPlainText(v.task.join(QLatin1Char('\n')));
    for (size_t k = 0; k < 3; ++k) {
        const course::Link& link = v.links[k];
        // The text is escaped because the label reads it as rich text: a "<" in a course's link
        // would otherwise be taken as markup. The real address appears only in the tooltip and in
        // the click handler.
        links_[k]->setText(link.text.isEmpty()
                               ? QString()
                               : QStringLiteral("<a href=\"#\" style=\"color:#0000ff\">%1</a>")
                                     .arg(link.text.toHtmlEscaped()));
        links_[k]->setToolTip(link.address);
        if (v.pictures[k].isEmpty()) {
            pictures_[k]->clear();
        } else {
            pictures_[k]->setPixmap(QPixmap(v.pictures[k]));
        }
    }
    audio_->setEnabled(!v.sound.isEmpty());
    videoButton_->setEnabled(!v.video.isEmpty());
}

void TrainerWindow::next() {
    // The detour through a stats read is needed only when the step has checks and a reader exists;
    // otherwise the move happens at once.
    if (!session_.checksDue() || !statsCheck_) {
        finishNext();
        return;
    }
    statsCheck_->begin();
    // Both panels use this button, and the Cheat! handler keeps its own copy because this local is
    // gone by the time it is clicked. After cheating, the panel is shown again with the new
    // message and Cancel alone, so Cheat! cannot be pressed twice.
    const MessagePanel::Button cancel{QStringLiteral("Cancel"), [this] { statsCheck_->cancel(); }};
    panel_->showMessage(statsCheck_->message(), {{QStringLiteral("Cheat!"),
                                                  [this, cancel] {
                                                      statsCheck_->cheat();
                                                      panel_->showMessage(statsCheck_->message(),
                                                                          {cancel});
                                                  }},
                                                 cancel});
}

void TrainerWindow::finishNext() {
    const bool cheated = statsCheck_ && statsCheck_->cheated();
    // The pirate's standing is worked out here and not in next(), so it is taken after any stats
    // read has ended.
    const course::TrainerSession::NextOutcome outcome =
        session_.next(course::ownStanding(ctx_, ports_.table), cheated);
    renderStep();
    // The step is redrawn whatever the outcome, and a notice, if there is one, then appears over
    // the current step.
    if (!outcome.notice.isEmpty()) {
        message(outcome.notice);
    }
}

void TrainerWindow::playSound() {
    const QString sound = session_.view().sound;
    if (ports_.sound && !sound.isEmpty()) {
        // Video and any earlier sound are stopped first, so a repeated click restarts the sound
        // instead of layering it.
        ports_.video.stop();
        ports_.sound->stop();
        ports_.sound->play(sound);
    }
}

void TrainerWindow::playVideo() {
    const QString video = session_.view().video;
    if (video.isEmpty()) {
        return;
    }
    if (ports_.sound) {
        ports_.sound->stop();
    }
    // Covering the page hides it from the mouse but not from the keyboard; disabling it keeps keys
    // from reaching its buttons. closeVideo() must enable it again.
    views_->setEnabled(false);
    videoPanel_->show();
    videoPanel_->raise();
    ports_.video.play(video, surface_->sink());
}

// Undoes playVideo() and also runs when nothing is playing, as showPreview() calls it every time.
// The player is stopped before the surface is cleared, so that no further frame is drawn over the
// cleared picture.
void TrainerWindow::closeVideo() {
    ports_.video.stop();
    surface_->clear();
    videoPanel_->hide();
    views_->setEnabled(true);
}

void TrainerWindow::message(const QString& text) {
    // The empty handler means that Close has nothing to do beyond the panel's own handling of a
    // click.
    panel_->showMessage(text, {{QStringLiteral("Close"), {}}});
}

} // namespace th
