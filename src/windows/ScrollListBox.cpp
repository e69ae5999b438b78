#include "windows/ScrollListBox.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace th {

ScrollListBox::ScrollListBox(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(0);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollListBox::scrolled);
}

void ScrollListBox::setEntries(const QStringList& entries) {
    const int top = verticalScrollBar()->value();
    const QSignalBlocker quiet(verticalScrollBar());
    clear();
    // An entry wider than the box (a list's "<<<Crew Gold List>>>" header in a narrow column) is
    // drawn smaller rather than cut short, down to a still readable size.
    constexpr int smallestPixels = 8;
    const int room = viewport()->width() - 8;
    for (const QString& entry : entries) {
        auto* item = new QListWidgetItem(entry, this);
        item->setSizeHint(QSize(0, rowHeight));
        QFont small = font();
        small.setPixelSize(QFontInfo(small).pixelSize());
        while (small.pixelSize() > smallestPixels &&
               QFontMetrics(small).horizontalAdvance(entry) > room) {
            small.setPixelSize(small.pixelSize() - 1);
        }
        if (small.pixelSize() != QFontInfo(font()).pixelSize()) {
            item->setFont(small);
        }
    }
    verticalScrollBar()->setValue(top);
}

QStringList ScrollListBox::entries() const {
    QStringList list;
    for (int i = 0; i < count(); ++i) {
        list << item(i)->text();
    }
    return list;
}

int ScrollListBox::topIndex() const {
    return count() == 0 ? 0 : verticalScrollBar()->value();
}

int ScrollListBox::selectAt(int y) {
    if (count() == 0) {
        return -1;
    }
    const int row = std::min(topIndex() + std::max(0, y) / rowHeight, count() - 1);
    setCurrentRow(row);
    return row;
}

void ScrollListBox::keyPressEvent(QKeyEvent* event) {
    QListWidget::keyPressEvent(event);
    emit keyed();
}

void ScrollListBox::keyReleaseEvent(QKeyEvent* event) {
    QListWidget::keyReleaseEvent(event);
    emit keyed();
}

void ScrollListBox::mousePressEvent(QMouseEvent* event) {
    // Any button picks a row, so the context menu acts on it; below the last row it is the last.
    if (indexAt(event->position().toPoint()).isValid()) {
        QListWidget::mousePressEvent(event);
    } else {
        selectAt(static_cast<int>(event->position().y()));
    }
}

} // namespace th
