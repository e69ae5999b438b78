#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// Every visible control of `window` shows its whole text at the program's font: it lies inside
// its parent, a one-line caption is as wide and as tall as its text, a wrapped one as tall as
// its lines, a check box or radio button as wide as its box and caption, a drop-down as wide as
// the item it shows and its arrow, and an entry box holding more than it can show shows the
// start.
inline void expectTextsFit(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Zero-size widgets (a focus sink) show nothing to cut.
        if (w->isWindow() || !w->isVisibleTo(&window) || !w->parentWidget() || w->width() <= 0 ||
            w->height() <= 0 ||
            (w->parentWidget()->inherits("QAbstractScrollArea") && !w->inherits("QHeaderView")) ||
            w->inherits("QTabBar") || w->inherits("QScrollBar") ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const std::string name =
            w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
        QWidget* parent = w->parentWidget();
        if (!parent->inherits("QStackedWidget") && !parent->inherits("QAbstractScrollArea") &&
            !w->inherits("QHeaderView")) {
            EXPECT_TRUE(parent->rect().contains(w->geometry()))
                << name << " lies outside its parent " << parent->objectName().toStdString();
        }
        const QFontMetrics fm = w->fontMetrics();
        if (auto* header = qobject_cast<QHeaderView*>(w)) {
            // Each column title within its column, beside the sort mark's room.
            for (int c = 0; c < header->count(); ++c) {
                const QString title =
                    header->model()->headerData(c, header->orientation()).toString();
                if (!header->isSectionHidden(c) && !title.isEmpty()) {
                    EXPECT_LE(fm.horizontalAdvance(title) + 2, header->sectionSize(c))
                        << name << " \"" << title.toStdString() << "\"";
                }
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText ||
                Qt::mightBeRichText(label->text()) || label->pixmap().isNull() == false) {
                continue;
            }
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height())
                    << name << " \"" << label->text().toStdString() << "\"";
            } else {
                EXPECT_LE(fm.horizontalAdvance(label->text()), room.width())
                    << name << " \"" << label->text().toStdString() << "\"";
                EXPECT_LE(fm.height(), room.height() + 2)
                    << name << " \"" << label->text().toStdString() << "\"";
            }
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* box = static_cast<QAbstractButton*>(w);
            if (!box->text().isEmpty()) {
                EXPECT_LE(box->sizeHint().width(), box->width())
                    << name << " \"" << box->text().toStdString() << "\"";
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A text longer than its box shows its start while nobody edits it.
            if (!edit->hasFocus() && !edit->parentWidget()->inherits("QComboBox") &&
                fm.horizontalAdvance(edit->text()) > edit->contentsRect().width()) {
                EXPECT_EQ(edit->cursorPosition(), 0)
                    << name << " \"" << edit->text().toStdString() << "\"";
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The item shown and the arrow beside it.
            if (!combo->isEditable()) {
                EXPECT_LE(fm.horizontalAdvance(combo->currentText()) + 24, combo->width())
                    << name << " \"" << combo->currentText().toStdString() << "\"";
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!button->text().isEmpty()) {
                EXPECT_LE(fm.horizontalAdvance(button->text()) + 4, button->width())
                    << name << " \"" << button->text().toStdString() << "\"";
            }
        }
    }
}

// The window manager's title bar shows the whole title: under openbox the icon, the three
// buttons and the frame take 120 pixels beside a title in its bold 8-point face.
inline void expectTitleFits(const QWidget& window) {
    QFont face(QStringLiteral("Sans"));
    face.setPointSize(8);
    face.setBold(true);
    EXPECT_LE(QFontMetrics(face).horizontalAdvance(window.windowTitle()) + 120, window.width())
        << window.windowTitle().toStdString();
}

} // namespace th::test
