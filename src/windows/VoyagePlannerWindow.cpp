#include "windows/VoyagePlannerWindow.h"

#include "windows/SideWindowLook.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace th {

namespace {

// A small filled triangle for the up-down buttons: drawn, so it shows whatever the style and
// however small the button.
QIcon arrowIcon(bool up) {
    // The same size as the icon size set in upDown, so the triangle is not scaled.
    QPixmap pixmap(9, 5);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Pixmap y grows downwards, so the upward triangle has its tip at y 0 and its base at y 5.
    const QPolygonF triangle = up ? QPolygonF({QPointF(0, 5), QPointF(9, 5), QPointF(4.5, 0)})
                                  : QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 5)});
    painter.drawPolygon(triangle);
    return QIcon(pixmap);
}

// Keys that may change an input box: digits of the main row or the keypad, Delete, Backspace.
bool editingKey(const QKeyEvent& key) {
    return (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9) || key.key() == Qt::Key_Delete ||
           key.key() == Qt::Key_Backspace;
}

} // namespace

VoyagePlannerWindow::VoyagePlannerWindow(VoyagePlanner& planner, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), planner_(planner) {
    setObjectName(QStringLiteral("VoyagePlannerWindow"));
    setWindowTitle(QStringLiteral("TH Voyage Planner"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(207, 435);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    // One small font for every caption, so the longest ("Rum (Swill/Grog/Fine)", "Cannonballs
    // (Medium)") fit their columns.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    QFont heading = font();
    heading.setPixelSize(16);
    heading.setBold(true);
    placedLabel(this, QStringLiteral("Voyage Planner"), QRect(0, 6, 207, 22), Qt::AlignCenter)
        ->setFont(heading);
    placedLabel(this, QStringLiteral("Please enter expected values."), QRect(0, 30, 207, 16),
                Qt::AlignCenter);

    placedLabel(this, QStringLiteral("Voyage Length :"), QRect(4, 56, 100, 18));
    length_ = numberBox("length", QRect(106, 55, 40, 20),
                        [this](const QString& t) { planner_.setLength(t); });
    upDown("length", QRect(146, 55, 16, 20), [this](int s) { planner_.stepLength(s); });
    placedLabel(this, QStringLiteral("(in minutes)"), QRect(106, 75, 96, 14));
    placedLabel(this, QStringLiteral("Number of Crew :"), QRect(4, 94, 100, 18));
    crew_ = numberBox("crew", QRect(106, 93, 40, 20),
                      [this](const QString& t) { planner_.setCrew(t); });
    upDown("crew", QRect(146, 93, 16, 20), [this](int s) { planner_.stepCrew(s); });
    placedLabel(this, QStringLiteral("Vessel Type :"), QRect(8, 120, 96, 18));
    ships_ = new QComboBox(this);
    ships_->setObjectName(QStringLiteral("ships"));
    ships_->setToolTip(QStringLiteral("Select the ship type from the drop down menu."));
    ships_->setGeometry(106, 119, 94, 20);
    for (const ShipEntry& ship : planner_.ships()) {
        ships_->addItem(ship.name, ship.slot);
    }
    connect(ships_, &QComboBox::activated, this, [this](int index) { planner_.chooseShip(index); });

    auto* go = new QPushButton(QStringLiteral("Calculate"), this);
    go->setObjectName(QStringLiteral("calculate"));
    go->setGeometry(64, 148, 80, 24);
    connect(go, &QPushButton::clicked, this, [this] { planner_.calculate(); });

    placedLabel(this, QStringLiteral("Recommendations"), QRect(0, 180, 207, 18), Qt::AlignCenter);
    placedLabel(this, QStringLiteral("Provisions"), QRect(6, 200, 124, 16));
    placedLabel(this, QStringLiteral("Amount"), QRect(132, 200, 70, 16));
    cannonballCaption_ =
        placedLabel(this, QStringLiteral("Cannonballs (med)"), QRect(6, 218, 124, 16),
                    Qt::AlignLeft | Qt::AlignVCenter, "cannonballCaption");
    cannonballs_ = placedLabel(this, QString(), QRect(132, 218, 72, 16),
                               Qt::AlignLeft | Qt::AlignVCenter, "cannonballs");
    placedLabel(this, QStringLiteral("Rum (Swill/Grog/Fine)"), QRect(6, 236, 124, 16));
    rum_ = placedLabel(this, QString(), QRect(132, 236, 73, 16), Qt::AlignLeft | Qt::AlignVCenter,
                       "rum");
    placedLabel(this, QStringLiteral("Reccomended Crew"), QRect(6, 254, 124, 16));
    recommendedCrew_ = placedLabel(this, QString(), QRect(132, 254, 72, 16),
                                   Qt::AlignLeft | Qt::AlignVCenter, "recommendedCrew");
    placedLabel(this, QStringLiteral("Gunners"), QRect(6, 272, 124, 16));
    gunners_ = placedLabel(this, QString(), QRect(132, 272, 72, 16),
                           Qt::AlignLeft | Qt::AlignVCenter, "gunners");
    placedLabel(this, QStringLiteral("Above figures are approximations."), QRect(0, 292, 207, 16),
                Qt::AlignCenter);

    placedLabel(this, QStringLiteral("Rum Calculator"), QRect(0, 314, 207, 18), Qt::AlignCenter);
    const char* kinds[] = {"Swill", "Grog", "Fine"};
    const char* priceNames[] = {"swillPrice", "grogPrice", "finePrice"};
    const char* proofNames[] = {"swillPerProof", "grogPerProof", "finePerProof"};
    const char* totalNames[] = {"swillTotal", "grogTotal", "fineTotal"};
    placedLabel(this, QStringLiteral("Price / Unit :"), QRect(4, 352, 80, 18));
    placedLabel(this, QStringLiteral("Price / Proof :"), QRect(4, 372, 80, 16));
    placedLabel(this, QStringLiteral("Total Cost :"), QRect(4, 390, 80, 16));
    for (int kind = 0; kind < 3; ++kind) {
        const int x = 86 + kind * 40;
        placedLabel(this, QLatin1String(kinds[kind]), QRect(x, 334, 38, 16), Qt::AlignCenter);
        prices_[kind] =
            numberBox(priceNames[kind], QRect(x, 351, 38, 20), [this, kind](const QString& t) {
                planner_.setPrice(RumKind(kind), t);
                planner_.calculate();
            });
        perProof_[kind] =
            placedLabel(this, QString(), QRect(x, 372, 38, 16), Qt::AlignCenter, proofNames[kind]);
        totals_[kind] =
            placedLabel(this, QString(), QRect(x, 390, 38, 16), Qt::AlignCenter, totalNames[kind]);
    }
    placedLabel(this, QStringLiteral("(for above voyage)"), QRect(86, 406, 118, 14),
                Qt::AlignCenter);

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(4, 408, 70, 22);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    connect(&planner_, &VoyagePlanner::inputsChanged, this, &VoyagePlannerWindow::showInputs);
    connect(&planner_, &VoyagePlanner::planChanged, this, &VoyagePlannerWindow::drawPlan);
    ships_->setCurrentIndex(planner_.shipIndex());
    planner_.chooseShip(planner_.shipIndex());
    planner_.calculate();
    fitTitleBar(*this);
}

QLineEdit* VoyagePlannerWindow::numberBox(const char* name, const QRect& place,
                                          std::function<void(const QString&)> store) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    box->installEventFilter(this);
    connect(box, &QLineEdit::editingFinished, this, [box, store] { store(box->text()); });
    connect(box, &QLineEdit::returnPressed, box, &QLineEdit::selectAll);
    return box;
}

void VoyagePlannerWindow::upDown(const char* name, const QRect& place,
                                 std::function<void(int)> step) {
    const QString base = QLatin1String(name);
    auto* up = new QToolButton(this);
    up->setObjectName(base + QStringLiteral("Up"));
    up->setIcon(arrowIcon(true));
    up->setIconSize(QSize(9, 5));
    up->setGeometry(place.x(), place.y(), place.width(), place.height() / 2);
    auto* down = new QToolButton(this);
    down->setObjectName(base + QStringLiteral("Down"));
    down->setIcon(arrowIcon(false));
    down->setIconSize(QSize(9, 5));
    down->setGeometry(place.x(), place.y() + place.height() / 2, place.width(), place.height() / 2);
    connect(up, &QToolButton::clicked, this, [step] { step(1); });
    connect(down, &QToolButton::clicked, this, [step] { step(-1); });
}

// Sees the events of each number box before the box does; returning true keeps the event from it.
// The cast to QKeyEvent is valid only because the type has been checked first. Arrow keys, Home
// and End carry no text and so pass, while Enter and Tab do carry a control character and have to
// be named as exceptions.
bool VoyagePlannerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Anything that would type into the box other than a digit, Delete or Backspace is
        // swallowed; moving about and Enter still work.
        if (box && !key->text().isEmpty() && !editingKey(*key) && key->key() != Qt::Key_Return &&
            key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Rewrites every input box from the planner, whichever one changed, so that the boxes and the
// stored values agree after any edit or step.
void VoyagePlannerWindow::showInputs() {
    length_->setText(planner_.length());
    crew_->setText(planner_.crew());
    for (int kind = 0; kind < 3; ++kind) {
        prices_[kind]->setText(planner_.price(RumKind(kind)));
    }
}

void VoyagePlannerWindow::drawPlan() {
    const VoyagePlan& plan = planner_.plan();
    cannonballCaption_->setText(plan.cannonballCaption);
    cannonballs_->setText(plan.cannonballs);
    rum_->setText(plan.rum);
    recommendedCrew_->setText(plan.crew);
    gunners_->setText(plan.gunners);
    for (int kind = 0; kind < 3; ++kind) {
        perProof_[kind]->setText(plan.pricePerProof[kind]);
        totals_[kind]->setText(plan.totalCost[kind]);
    }
}

} // namespace th
