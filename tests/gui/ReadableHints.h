#pragma once

#include <QApplication>
#include <QImage>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace th::test {

// Shows the hint of every visible control of `window` as the mouse would, and expects dark text
// on a pale ground: a control's own style sheet also styles its tooltips. `hintOf` gives the
// hint a control shows (its tooltip unless it draws hints of its own).
inline void expectReadableHints(
    QWidget& window,
    const std::function<QString(QWidget*)>& hintOf = [](QWidget* w) { return w->toolTip(); }) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QString hint = hintOf(w);
        if (hint.isEmpty() || !w->isVisible()) {
            continue;
        }
        SCOPED_TRACE(w->objectName().toStdString() + " " + hint.toStdString());
        QToolTip::showText(w->mapToGlobal(QPoint(2, 2)), hint, w);
        QWidget* tip = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible()) {
                tip = top;
            }
        }
        ASSERT_NE(tip, nullptr);
        const QImage picture = tip->grab().toImage();
        const QColor ground = picture.pixelColor(picture.width() - 3, picture.height() / 2);
        EXPECT_GT(ground.lightness(), 200) << ground.name().toStdString();
        int darkest = 255;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 2; y < picture.height() - 2; ++y) {
                darkest = std::min(darkest, picture.pixelColor(x, y).lightness());
            }
        }
        EXPECT_LT(darkest, 100);
        QToolTip::hideText();
    }
}

} // namespace th::test
