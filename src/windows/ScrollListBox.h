#pragma once

#include <QListWidget>

namespace th {

// A list box of fixed 14-pixel rows that scrolls a whole row at a time and reports every
// vertical scroll, so a strip drawn beside it can follow its top row.
class ScrollListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int rowHeight = 14;

    explicit ScrollListBox(QWidget* parent = nullptr);

    // Replaces the items; the top row stays where it was as far as the list allows.
    void setEntries(const QStringList& entries);
    QStringList entries() const;
    // Index of the top visible row.
    int topIndex() const;
    // Selects the row at `y` in viewport coordinates, or the last row below the last one; -1
    // (nothing selected) in an empty list.
    int selectAt(int y);

signals:
    // After the list scrolled vertically (scroll bar, wheel, keys).
    void scrolled();
    // After a key press or release in the list.
    void keyed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace th
