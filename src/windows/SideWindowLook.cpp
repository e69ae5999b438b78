#include "windows/SideWindowLook.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>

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

void fitTitleBar(QWidget& window) {
    // The usual title face of X window managers, and room for the icon, the three buttons and
    // the frame (measured under openbox).
    QFont face(QStringLiteral("Sans"));
    face.setPointSize(8);
    face.setBold(true);
    constexpr int decorations = 120;
    const int needed = QFontMetrics(face).horizontalAdvance(window.windowTitle()) + decorations;
    if (window.width() >= needed) {
        return;
    }
    if (window.minimumWidth() == window.maximumWidth()) {
        // A window laid out at fixed places keeps its layout in the middle of the wider frame.
        const int extra = needed - window.width();
        window.setFixedWidth(needed);
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && child->width() > 0) {
                child->move(child->x() + extra / 2, child->y());
            }
        }
    } else {
        window.setMinimumWidth(std::max(window.minimumWidth(), needed));
        window.resize(needed, window.height());
    }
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
