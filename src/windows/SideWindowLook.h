#pragma once

#include <QString>
#include <Qt>

class QLabel;
class QRect;
class QWidget;

namespace th {

// The look the small side windows share: named and titled, deleted when closed, black with white
// text.
void lookLikeSideWindow(QWidget& window, const char* name, const QString& title);

// The window manager writes a window's title in its own bold face beside the window's icon and
// buttons, and cuts a title that does not fit: the window becomes at least as wide as its title
// needs there. Called once its title and size are set.
void fitTitleBar(QWidget& window);

// A label at a fixed place, with its alignment and, when given, its object name.
QLabel* placedLabel(QWidget* parent, const QString& caption, const QRect& place,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                    const char* name = nullptr);

} // namespace th
