/*
 * Lets the user edit a training course step by step, with the widgets acting as views onto
 * editor_, which holds the document. Edits are written to editor_ as they happen: multi-line boxes
 * on each change, single-line boxes when editing finishes, lists and combo boxes on a choice.
 * showStepPage() goes the other way and fills the widgets from the current step after a move, an
 * insertion, a deletion or a load. The shared filling_ flag keeps such filling from being stored
 * back as if the user had typed it. Compiling runs from a panel laid over the window, with the
 * editing widgets disabled while it is up.
 */
#include "windows/CourseEditorWindow.h"

#include "trainer/CourseCompiler.h"
#include "trainer/TaskCheck.h"
#include "windows/MessagePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace th {

namespace {

constexpr int windowWidth = 310;
constexpr int windowHeight = 439;

// The values double as indexes into achieve_ and into the captions and names in buildTaskPage(),
// whose loop passes its counter as the kind. Reordering them means reordering those too.
enum CheckKind { RatingKind, ExperienceKind, RankKind };

QPushButton* button(QWidget* parent, const QString& caption, const QRect& place, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    return b;
}

// Made without a parent, like the boxes below; the layout it is put in hands it to the page, which
// then owns it.
QLabel* wrapped(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

QPlainTextEdit* textBox(const char* name, int height) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(QLatin1String(name));
    box->setFixedHeight(height);
    return box;
}

// The default of 32767 is QLineEdit's own limit, so a caller that gives no length gets an ordinary
// line box.
QLineEdit* lineBox(const char* name, int maxLength = 32767) {
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    return box;
}

// An empty box gives no lines at all, whereas split() alone would give one empty line. Blank lines
// inside the text are kept: "a", a blank line and "b" give three entries.
QStringList boxLines(const QPlainTextEdit* box) {
    const QString text = box->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

// A page whose content scrolls when it is taller than the tab.
QWidget* scrolled(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    // The content follows the width of the tab, so wrapped labels break at that width and
    // scrolling is needed in the vertical direction only. The area takes ownership of the content.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

void showPicture(QLabel* label, const QString& path) {
    const QPixmap picture(path);
    // A file that is missing or cannot be read leaves a null pixmap; clearing the label then keeps
    // the previous portrait from standing in for it.
    if (picture.isNull()) {
        label->clear();
    } else {
        label->setPixmap(picture);
    }
}

} // namespace

CourseEditorWindow::CourseEditorWindow(const QString& programFolder, const QString& author,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), editor_(programFolder, author) {
    setObjectName(QStringLiteral("CourseEditorWindow"));
    setWindowTitle(QStringLiteral("Training Course Editor"));
    // Closing deletes the window, so it has to be created with new, and a plain pointer to it must
    // not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(windowWidth, windowHeight);
    // Both load() and the browse buttons ask for files through this function. An empty name means
    // that the user cancelled.
    chooseFile_ = [this](const QString& title, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(this, title, folder, filter);
    };

    // Holds the step buttons, the tabs and the bottom row, while the compile and message panels
    // are children of the window itself. Disabling body_ therefore leaves those panels usable; a
    // panel placed inside it would be disabled along with it.
    body_ = new QWidget(this);
    body_->setGeometry(0, 0, windowWidth, windowHeight);
    counter_ = new QLabel(body_);
    counter_->setObjectName(QStringLiteral("StepCounter"));
    counter_->setGeometry(6, 4, 76, 24);
    previous_ = button(body_, QStringLiteral("Prev. Step"), QRect(84, 4, 72, 24), "PrevStep");
    auto* nextStep = button(body_, QStringLiteral("Next Step"), QRect(160, 4, 72, 24), "NextStep");
    auto* remove = button(body_, QStringLiteral("-"), QRect(238, 4, 32, 24), "DeleteStep");
    remove->setToolTip(QStringLiteral("Delete current step."));
    auto* insert = button(body_, QStringLiteral("+"), QRect(272, 4, 32, 24), "InsertStep");
    insert->setToolTip(QStringLiteral("Insert new step."));
    auto* preview = button(body_, QStringLiteral("Preview"), QRect(6, 32, 147, 24), "Preview");
    auto* compile = button(body_, QStringLiteral("Compile"), QRect(157, 32, 147, 24), "Compile");
    stepButtons_ = {previous_, nextStep, remove, insert, preview, compile};
    connect(previous_, &QPushButton::clicked, this, [this] {
        editor_.previousStep();
        showStepPage();
    });
    connect(nextStep, &QPushButton::clicked, this, [this] {
        editor_.nextStep();
        showStepPage();
    });
    connect(remove, &QPushButton::clicked, this, &CourseEditorWindow::askDelete);
    connect(insert, &QPushButton::clicked, this, &CourseEditorWindow::insertStep);
    connect(preview, &QPushButton::clicked, this, [this] {
        // Without a preview function the button does nothing.
        if (preview_) {
            preview_(editor_.document());
        }
    });
    connect(compile, &QPushButton::clicked, this, [this] {
        if (!editor_.mainInfoComplete()) {
            message(QStringLiteral("Please complete all information on the Main Info page before "
                                   "attempting to compile your course."));
            return;
        }
        // Opening the panel compiles nothing yet; that waits for Begin. Begin is enabled here
        // because beginCompile() leaves it disabled after a run, and body_ is disabled so that the
        // pages are not edited under the compiler. The panel's Close button gives body_ back.
        compileLog_->setPlainText(QStringLiteral("Ready. Press Begin to start process."));
        begin_->setEnabled(true);
        body_->setEnabled(false);
        compilePanel_->show();
        compilePanel_->raise();
    });

    pages_ = new QTabWidget(body_);
    pages_->setObjectName(QStringLiteral("Pages"));
    pages_->setGeometry(4, 60, 302, 342);
    // Four tabs side by side in the editor's narrow width.
    pages_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 3px; }"));
    pages_->tabBar()->setExpanding(false);
    pages_->tabBar()->setUsesScrollButtons(false);
    // The four pages are built before any filling starts, because showStepPage() writes to widgets
    // on three of them and also reads the character set from the first.
    pages_->addTab(scrolled(buildMainInfoPage()), QStringLiteral("1. Main Info"));
    pages_->addTab(scrolled(buildSpeechPage()), QStringLiteral("(A) Speech Text"));
    pages_->addTab(scrolled(buildTaskPage()), QStringLiteral("(B) Tasks"));
    pages_->addTab(scrolled(buildMediaPage()), QStringLiteral("(C) Media"));

    auto* loadButton = button(body_, QStringLiteral("Load"), QRect(6, 408, 96, 26), "Load");
    auto* save = button(body_, QStringLiteral("Save"), QRect(107, 408, 96, 26), "Save");
    auto* close = button(body_, QStringLiteral("Close"), QRect(208, 408, 96, 26), "Close");
    connect(loadButton, &QPushButton::clicked, this, &CourseEditorWindow::load);
    connect(save, &QPushButton::clicked, this, [this] { message(editor_.save()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    buildCompilePanel();
    panel_ = new MessagePanel(this);
    panel_->setGeometry(10, 150, 290, 130);
    panel_->setCovered({body_});

    // The set is chosen before showStepPage() runs, since the portrait lists and pictures are
    // looked up by the set shown in this box. If there is no "Default", indexOf() gives -1 and the
    // max turns that into the first entry.
    const QStringList sets = editor_.characterSets();
    characterSet_->addItems(sets);
    characterSet_->setCurrentIndex(std::max(0, int(sets.indexOf(QStringLiteral("Default")))));
    fileName_->setText(editor_.document()[course::FileNameLine]);
    author_->setText(editor_.document()[course::AuthorLine]);
    mainInfoChanged();
    showStepPage();
}

QWidget* CourseEditorWindow::buildMainInfoPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* heading = wrapped(QStringLiteral("Welcome to the Training Course Editor"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    column->addWidget(wrapped(QStringLiteral("To begin, enter the basic info for your new training "
                                             "course. This info applies to your course as a "
                                             "whole.")));
    auto* form = new QFormLayout;
    title_ = lineBox("CourseTitle", 30);
    author_ = lineBox("AuthorName", 30);
    fileName_ = lineBox("FileName", 12);
    characterSet_ = new QComboBox;
    characterSet_->setObjectName(QStringLiteral("CharacterSet"));
    form->addRow(QStringLiteral("Course Title :"), title_);
    form->addRow(QStringLiteral("Author Name :"), author_);
    form->addRow(QStringLiteral("File Name :"), fileName_);
    form->addRow(QStringLiteral("Character Set :"), characterSet_);
    column->addLayout(form);
    column->addWidget(new QLabel(QStringLiteral("Description")));
    description_ = textBox("Description", 80);
    column->addWidget(description_);
    column->addStretch();

    connect(title_, &QLineEdit::editingFinished, this, [this] {
        // A refused title leaves the document as it was, so the box goes back to the stored title
        // and the reason is shown. The file name below works the same way. Setting the text from
        // code does not emit editingFinished, so restoring it does not come back here.
        if (const Result<void, Refusal> taken = editor_.setTitle(title_->text()); !taken) {
            title_->setText(editor_.document()[course::TitleLine]);
            message(taken.reason().text);
        }
        mainInfoChanged();
    });
    connect(author_, &QLineEdit::editingFinished, this, [this] {
        editor_.setAuthor(author_->text());
        mainInfoChanged();
    });
    connect(fileName_, &QLineEdit::editingFinished, this, [this] {
        if (const Result<void, Refusal> taken = editor_.setFileName(fileName_->text()); !taken) {
            fileName_->setText(editor_.document()[course::FileNameLine]);
            message(taken.reason().text);
        }
        mainInfoChanged();
    });
    // textChanged also fires when code sets the text, unlike editingFinished, so the multi-line
    // boxes need the filling_ test and the line boxes do not.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            editor_.setDescription(boxLines(description_));
            mainInfoChanged();
        }
    });
    // activated fires for a choice by the user and not for setCurrentIndex(), so filling the box
    // from a loaded document does not store the set again.
    connect(characterSet_, &QComboBox::activated, this, [this] {
        editor_.setCharacterSet(characterSet_->currentText());
        refillPortraits();
        // A portrait the new set lacks becomes the set's first picture.
        if (portraits_->currentText() != editor_.page().portrait) {
            editor_.setPortrait(portraits_->currentText());
        }
        mainInfoChanged();
    });
    return page;
}

QWidget* CourseEditorWindow::buildSpeechPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    portrait_ = new QLabel;
    portrait_->setObjectName(QStringLiteral("PortraitPicture"));
    portrait_->setFixedSize(100, 100);
    portrait_->setScaledContents(true);
    portrait_->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(portrait_, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(wrapped(QStringLiteral("Please set the sub-title, speech text and character "
                                           "portrait for each individual step of your course.")),
                    0, 1);
    subTitle_ = lineBox("SubTitle");
    portraits_ = new QComboBox;
    portraits_->setObjectName(QStringLiteral("Portraits"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Sub-Title :"), subTitle_);
    form->addRow(QStringLiteral("Portrait :"), portraits_);
    grid->addLayout(form, 3, 0, 1, 2);
    speech_ = textBox("SpeechText", 120);
    grid->addWidget(speech_, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);

    connect(subTitle_, &QLineEdit::editingFinished, this, [this] {
        editor_.setSubTitle(subTitle_->text());
        // Read back from the editor, so the box shows the sub-title as it was stored even if that
        // differs from what was typed.
        subTitle_->setText(editor_.page().subTitle);
    });
    connect(portraits_, &QComboBox::activated, this, [this] {
        editor_.setPortrait(portraits_->currentText());
        showPortraits();
    });
    connect(speech_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            editor_.setSpeech(boxLines(speech_));
        }
    });
    return page;
}

QWidget* CourseEditorWindow::buildTaskPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(wrapped(QStringLiteral("Outline any tasks you wish to set the trainee at the "
                                             "current step of the training course. ")));
    column->addWidget(new QLabel(QStringLiteral("Text for Trainee")));
    task_ = textBox("TaskText", 54);
    column->addWidget(task_);
    connect(task_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            editor_.setTask(boxLines(task_));
        }
    });

    auto* checking = new QLabel(QStringLiteral("Task Checking"));
    QFont bold = checking->font();
    bold.setBold(true);
    checking->setFont(bold);
    column->addWidget(checking);
    auto* boxes = new QGridLayout;
    noChecks_ = new QCheckBox(QStringLiteral("No Checks"));
    noChecks_->setObjectName(QStringLiteral("NoChecks"));
    boxes->addWidget(noChecks_, 0, 0);
    const QStringList captions{QStringLiteral("Achieve Skill Rating"),
                               QStringLiteral("Achieve Exp. Level"),
                               QStringLiteral("Achieve Crew Rank")};
    const char* names[] = {"AchieveRating", "AchieveExperience", "AchieveRank"};
    for (int k = 0; k < 3; ++k) {
        // The box toggles the check; its caption only shows the kind's lists.
        auto* row = new QHBoxLayout;
        auto* box = new QCheckBox;
        box->setObjectName(QLatin1String(names[k]));
        auto* caption = new QPushButton(captions[k]);
        caption->setObjectName(QLatin1String(names[k]) + QStringLiteral("Caption"));
        caption->setFlat(true);
        caption->setStyleSheet(QStringLiteral("text-align: left; padding: 0px;"));
        row->addWidget(box);
        row->addWidget(caption, 1);
        boxes->addLayout(row, k + 1, 0);
        achieve_[size_t(k)] = box;
        // clicked comes from the user's click and not from setChecked(), so showStepPage() can set
        // these boxes without storing anything. Unticking a box also brings up its kind's lists.
        connect(box, &QCheckBox::clicked, this, [this, k] {
            switchCheckPanel(k);
            storeChecks();
        });
        connect(caption, &QPushButton::clicked, this, [this, k] { switchCheckPanel(k); });
    }
    connect(noChecks_, &QCheckBox::clicked, this, [this] {
        // Clears the three checks and lets storeChecks() work out this box's own state. Clicking
        // it while it is already ticked unticks it for a moment, and storeChecks() ticks it again
        // because no check is chosen.
        for (QCheckBox* box : achieve_) {
            box->setChecked(false);
        }
        storeChecks();
    });
    column->addLayout(boxes);

    checkPanel_ = new QFrame;
    checkPanel_->setObjectName(QStringLiteral("CheckPanel"));
    checkPanel_->setAutoFillBackground(true);
    checkPanel_->setFrameShape(QFrame::StyledPanel);
    auto* lists = new QGridLayout(checkPanel_);
    firstListCaption_ = new QLabel;
    secondListCaption_ = new QLabel;
    firstList_ = new QListWidget;
    firstList_->setObjectName(QStringLiteral("CheckList1"));
    secondList_ = new QListWidget;
    secondList_->setObjectName(QStringLiteral("CheckList2"));
    for (QListWidget* list : {firstList_, secondList_}) {
        list->setFixedHeight(84);
        connect(list, &QListWidget::currentRowChanged, this, [this] {
            // switchCheckPanel() empties and refills these lists, which changes their current row;
            // without this test those changes would overwrite the rows kept in choice_.
            if (filling_) {
                return;
            }
            // A list without a current row reports -1, which is stored as row 0. That is also the
            // case for the second list while ranks are shown, but b is not used then.
            const int a = std::max(0, firstList_->currentRow());
            const int b = std::max(0, secondList_->currentRow());
            // Each kind has its own fields in choice_, so looking at another kind's lists and
            // coming back finds the earlier rows again. A row is stored even while the kind's box
            // is unticked; the box alone decides whether the check is on.
            if (checkKind_ == RatingKind) {
                choice_.ratingPuzzle = a;
                choice_.ratingLevel = b;
            } else if (checkKind_ == ExperienceKind) {
                choice_.experiencePuzzle = a;
                choice_.experienceLevel = b;
            } else {
                choice_.rankIndex = a;
            }
            storeChecks();
        });
    }
    lists->addWidget(firstListCaption_, 0, 0);
    lists->addWidget(secondListCaption_, 0, 1);
    lists->addWidget(firstList_, 1, 0);
    lists->addWidget(secondList_, 1, 1);
    QFont listFont = firstList_->font();
    listFont.setPixelSize(11);
    firstList_->setFont(listFont);
    secondList_->setFont(listFont);
    column->addWidget(checkPanel_);

    auto* failure = new QLabel(QStringLiteral("Response for Failure"));
    failure->setFont(bold);
    column->addWidget(failure);
    auto* failureRow = new QHBoxLayout;
    failurePortrait_ = new QLabel;
    failurePortrait_->setObjectName(QStringLiteral("FailurePicture"));
    failurePortrait_->setFixedSize(64, 64);
    failurePortrait_->setScaledContents(true);
    failurePortrait_->setFrameShape(QFrame::StyledPanel);
    auto* failureColumn = new QVBoxLayout;
    failureText_ = textBox("FailureText", 40);
    failurePortraits_ = new QComboBox;
    failurePortraits_->setObjectName(QStringLiteral("FailurePortraits"));
    failureColumn->addWidget(failureText_);
    failureColumn->addWidget(failurePortraits_);
    failureRow->addWidget(failurePortrait_, 0, Qt::AlignTop);
    failureRow->addLayout(failureColumn, 1);
    column->addLayout(failureRow);
    connect(failureText_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            storeFailure();
        }
    });
    connect(failurePortraits_, &QComboBox::activated, this, [this] {
        storeFailure();
        showPortraits();
    });
    // Comes after the lists, captions and frame exist, as it writes to them. It also gives
    // checkKind_ its first value, which showStepPage() falls back on for a step without checks.
    switchCheckPanel(RatingKind);
    return page;
}

QWidget* CourseEditorWindow::buildMediaPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(wrapped(QStringLiteral("Please specify any materials you wish to display to "
                                             "the trainee at the current step of the course. Take "
                                             "care to adhear to size and file format "
                                             "restrictions.")));
    auto* grid = new QGridLayout;
    struct Row {
        QString caption;
        QString filter;
    };
    const QString pictures = QStringLiteral("Picture Files (*.bmp *.BMP *.jpg *.JPG *.png *.PNG)");
    const Row rows[] = {
        {QStringLiteral("Image Files [1]"), pictures},
        {QStringLiteral("[2]"), pictures},
        {QStringLiteral("[3]"), pictures},
        {QStringLiteral("Sound File"), QStringLiteral("Sound Files (*.wav *.WAV *.mid *.MID)")},
        {QStringLiteral("Video File"),
         QStringLiteral("Video Files (*.avi *.AVI *.mpg *.MPG *.mov *.MOV)")}};
    for (int i = 0; i < 5; ++i) {
        // The byte array is a temporary that lives until lineBox() has returned, and
        // setObjectName() has copied the characters by then.
        QLineEdit* box = lineBox(QStringLiteral("Media%1").arg(i + 1).toLatin1().constData());
        auto* browse = new QPushButton(QStringLiteral("..."));
        browse->setObjectName(QStringLiteral("Browse%1").arg(i + 1));
        browse->setFixedWidth(28);
        grid->addWidget(new QLabel(rows[i].caption), i, 0, Qt::AlignRight);
        grid->addWidget(box, i, 1);
        grid->addWidget(browse, i, 2);
        media_[size_t(i)] = box;
        // The row number is used as the course::Media value, so the order of the rows above has to
        // match that enumeration.
        const auto which = course::Media(i);
        connect(box, &QLineEdit::editingFinished, this,
                [this, box, which] { editor_.setMedia(which, box->text()); });
        const QString filter = rows[i].filter;
        connect(browse, &QPushButton::clicked, this, [this, box, which, filter] {
            const QString file = chooseFile_(QStringLiteral("Choose a file"), QString(), filter);
            if (!file.isEmpty()) {
                // setText() does not emit editingFinished, so the chosen file has to be stored by
                // the next line. A cancelled dialog skips both and keeps the old entry.
                box->setText(file);
                editor_.setMedia(which, file);
            }
        });
    }
    column->addLayout(grid);
    column->addWidget(new QLabel(QStringLiteral("Internet Links")));
    auto* links = new QGridLayout;
    for (int k = 0; k < 3; ++k) {
        linkTexts_[size_t(k)] =
            lineBox(QStringLiteral("LinkText%1").arg(k + 1).toLatin1().constData());
        linkAddresses_[size_t(k)] =
            lineBox(QStringLiteral("LinkUrl%1").arg(k + 1).toLatin1().constData());
        // Each link takes two grid rows, 2k for the text and 2k + 1 for the address, so the third
        // link (k = 2) stands in rows 4 and 5.
        links->addWidget(new QLabel(QStringLiteral("[%1] Text :").arg(k + 1)), 2 * k, 0,
                         Qt::AlignRight);
        links->addWidget(linkTexts_[size_t(k)], 2 * k, 1);
        links->addWidget(new QLabel(QStringLiteral("URL :")), 2 * k + 1, 0, Qt::AlignRight);
        links->addWidget(linkAddresses_[size_t(k)], 2 * k + 1, 1);
        for (QLineEdit* box : {linkTexts_[size_t(k)], linkAddresses_[size_t(k)]}) {
            // The editor takes a link as a pair, so finishing either box sends both; the one not
            // being edited goes along with its present text.
            connect(box, &QLineEdit::editingFinished, this, [this, k] {
                editor_.setLink(k, linkTexts_[size_t(k)]->text(),
                                linkAddresses_[size_t(k)]->text());
            });
        }
    }
    column->addLayout(links);
    column->addStretch();
    return page;
}

void CourseEditorWindow::buildCompilePanel() {
    compilePanel_ = new QFrame(this);
    compilePanel_->setObjectName(QStringLiteral("CompilePanel"));
    compilePanel_->setFrameShape(QFrame::Panel);
    compilePanel_->setFrameShadow(QFrame::Raised);
    compilePanel_->setLineWidth(2);
    compilePanel_->setAutoFillBackground(true);
    compilePanel_->setGeometry(6, 60, 298, 340);
    auto* column = new QVBoxLayout(compilePanel_);
    compileLog_ = new QPlainTextEdit;
    compileLog_->setObjectName(QStringLiteral("CompileLog"));
    compileLog_->setReadOnly(true);
    compileLog_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    column->addWidget(compileLog_, 1);
    auto* row = new QHBoxLayout;
    begin_ = new QPushButton(QStringLiteral("Begin"));
    begin_->setObjectName(QStringLiteral("Begin"));
    compileClose_ = new QPushButton(QStringLiteral("Close"));
    compileClose_->setObjectName(QStringLiteral("CompileClose"));
    row->addStretch();
    row->addWidget(begin_);
    row->addWidget(compileClose_);
    column->addLayout(row);
    connect(begin_, &QPushButton::clicked, this, &CourseEditorWindow::beginCompile);
    connect(compileClose_, &QPushButton::clicked, this, [this] {
        // The button has two roles. During a compile it reads "Abort" and just raises a flag,
        // which the compiler asks for through the function given in beginCompile(); the panel
        // stays up so that the log can be read. Once the run is over, the next press closes the
        // panel and enables the editor again.
        if (compiling_) {
            abortRequested_ = true;
            return;
        }
        compilePanel_->hide();
        body_->setEnabled(true);
    });
    compilePanel_->hide();
}

// Enables the step, preview and compile buttons once the main info is complete. It has to be
// called after a change to the main info and after a change of step.
void CourseEditorWindow::mainInfoChanged() {
    const bool complete = editor_.mainInfoComplete();
    for (QPushButton* b : stepButtons_) {
        b->setEnabled(complete);
    }
    // Must follow the loop, which has just enabled this button along with the others. On step 1 it
    // is disabled again even when the main info is complete.
    previous_->setEnabled(complete && editor_.current() >= 2);
}

void CourseEditorWindow::refillPortraits() {
    const QStringList names = editor_.portraits(characterSet_->currentText());
    const course::StepPage page = editor_.page();
    // Picks the wanted portrait, then the fallback, then the first entry. If the set has "Anger"
    // and "Smile" in that order and the step asks for a portrait not among them, the speech box
    // gets index 1 and the failure box index 0. This changes the boxes only; the document keeps
    // its names until a caller stores new ones.
    const auto refill = [&names](QComboBox* box, const QString& chosen, const QString& fallback) {
        box->clear();
        box->addItems(names);
        int i = names.indexOf(chosen);
        i = i >= 0 ? i : names.indexOf(fallback);
        box->setCurrentIndex(std::max(0, i));
    };
    refill(portraits_, page.portrait, QStringLiteral("Smile"));
    refill(failurePortraits_, page.failurePortrait, QStringLiteral("Anger"));
    showPortraits();
}

// Draws what the combo boxes show rather than what the document holds, so the boxes must be up to
// date before this is called.
void CourseEditorWindow::showPortraits() {
    const QString set = characterSet_->currentText();
    showPicture(portrait_, editor_.portraitPath(set, portraits_->currentText()));
    showPicture(failurePortrait_, editor_.portraitPath(set, failurePortraits_->currentText()));
}

void CourseEditorWindow::showStepPage() {
    // Without the flag, setting the failure text would run storeFailure() and write the portrait
    // now in its combo box, perhaps just a fallback, into the step being shown. The speech and
    // task boxes would likewise store what was just read.
    filling_ = true;
    const course::StepPage page = editor_.page();
    counter_->setText(QStringLiteral("Step : %1/%2").arg(editor_.current()).arg(editor_.total()));
    subTitle_->setText(page.subTitle);
    refillPortraits();
    speech_->setPlainText(page.speech.join(QLatin1Char('\n')));
    task_->setPlainText(page.task.join(QLatin1Char('\n')));
    failureText_->setPlainText(page.failureText);
    // Copied before the boxes and lists are set, because switchCheckPanel() takes its rows from
    // choice_ and storeChecks() later sends the whole of it back.
    choice_ = page.checks;
    achieve_[0]->setChecked(choice_.rating);
    achieve_[1]->setChecked(choice_.experience);
    achieve_[2]->setChecked(choice_.rank);
    noChecks_->setChecked(!choice_.rating && !choice_.experience && !choice_.rank);
    for (size_t i = 0; i < media_.size(); ++i) {
        media_[i]->setText(page.media[i]);
    }
    for (size_t k = 0; k < 3; ++k) {
        linkTexts_[k]->setText(page.links[k].text);
        linkAddresses_[k]->setText(page.links[k].address);
    }
    filling_ = false;
    // Called after the filling is done, because it sets filling_ itself and clears it at its end.
    // The first ticked check decides the lists: a step with experience and rank ticked opens on
    // experience, and a step with none keeps the kind already on view.
    switchCheckPanel(choice_.rating       ? RatingKind
                     : choice_.experience ? ExperienceKind
                     : choice_.rank       ? RankKind
                                          : checkKind_);
    // The current step may have changed, and with it whether there is a previous one.
    mainInfoChanged();
}

void CourseEditorWindow::switchCheckPanel(int kind) {
    // Clearing a list sets its current row to -1, which the handler in buildTaskPage() would store
    // as 0. With the flag up, the rows in choice_ survive until setCurrentRow() below puts them
    // back. The flag is lowered at the end regardless of its earlier state, so this must not be
    // called in the middle of another filling.
    filling_ = true;
    checkKind_ = kind;
    QStringList puzzleNames;
    for (const course::Puzzle& p : course::puzzles()) {
        puzzleNames << p.name;
    }
    firstList_->clear();
    secondList_->clear();
    QColor colour;
    if (kind == RankKind) {
        colour = QColor(0, 255, 255);
        firstListCaption_->setText(QStringLiteral("Rank"));
        secondListCaption_->clear();
        firstList_->addItems(course::rankNames());
        firstList_->setCurrentRow(choice_.rankIndex);
    } else {
        const bool rating = kind == RatingKind;
        colour = rating ? QColor(255, 255, 0) : QColor(0, 255, 0);
        firstListCaption_->setText(QStringLiteral("Puzzle"));
        secondListCaption_->setText(rating ? QStringLiteral("Skill Level")
                                           : QStringLiteral("Exp Level"));
        firstList_->addItems(puzzleNames);
        secondList_->addItems(rating ? course::ratingNames() : course::experienceNames());
        firstList_->setCurrentRow(rating ? choice_.ratingPuzzle : choice_.experiencePuzzle);
        secondList_->setCurrentRow(rating ? choice_.ratingLevel : choice_.experienceLevel);
    }
    // A rank is a single choice, so the second list would stand empty beside it.
    secondList_->setVisible(kind != RankKind);
    QPalette palette = checkPanel_->palette();
    // The colour marks the kind of check. It shows because checkPanel_ fills its own background
    // from the palette's Window role, and the captions are set to black to stay readable on these
    // bright colours.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    checkPanel_->setPalette(palette);
    filling_ = false;
}

void CourseEditorWindow::storeChecks() {
    // The ticks are read from the boxes here, while the rows were already put into choice_ by the
    // list handler, so the editor receives both together.
    choice_.rating = achieve_[0]->isChecked();
    choice_.experience = achieve_[1]->isChecked();
    choice_.rank = achieve_[2]->isChecked();
    // Derived from the other three, so the box can never be ticked beside a chosen check.
    noChecks_->setChecked(!choice_.rating && !choice_.experience && !choice_.rank);
    editor_.setChecks(choice_);
}

void CourseEditorWindow::storeFailure() {
    // Portrait and text are stored as a pair, so a change to either one sends both.
    editor_.setFailure(failurePortraits_->currentText(), boxLines(failureText_));
}

void CourseEditorWindow::askDelete() {
    // A course keeps at least one step, so with a single step left the button does nothing.
    if (editor_.total() < 2) {
        return;
    }
    panel_->showMessage(
        QStringLiteral("Are you sure you want to delete Step %1 ?").arg(editor_.current()),
        {{QStringLiteral("Delete"),
          [this] {
              // Runs when Delete is pressed, not when the question is put. The page is then filled
              // again from whichever step the editor has made current.
              editor_.deleteStep();
              showStepPage();
          }},
         {QStringLiteral("Cancel"), {}}});
}

void CourseEditorWindow::insertStep() {
    editor_.insertStep();
    showStepPage();
}

void CourseEditorWindow::load() {
    const QString file = chooseFile_(QStringLiteral("Load Course"), editor_.folders().savedFiles(),
                                     QStringLiteral("Pirate Trainer Saved Files (*.pts *.PTS)"));
    if (file.isEmpty()) {
        return;
    }
    // A file that cannot be loaded ends here, before any widget is touched, so the pages go on
    // showing what they did.
    if (!editor_.load(file)) {
        message(QStringLiteral("\"%1\" is not a training course document.").arg(file));
        return;
    }
    // Needed for the description, whose textChanged would otherwise store it again and mark it as
    // an edit by the user.
    filling_ = true;
    const QStringList& doc = editor_.document();
    title_->setText(doc[course::TitleLine]);
    author_->setText(doc[course::AuthorLine]);
    fileName_->setText(doc[course::FileNameLine]);
    description_->setPlainText(doc[course::DescriptionLine]);
    // findText() gives -1 for a set that is not installed, and the first set is shown instead.
    // This has to happen before showStepPage(), which lists the portraits of the set in this box.
    characterSet_->setCurrentIndex(
        std::max(0, characterSet_->findText(doc[course::CharacterSetLine])));
    filling_ = false;
    pages_->setCurrentIndex(0);
    showStepPage();
}

void CourseEditorWindow::beginCompile() {
    compiling_ = true;
    // Reset before each run, or an abort from the last one would stop this one at its first check.
    abortRequested_ = false;
    // Events are handled while the compiler runs, so an enabled Begin could start a second run
    // inside the first. It stays disabled afterwards; opening the panel again enables it.
    begin_->setEnabled(false);
    compileClose_->setText(QStringLiteral("Abort"));
    // The compile panel's log has told every step and the outcome already.
    std::ignore = course::compileCourse(
        editor_.folders(), editor_.document(),
        [this](const QString& line) { compileLog_->appendPlainText(line); },
        [this] {
            // The compile runs in the interface's own thread, so a click on Abort can arrive only
            // if events are handled here. The click raises abortRequested_, and the return value
            // passes it to the compiler.
            QCoreApplication::processEvents();
            return abortRequested_;
        });
    // Cleared once the compiler has returned, whether it finished or was aborted, so that the
    // button closes the panel again instead of asking for an abort.
    compiling_ = false;
    compileClose_->setText(QStringLiteral("Close"));
}

void CourseEditorWindow::message(const QString& text) {
    panel_->showMessage(text, {{QStringLiteral("Close"), {}}});
}

} // namespace th
