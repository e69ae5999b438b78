/*
 * Keeps one course document and the number of the current step, and edits the document's lines
 * directly. page() translates the current step into what the step pages show, and the setters
 * translate back, so each pair must agree on list positions and special values. Nearly all step
 * edits go through replaceSection(), which needs the section tags of the step template to be
 * there. Adding or removing a step must leave the number lines consecutive and the count line
 * correct, since stepLine() and total() depend on them.
 */
#include "trainer/CourseEditor.h"

#include "trainer/TaskCheck.h"

#include <QDir>
#include <QFileInfo>

namespace th::course {

namespace {

const QString endAll = QStringLiteral("<<END-ALL>>");

// Indexed by the Media enum, so both must keep the same order, as must the media list built in
// page().
const std::array<QString, 5> mediaTagNames{
    QStringLiteral("<<PICTURE1>>"), QStringLiteral("<<PICTURE2>>"), QStringLiteral("<<PICTURE3>>"),
    QStringLiteral("<<SOUND>>"), QStringLiteral("<<VIDEO>>")};

QStringList typedLines(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) {
        out << CourseEditor::typed(l);
    }
    return out;
}

// A path or an address is kept as typed, except that it may not begin like a tag.
QString untagged(QString text) {
    // Every leading "<" goes, as removing a single one from "<<<a" would still leave a tag. Later
    // ones stay: "a<b" is unchanged.
    while (text.startsWith(QLatin1Char('<'))) {
        text.remove(0, 1);
    }
    return text;
}

int puzzleIndex(const QString& code) {
    for (int i = 0; i < puzzles().size(); ++i) {
        if (puzzles()[i].code == code) {
            return i;
        }
    }
    // An unknown code selects the first puzzle of the list, so the result can always be used as a
    // list position.
    return 0;
}

} // namespace

CourseEditor::CourseEditor(const QString& programFolder, const QString& author)
    : folders_(programFolder) {
    // Ten blank header lines put the first step's number line at index 10, where isValid() looks
    // for it. File name, title and description stay empty, so the course cannot be saved until
    // they are set.
    for (int i = 0; i < FirstStepLine; ++i) {
        document_ << QString();
    }
    document_[AuthorLine] = typed(author);
    document_[StepsLine] = QStringLiteral("1");
    document_[CharacterSetLine] = QStringLiteral("Default");
    document_ << stepTemplate(1) << endAll;
}

QStringList CourseEditor::characterSets() const {
    QDir().mkpath(folders_.characters());
    return QDir(folders_.characters()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList CourseEditor::portraits(const QString& set) const {
    QStringList names;
    for (const QFileInfo& f :
         QDir(folders_.characterSet(set))
             .entryInfoList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
        // Only the last extension is cut: "a.b.bmp" gives "a.b", from which portraitPath() can
        // rebuild the file name.
        names << f.completeBaseName();
    }
    return names;
}

QString CourseEditor::portraitPath(const QString& set, const QString& portrait) const {
    return folders_.characterSet(set) + QLatin1Char('/') + portrait + QStringLiteral(".bmp");
}

bool CourseEditor::mainInfoComplete() const {
    // Direct indexing is valid because the constructor and load() both leave a document that
    // reaches beyond the header.
    for (int l = FileNameLine; l <= DescriptionLine; ++l) {
        if (document_[l].isEmpty() || document_[l] == QLatin1String(" ")) {
            return false;
        }
    }
    return true;
}

Result<void, Refusal> CourseEditor::setFileName(const QString& name) {
    // An empty name is accepted so that the field can be cleared; save() refuses the course while
    // it is empty.
    if (!name.isEmpty() && !isValidFileName(name)) {
        return refuse(QStringLiteral("Please only use letters and numbers in the file name for "
                                     "your course."));
    }
    document_[FileNameLine] = name;
    return {};
}

Result<void, Refusal> CourseEditor::setTitle(const QString& title) {
    if (!title.isEmpty() && !checkTitle(title)) {
        return refuse(
            QStringLiteral("Please only use letters and numbers in the title of your course."));
    }
    document_[TitleLine] = title;
    return {};
}

void CourseEditor::setAuthor(const QString& author) {
    // The replacement is one character for one, so cutting after it keeps exactly the first 30
    // characters typed.
    document_[AuthorLine] = typed(author).left(30);
}

void CourseEditor::setDescription(const QStringList& lines) {
    document_[DescriptionLine] = typed(joined(lines)).left(200);
}

void CourseEditor::setCharacterSet(const QString& set) {
    document_[CharacterSetLine] = untagged(set);
}

int CourseEditor::stepLine() const {
    // The step is looked up anew on each call, because edits shift the lines and a stored index
    // would go stale.
    for (int i = 0; i < document_.size(); ++i) {
        if (document_[i] == stepTag(current_)) {
            return i;
        }
    }
    return -1;
}

StepPage CourseEditor::page() const {
    StepPage p;
    const int at = stepLine();
    if (at < 0) {
        return p;
    }
    const Step step = parseStep(document_, at);
    // setSubTitle() stores a single blank for an empty subtitle, and it is turned back here so the
    // box appears empty.
    p.subTitle = step.subTitle == QLatin1String(" ") ? QString() : step.subTitle;
    p.portrait = step.portrait;
    p.speech = step.speech;
    p.task = step.task;
    for (const QString& l : step.checks) {
        const std::optional<TaskCheck> check = parse(l);
        // A line that does not parse as a check is left out of the page. As the check section is
        // rewritten as a whole by setChecks(), such a line is lost then.
        if (!check) {
            continue;
        }
        switch (check->kind) {
        case TaskCheck::Kind::Rating:
            p.checks.rating = true;
            p.checks.ratingPuzzle = puzzleIndex(check->puzzle);
            // Rating levels are stored two above their list position: level 5 shows as position 3,
            // and setChecks() writes 3 + 2 = 5 again. A level outside the list is moved to its
            // nearest end.
            p.checks.ratingLevel = std::clamp(check->level - 2, 0, int(ratingNames().size()) - 1);
            break;
        case TaskCheck::Kind::Experience:
            p.checks.experience = true;
            p.checks.experiencePuzzle = puzzleIndex(check->puzzle);
            // Experience levels are offset by one instead: level 1 is position 0.
            p.checks.experienceLevel =
                std::clamp(check->level - 1, 0, int(experienceNames().size()) - 1);
            break;
        case TaskCheck::Kind::Rank:
            p.checks.rank = true;
            // indexOf() gives -1 for an unknown rank, which becomes the first entry.
            p.checks.rankIndex = std::max(0, int(rankNames().indexOf(check->rank)));
            break;
        }
    }
    // A step without a failure section keeps an empty text box and the default portrait.
    const int fail = int(document_.indexOf(QStringLiteral("<<TASK-FAIL>>"), at));
    // parseStep() supplies the default text when the section is empty, so the document itself is
    // asked whether a line follows the tag. Otherwise the box would show the default as if it had
    // been typed.
    const bool hasFailure = fail >= 0 && fail + 1 < document_.size() && !isTag(document_[fail + 1]);
    p.failurePortrait = step.failurePortrait;
    p.failureText = hasFailure ? step.failureText : QString();
    p.media = {step.pictures[0], step.pictures[1], step.pictures[2], step.sound, step.video};
    p.links = step.links;
    return p;
}

// Swaps the content of one section and leaves its tag in place. Nothing happens when the current
// step or the tag is missing. The new lines must not begin with "<<", or they would split the
// section; callers convert typed text beforehand.
void CourseEditor::replaceSection(const QString& tag, const QStringList& lines) {
    const int at = stepLine();
    if (at < 0) {
        return;
    }
    int i = at + 1;
    // Stopping at the end tag keeps the search inside the current step; otherwise a missing
    // section would be filled in a later step.
    while (i < document_.size() && document_[i] != tag &&
           document_[i] != QLatin1String("<<END-STEP>>")) {
        ++i;
    }
    if (i >= document_.size() || document_[i] != tag) {
        return;
    }
    ++i;
    // The index stays put, as each removal moves the next line into its place. It ends on the
    // following tag, so the new lines are inserted in order before that tag.
    while (i < document_.size() && !isTag(document_[i])) {
        document_.removeAt(i);
    }
    for (const QString& l : lines) {
        document_.insert(i++, l);
    }
}

void CourseEditor::setSubTitle(const QString& text) {
    const int at = stepLine();
    if (at >= 0) {
        const QString t = typed(text);
        document_[at + 1] = t.isEmpty() ? QStringLiteral(" ") : t;
    }
}

void CourseEditor::setPortrait(const QString& portrait) {
    const int at = stepLine();
    if (at >= 0) {
        document_[at + 2] = untagged(portrait);
    }
}

void CourseEditor::setSpeech(const QStringList& lines) {
    replaceSection(QStringLiteral("<<TEXT>>"), typedLines(lines));
}

void CourseEditor::setTask(const QStringList& lines) {
    replaceSection(QStringLiteral("<<TASK>>"), typedLines(lines));
}

void CourseEditor::setChecks(const CheckChoice& c) {
    QStringList lines;
    // value() gives an empty entry for a position outside the list, where indexing would be
    // invalid.
    const auto code = [](int i) { return puzzles().value(i).code; };
    if (c.rating) {
        lines << format({TaskCheck::Kind::Rating, code(c.ratingPuzzle), c.ratingLevel + 2, {}});
    }
    if (c.experience) {
        lines << format(
            {TaskCheck::Kind::Experience, code(c.experiencePuzzle), c.experienceLevel + 1, {}});
    }
    if (c.rank) {
        lines << format({TaskCheck::Kind::Rank, {}, 0, rankNames().value(c.rankIndex)});
    }
    replaceSection(QStringLiteral("<<TASK-CHECK>>"), lines);
}

void CourseEditor::setFailure(const QString& portrait, const QStringList& text) {
    const QString joinedText = typed(joined(text));
    // With an empty text the portrait is dropped too, and parseStep() then falls back on both
    // defaults.
    replaceSection(QStringLiteral("<<TASK-FAIL>>"),
                   joinedText.isEmpty() ? QStringList{}
                                        : QStringList{untagged(portrait), joinedText});
}

void CourseEditor::setMedia(Media which, const QString& path) {
    const QString line = untagged(path);
    replaceSection(mediaTagNames[size_t(which)],
                   line.isEmpty() ? QStringList{} : QStringList{line});
}

void CourseEditor::setLink(int which, const QString& text, const QString& address) {
    const QString t = typed(text);
    const QString a = untagged(address);
    // When either part is given, both lines are written, because parseStep() tells text and
    // address apart by position. An address alone is stored as an empty line followed by the
    // address.
    replaceSection(QStringLiteral("<<LINK%1>>").arg(which + 1),
                   t.isEmpty() && a.isEmpty() ? QStringList{} : QStringList{t, a});
}

void CourseEditor::nextStep() {
    // Only the last step leads to a new one; elsewhere the call just moves on. With 3 steps and
    // the third current, step 4 goes in before the closing tag, the count line becomes 4 and step
    // 4 is current.
    if (current_ == total()) {
        const qsizetype end = document_.lastIndexOf(endAll);
        const QStringList step = stepTemplate(current_ + 1);
        qsizetype at = end < 0 ? document_.size() : end;
        for (const QString& l : step) {
            document_.insert(at++, l);
        }
        // A loaded document may lack the closing tag; it is added after the new step.
        if (end < 0) {
            document_ << endAll;
        }
        document_[StepsLine] = QString::number(current_ + 1);
    }
    ++current_;
}

void CourseEditor::previousStep() {
    current_ = std::max(1, current_ - 1);
}

bool CourseEditor::deleteStep() {
    const int at = stepLine();
    // The count comes from the header line, and the last remaining step is kept so that the
    // document stays valid.
    if (total() < 2 || at < 0) {
        return false;
    }
    qsizetype end = document_.indexOf(QStringLiteral("<<END-STEP>>"), at);
    end = end < 0 ? document_.size() - 1 : end;
    // The blank line after the end tag came with the step template, so it is removed too and
    // blanks do not pile up.
    if (end + 1 < document_.size() && document_[end + 1].isEmpty()) {
        ++end;
    }
    document_.remove(at, end - at + 1);
    renumber(document_);
    // Deleting step 3 of 3 makes step 2 current. Deleting step 1 keeps the number 1, which now
    // belongs to the former step 2.
    current_ = std::max(1, current_ - 1);
    return true;
}

void CourseEditor::insertStep() {
    const int at = stepLine();
    if (at < 0) {
        return;
    }
    qsizetype i = at;
    // The new step carries the current number for a moment, so that number occurs twice until
    // renumber() runs. The new one comes first and keeps it, so current_ needs no change.
    // Subtitles are not renumbered: an old "Step 2." keeps its words as step 3.
    for (const QString& l : stepTemplate(current_)) {
        document_.insert(i++, l);
    }
    renumber(document_);
}

QString CourseEditor::save() const {
    if (!mainInfoComplete()) {
        return QStringLiteral("Please complete all information on the Main Info page before "
                              "attempting to save your course.");
    }
    const QString name = document_[FileNameLine] + QStringLiteral(".pts");
    // The document is written in its editable form, with media paths as entered; reducing them to
    // file names is left to compileCourse().
    if (!write(folders_.savedFiles() + QLatin1Char('/') + name, document_)) {
        return QStringLiteral("Your course could not be saved as \"%1\".").arg(name);
    }
    return QStringLiteral("Your course has been saved as \"%1\" in the Pirate Trainer SavedFiles "
                          "Folder.")
        .arg(name);
}

bool CourseEditor::load(const QString& path) {
    const auto lines = read(path);
    // The new lines are checked before document_ is touched, so a failed load keeps the course
    // being edited.
    if (!lines) {
        return false;
    }
    document_ = *lines;
    // A character set without a folder here is replaced by the first one by name, or by "Default"
    // when there are no folders. The change is made in memory, not in the file.
    if (!characterSets().contains(document_[CharacterSetLine])) {
        document_[CharacterSetLine] = characterSets().value(0, QStringLiteral("Default"));
    }
    // read() accepts only documents that begin with step 1, so this step exists.
    current_ = 1;
    return true;
}

QString CourseEditor::typed(QString text) {
    return text.replace(QLatin1Char('<'), QLatin1Char('('))
        .replace(QLatin1Char('>'), QLatin1Char(')'));
}

QString CourseEditor::joined(const QStringList& lines) {
    QString out;
    for (const QString& l : lines) {
        // {"a", "b"} and {"a ", "b"} both give "a b". An empty line adds nothing, so {"a", "",
        // "b"} gives "a b" as well, with a single blank.
        if (!out.isEmpty() && !l.isEmpty() && !out.endsWith(QLatin1Char(' ')) &&
            !l.startsWith(QLatin1Char(' '))) {
            out += QLatin1Char(' ');
        }
        out += l;
    }
    return out;
}

} // namespace th::course
