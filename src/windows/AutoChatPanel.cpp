/*
 * Edits the AutoChat messages in two tables laid over the main window. open() copies the AutoChat
 * tables into the cells, where edits stay until save() writes them back and on to the files, or
 * cancel() reloads the files and refills the cells. Both work on the folder that open() stored,
 * and both announce the changed tables before closing the panel. A delegate on each editor applies
 * the length limit while typing, and the tables' rules once more when a cell is committed.
 */
#include "windows/AutoChatPanel.h"

#include "core/FileWriter.h"
#include "crew/AutoChatTables.h"
#include "windows/ToolTipStyle.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace th {

namespace {

constexpr int keyColumn = 0;
constexpr int messageColumn = 1;

// The editors' cell editing as the tables rule it: a typed character the cell does not take is
// refused and the focus goes to "Save"; a committed text is cut, and with unique keys a key
// the tables refuse is not taken.
class LimitDelegate : public QStyledItemDelegate {
public:
    LimitDelegate(QWidget* focusOnRefusal, bool uniqueKeys, QObject* parent)
        : QStyledItemDelegate(parent), focusOnRefusal_(focusOnRefusal), uniqueKeys_(uniqueKeys) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const bool keyCell = uniqueKeys_ && index.column() == keyColumn;
        // The cells hold text, for which Qt's default editor is a line edit, so the cast holds.
        // With no result the model is not written and the cell keeps its old text.
        if (const auto text = AutoChatTables::committedCell(
                static_cast<QLineEdit*>(editor)->text(),
                keyCell ? std::optional<QStringList>(otherKeys(*model, index)) : std::nullopt)) {
            model->setData(index, *text);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* editor = qobject_cast<QLineEdit*>(object);
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Keys such as the arrows give no text, and Backspace gives a control character; both
            // pass, so a full cell can still be shortened.
            if (editor && !typed.isEmpty() && typed[0].isPrint() &&
                !AutoChatTables::takesTyping(editor->text().size() - editor->selectedText().size(),
                                             typed.size())) {
                // Losing the focus makes the base delegate commit the cell and close its editor;
                // returning true keeps the refused character out of it.
                focusOnRefusal_->setFocus();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    static QStringList otherKeys(const QAbstractItemModel& model, const QModelIndex& index) {
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row) {
            // The edited row is left out, or committing an unchanged key would clash with itself.
            if (row != index.row()) {
                keys << model.index(row, keyColumn).data().toString();
            }
        }
        return keys;
    }

    QWidget* focusOnRefusal_;
    bool uniqueKeys_;
};

QTableWidget* editor(int rows, int keyWidth, int messageWidth, const QString& hint,
                     QWidget* parent) {
    auto* table = new QTableWidget(rows, 2, parent);
    table->setHorizontalHeaderLabels({QStringLiteral("Btn"), QStringLiteral("Chat Message")});
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(18);
    table->horizontalHeader()->setFixedHeight(18);
    table->setColumnWidth(keyColumn, keyWidth);
    table->setColumnWidth(messageColumn, messageWidth);
    table->setToolTip(hint);
    // With all triggers on, a cell opens for editing as soon as it becomes current, without a
    // double click.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    return table;
}

QTableWidgetItem* item(const QString& text, bool editable) {
    auto* cell = new QTableWidgetItem(text);
    if (!editable) {
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    }
    return cell;
}

QString cellText(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* cell = table.item(row, column);
    // QTableWidget gives null for a cell that has no item; it reads as an empty text.
    return cell ? cell->text() : QString();
}

} // namespace

AutoChatPanel::AutoChatPanel(AutoChatTables& tables, FileWriter& files, QWidget* parent)
    : QFrame(parent), tables_(tables), files_(files) {
    // The style sheet below selects the frame by this name; renaming it here alone would lose the
    // background.
    setObjectName(QStringLiteral("AutoChatPanel"));
    setFixedSize(193, 553);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#AutoChatPanel { background: #101838; } QLabel { color: white; "
                                 "background: none; }") +
                  toolTipStyle());

    auto* title = new QLabel(QStringLiteral("AutoChat Messages"), this);
    title->move(40, 4);
    title->setStyleSheet(QStringLiteral("font-size: 13px; text-decoration: underline;"));

    // Made before the editors, whose delegates keep this pointer as the place the focus goes after
    // a refusal.
    save_ = new QPushButton(QStringLiteral("Save"), this);
    save_->setObjectName(QStringLiteral("AutoChatSave"));
    save_->setGeometry(18, 526, 70, 22);
    save_->setToolTip(QStringLiteral("Save changes made to your autochat messages."));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("AutoChatCancel"));
    cancel->setGeometry(106, 526, 70, 22);
    connect(save_, &QPushButton::clicked, this, &AutoChatPanel::save);
    connect(cancel, &QPushButton::clicked, this, &AutoChatPanel::cancel);

    mainEditor_ = editor(AutoChatTables::mainCount, 39, 141,
                         QStringLiteral("Enter a message and custom button name for any of the "
                                        "four main AutoChat buttons."),
                         this);
    mainEditor_->setObjectName(QStringLiteral("AutoChatMainEditor"));
    mainEditor_->setGeometry(4, 22, 185, 98);
    // setItemDelegate() does not take ownership, so the table is also given as the delegate's
    // parent and deletes it. Only this editor asks for unique keys.
    mainEditor_->setItemDelegate(new LimitDelegate(save_, true, mainEditor_));

    letterEditor_ = editor(AutoChatTables::letterCount, 22, 158,
                           QStringLiteral("Enter a message for any button A-Y. Press the button on "
                                          "the autochat panel to say the message in Puzzle "
                                          "Pirates."),
                           this);
    letterEditor_->setObjectName(QStringLiteral("AutoChatLetterEditor"));
    letterEditor_->setGeometry(4, 121, 185, 402);
    letterEditor_->setItemDelegate(new LimitDelegate(save_, false, letterEditor_));
    // A child widget would otherwise appear together with its parent; the panel waits for open().
    hide();
}

void AutoChatPanel::open(const QString& listFolder) {
    listFolder_ = listFolder;
    // Filled on each opening, so the cells show the tables as they are now and not what an earlier
    // opening left.
    fillEditors();
    show();
    raise();
    emit opened();
}

void AutoChatPanel::save() {
    // A cell still being edited counts.
    save_->setFocus();
    for (int k = 0; k < AutoChatTables::mainCount; ++k) {
        tables_.setMainRow(k, cellText(*mainEditor_, k, keyColumn),
                           cellText(*mainEditor_, k, messageColumn));
    }
    // Only the message goes back: the letter keys are fixed and their cells cannot be edited.
    for (int k = 0; k < AutoChatTables::letterCount; ++k) {
        tables_.setLetterMessage(k, cellText(*letterEditor_, k, messageColumn));
    }
    tables_.save(files_, listFolder_);
    tables_.refresh();
    emit tablesChanged();
    dismiss();
}

void AutoChatPanel::cancel() {
    files_.waitUntilWritten(); // a save still queued is what the files hold
    tables_.load(listFolder_);
    // The cells still hold the dropped edits, so they are filled again from the reloaded tables.
    fillEditors();
    emit tablesChanged();
    dismiss();
}

void AutoChatPanel::fillEditors() {
    for (int k = 0; k < AutoChatTables::mainCount; ++k) {
        const AutoChatTables::Row& row = tables_.mains()[std::size_t(k)];
        // setItem() takes ownership and deletes the item it replaces, so the editors can be
        // refilled any number of times.
        mainEditor_->setItem(k, keyColumn, item(row.key, true));
        mainEditor_->setItem(k, messageColumn, item(row.message, true));
    }
    for (int k = 0; k < AutoChatTables::letterCount; ++k) {
        const AutoChatTables::Row& row = tables_.letters()[std::size_t(k)];
        letterEditor_->setItem(k, keyColumn, item(row.key, false));
        letterEditor_->setItem(k, messageColumn, item(row.message, true));
    }
}

void AutoChatPanel::dismiss() {
    hide();
    emit closed();
}

} // namespace th
