/*
 * Shows the chat queue as a numbered list and lets the user take a message off it. The queue owns
 * the data: draw rebuilds all rows from its slots, on showing and on each change while visible.
 * Each row carries its slot number, which both removal and the kept selection depend on.
 */
#include "windows/ChatQueueList.h"

#include "core/ChatQueue.h"
#include "windows/SideWindowLook.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace th {

namespace {

// A message as the officer reads it: the carriage return that starts a said line and the "|"
// that asks for the chat window back are not his words.
QString shown(QString message) {
    if (message.startsWith(QLatin1Char('|'))) {
        message.remove(0, 1);
    }
    // Carriage returns go wherever they stand, but only one leading "|" is dropped, and runs of
    // spaces shrink to one: "|\rHello  there" is shown as "Hello there".
    return message.remove(QLatin1Char('\r')).simplified();
}

} // namespace

ChatQueueList::ChatQueueList(ChatQueue& queue, QWidget* parent)
    : QWidget(parent, Qt::Tool), queue_(queue) {
    lookLikeSideWindow(*this, "ChatQueueList", QStringLiteral("TH Chat Queue"));
    // Closing only hides the window, so the same object can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* caption = new QLabel(QStringLiteral("What Tallyhand will type, first to last:"), this);
    layout->addWidget(caption);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("queue"));
    list_->setAccessibleName(QStringLiteral("Queued messages"));
    list_->setColumnCount(3);
    list_->setHeaderLabels(
        {QStringLiteral("#"), QStringLiteral("Queued by"), QStringLiteral("Message")});
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    list_->setStyleSheet(QStringLiteral("QTreeWidget { background: white; color: black; }"));
    layout->addWidget(list_);
    remove_ = new QPushButton(QStringLiteral("Remove"), this);
    remove_->setObjectName(QStringLiteral("remove"));
    remove_->setToolTip(
        QStringLiteral("Take the chosen message off the queue before it is typed."));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove_);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(remove_, &QPushButton::clicked, this, &ChatQueueList::removeChosen);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(list_, &QTreeWidget::currentItemChanged, this, &ChatQueueList::drawRemove);
    // Changes are ignored while hidden, since showEvent redraws before the window appears.
    connect(&queue_, &ChatQueue::changed, this, [this] {
        if (isVisible()) {
            draw();
        }
    });
    resize(420, 260);
}

void ChatQueueList::showEvent(QShowEvent* event) {
    draw();
    QWidget::showEvent(event);
}

void ChatQueueList::draw() {
    // Slots count from 1, so 0 stands for no selection and matches no row below.
    const int chosen =
        list_->currentItem() ? list_->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    // Clearing and reselecting would otherwise call drawRemove in the middle of the rebuild. As
    // the signal is blocked, it is called by hand at the end.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (int n = 1; n <= ChatQueue::slotCount; ++n) {
        // Empty slots get no row, so a row's position can differ from its slot number; use the
        // number stored under UserRole.
        if (queue_.slot(n).isEmpty()) {
            continue;
        }
        const bool typing = n == 1 && queue_.typing();
        const QString origin =
            queue_.origin(n).isEmpty() ? QStringLiteral("Tallyhand") : queue_.origin(n);
        auto* item = new QTreeWidgetItem(
            list_, {QString::number(n), typing ? origin + QStringLiteral(" (typing)") : origin,
                    shown(queue_.slot(n))});
        item->setData(0, Qt::UserRole, n);
        if (n == chosen) {
            list_->setCurrentItem(item);
        }
    }
    for (int c = 0; c < 2; ++c) {
        list_->resizeColumnToContents(c);
    }
    drawRemove();
}

void ChatQueueList::drawRemove() {
    const QTreeWidgetItem* current = list_->currentItem();
    // The message in slot 1 cannot be removed while it is being typed; slot 2 still can.
    remove_->setEnabled(current &&
                        !(current->data(0, Qt::UserRole).toInt() == 1 && queue_.typing()));
}

// The list is not touched here. The row goes when the queue reports its change and draw runs.
void ChatQueueList::removeChosen() {
    if (const QTreeWidgetItem* current = list_->currentItem()) {
        queue_.remove(current->data(0, Qt::UserRole).toInt());
    }
}

} // namespace th
