/*
 * Gives side windows a common black look and builds labels at fixed coordinates, each owned by the
 * parent it is given.
 */
#include "windows/SideWindowLook.h"

#include <QLabel>

namespace th {

void lookLikeSideWindow(QWidget& window, const char* name, const QString& title) {
    window.setObjectName(QLatin1String(name));
    window.setWindowTitle(title);
    // Closing frees the window, so it must be created with new and its pointer not used
    // afterwards.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
}

QLabel* placedLabel(QWidget* parent, const QString& caption, const QRect& place,
                    Qt::Alignment align, const char* name) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(place);
    l->setAlignment(align);
    if (name) {
        l->setObjectName(QLatin1String(name));
    }
    return l;
}

} // namespace th
