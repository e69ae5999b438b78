#include "windows/SideWindowKeeper.h"

#include "core/WindowPlacement.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace th {

namespace {

// Room for the window manager's frame around a window's client area, so the title bar is on
// screen as well.
const QMargins frameRoom(4, 30, 4, 4);

constexpr const char* keptProperty = "tallyhandKept";

// How long the desktop takes to frame a new window, in milliseconds.
constexpr int frameDelayMs = 150;

void fitFrameOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) {
        screen = window.screen();
    }
    if (!screen || !window.isVisible()) {
        return;
    }
    const QRect fitted = placement::fitOnScreen(frame, screen->availableGeometry());
    if (fitted.topLeft() != frame.topLeft()) {
        window.move(fitted.topLeft());
    }
}

QRect screenOf(const QWidget& window, const QPoint& at) {
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) {
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry().marginsRemoved(frameRoom) : QRect();
}

QString plain(QString text) {
    return text.remove(QLatin1Char('&')).simplified();
}

// The text of the label that names `control`: its buddy, else the nearest label of the same
// parent on its line and to its left, else the nearest just above it.
QString labelOf(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (!parent) {
        return {};
    }
    const QRect c = control.geometry();
    const QLabel* best = nullptr;
    int bestGap = 0;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == &control) {
            return plain(label->text());
        }
        if (plain(label->text()).isEmpty()) {
            continue;
        }
        const QRect l = label->geometry();
        const bool sameLine = l.center().y() >= c.top() && l.center().y() <= c.bottom();
        const bool left = sameLine && l.right() <= c.left();
        const bool above =
            l.bottom() <= c.top() && l.left() <= c.center().x() && l.right() >= c.left();
        const int gap = left ? c.left() - l.right() : above ? 1000 + c.top() - l.bottom() : -1;
        if (gap >= 0 && gap < 1100 && (!best || gap < bestGap)) {
            best = label;
            bestGap = gap;
        }
    }
    return best ? plain(best->text()) : QString();
}

// The headers and corner button of a table are parts of it, named by the table itself.
bool partOfAView(const QWidget& control) {
    for (const QWidget* w = control.parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(w)) {
            return true;
        }
    }
    return false;
}

} // namespace

// The keeper's watch over one window: it lives as the window's child.
class KeptWindow : public QObject {
public:
    KeptWindow(SideWindowKeeper& keeper, QWidget& window, Keeping keeping)
        : QObject(&window), keeper_(keeper), window_(window), keeping_(std::move(keeping)) {
        window.installEventFilter(this);
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        connect(close, &QShortcut::activated, &window, &QWidget::close);
        if (!keeping_.helpPage.isEmpty()) {
            auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
            connect(help, &QShortcut::activated, this, [this] {
                if (keeper_.ports_.help) {
                    keeper_.ports_.help(keeping_.helpPage);
                }
            });
        }
    }

    // The window is being shown for the first time: its place, its screen, its names.
    void firstShown() {
        shown_ = true;
        keeper_.place(window_, keeping_);
        nameControls(window_);
        // Once the desktop has framed it (and the window has taken its final size), its frame as
        // the desktop shows it is brought on screen.
        QTimer::singleShot(frameDelayMs, this, [this] { fitFrameOnScreen(window_); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window this one opens (the booty manager's payment window) is kept as well, under
        // its own name, with this window's help page.
        if (watched == &window_ && event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
                child->installEventFilter(this);
            }
        } else if (watched != &window_ && event->type() == QEvent::Show) {
            auto* child = static_cast<QWidget*>(watched);
            child->removeEventFilter(this);
            if (child->isWindow()) {
                if (KeptWindow* watch =
                        keeper_.watch(*child, {child->objectName(), keeping_.helpPage})) {
                    watch->firstShown();
                }
            }
        }
        if (watched == &window_) {
            if (event->type() == QEvent::Show && !shown_) {
                firstShown();
            } else if (event->type() == QEvent::Close && shown_) {
                keeper_.remember(window_, keeping_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SideWindowKeeper& keeper_;
    QWidget& window_;
    Keeping keeping_;
    bool shown_ = false;
};

SideWindowKeeper::SideWindowKeeper(Ports ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)) {}

QWidget* SideWindowKeeper::keep(QWidget* window, const Keeping& keeping) {
    if (window) {
        watch(*window, keeping);
    }
    return window;
}

KeptWindow* SideWindowKeeper::watch(QWidget& window, const Keeping& keeping) {
    // A window opened again while still open (the help window) is kept once.
    if (window.property(keptProperty).toBool()) {
        return nullptr;
    }
    window.setProperty(keptProperty, true);
    auto* watch = new KeptWindow(*this, window, keeping);
    kept_ << watch;
    connect(watch, &QObject::destroyed, this, [this, watch] { kept_.removeAll(watch); });
    return watch;
}

QList<QWidget*> SideWindowKeeper::openWindows() const {
    QList<QWidget*> open;
    for (QObject* watch : kept_) {
        auto* window = qobject_cast<QWidget*>(watch->parent());
        if (window && window->isVisible()) {
            open << window;
        }
    }
    return open;
}

void SideWindowKeeper::place(QWidget& window, const Keeping& keeping) {
    QRect place = window.geometry();
    const std::optional<QRect> remembered = keeping.name.isEmpty() ? std::nullopt
                                            : placesThisRun_.contains(keeping.name)
                                                ? std::optional(placesThisRun_.value(keeping.name))
                                                : ports_.places.place(keeping.name);
    if (remembered) {
        place = *remembered;
    } else {
        // Frames as the desktop shows them: the window's own place with room for its frame.
        QList<QRect> clear = ports_.keepClear ? ports_.keepClear() : QList<QRect>();
        for (const QWidget* other : openWindows()) {
            if (other != &window) {
                clear << other->frameGeometry();
            }
        }
        const QRect framed = place.marginsAdded(frameRoom);
        const bool covers = std::any_of(clear.cbegin(), clear.cend(),
                                        [&framed](const QRect& r) { return framed.intersects(r); });
        if (covers) {
            const QPoint near = clear.first().topRight();
            place = placement::openingPlace(framed.size(), screenOf(window, near), clear, near)
                        .marginsRemoved(frameRoom);
        }
    }
    window.setGeometry(place);
    fitOnScreen(window);
}

void fitOnScreen(QWidget& window) {
    const QRect place = window.geometry();
    const QRect fitted =
        placement::fitOnScreen(place, screenOf(window, place.center()), window.minimumSize());
    if (fitted != place) {
        window.setGeometry(fitted);
    }
}

void SideWindowKeeper::remember(const QWidget& window, const Keeping& keeping) {
    if (!keeping.name.isEmpty()) {
        placesThisRun_[keeping.name] = window.geometry();
        ports_.places.remember(keeping.name, window.geometry());
    }
}

void nameControls(QWidget& window) {
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool named = !control->accessibleName().isEmpty();
        const bool isControl =
            qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control) ||
            qobject_cast<QAbstractItemView*>(control);
        if (named || !isControl || partOfAView(*control)) {
            continue;
        }
        QString name;
        if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
            name = plain(button->text());
        } else if (const auto* line = qobject_cast<QLineEdit*>(control)) {
            name = line->placeholderText();
        }
        if (name.isEmpty()) {
            name = plain(control->toolTip());
        }
        if (name.isEmpty()) {
            name = labelOf(*control);
        }
        if (name.isEmpty()) {
            name = control->objectName();
        }
        if (!name.isEmpty()) {
            control->setAccessibleName(name);
        }
    }
}

} // namespace th
