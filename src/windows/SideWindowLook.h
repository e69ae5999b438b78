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

// A label at a fixed place, with its alignment and, when given, its object name.
QLabel* placedLabel(QWidget* parent, const QString& caption, const QRect& place,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                    const char* name = nullptr);

} // namespace th
