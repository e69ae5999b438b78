/*
 * Shows the picture and up to sixteen figures of one ship type, read by slot and field number from
 * the reference data. fill() loads the type list but draws nothing; selectShipType() or a pick by
 * the user then calls showFigures(), which lays out the same labels for a ship or a sea monster.
 * Only a user's pick emits shipTypePicked.
 */
#include "windows/ShipFiguresPanel.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>

namespace th {

namespace {

// Places are in the right column; the panel starts at its y 305.
constexpr int panelTop = 305;

// Where one label goes and which reference field it shows. A top of 407 becomes y 102 in the panel
// once panelTop is taken off; the height is 14 for every label.
struct Place {
    int top;
    int left;
    int width;
    Qt::Alignment align;
    int field; // 0: hidden
};

constexpr Qt::Alignment R = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment L = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment C = Qt::AlignCenter;

// Entry i belongs to the same label as row i of the two place tables, so an insertion or a swap
// has to be made in all three.
const std::array<const char*, ShipFiguresPanel::labelCount> hints{
    "Maximum amount of pirates that can board the ship.",
    "Minimum recommended crew before sailing.",
    "Number of sailing stations on the ship.",
    "Number of carpentry stations on the ship.",
    "Number of bilging stations on the ship.",
    "Number of gunners you can have at one time.",
    "Cannon ball size.",
    "Number of shots when fully loaded.",
    "Cargo hold volume.",
    "Cargo hold mass.",
    "Number of small cannon ball hits needed to max swordfight damage.",
    "Number of medium cannon ball hits needed to max swordfight damage.",
    "Number of large cannon ball hits needed to max swordfight damage.",
    "Number of small cannon ball hits needed to sink the ship in war or blockade.",
    "Number of medium cannon ball hits needed to sink the ship in war or blockade.",
    "Number of large cannon ball hits needed to sink the ship in war or blockade.",
};

// In the order of the hints above.
constexpr std::array<Place, ShipFiguresPanel::labelCount> normalPlaces{{
    {407, 4, 73, R, 7},
    {423, 4, 73, R, 8},
    {439, 4, 73, R, 9},
    {455, 4, 73, R, 10},
    {471, 4, 73, R, 11},
    {487, 4, 73, R, 12},
    {503, 21, 15, R, 13},
    {503, 63, 14, R, 14},
    {519, 32, 45, R, 15},
    {535, 32, 45, R, 16},
    // The hit columns are centred, so neighbouring figures ("10 6.7 5") never run together.
    {567, 33, 14, C, 17},
    {567, 48, 14, C, 18},
    {567, 63, 14, C, 19},
    {583, 33, 14, C, 20},
    {583, 48, 14, C, 21},
    {583, 63, 14, C, 22},
}};

// A sea monster has other figures in the same labels; it carries no cargo mass.
constexpr std::array<Place, ShipFiguresPanel::labelCount> monsterPlaces{{
    {407, 42, 35, C, 6},
    {436, 6, 56, L, 7},
    {447, 6, 56, L, 8},
    {458, 6, 56, L, 9},
    {436, 64, 13, R, 10},
    {447, 64, 13, R, 11},
    {458, 64, 13, R, 12},
    {487, 6, 70, L, 13},
    {583, 41, 34, R, 20},
    {535, 32, 45, R, 0},
    {567, 33, 14, R, 17},
    {567, 48, 14, R, 18},
    {567, 63, 14, R, 19},
    {498, 6, 70, L, 14},
    {526, 6, 70, L, 15},
    {537, 6, 70, L, 16},
}};

// A figure wider than its narrow label ("10.7" in a 14-pixel hit column) is drawn smaller rather
// than clipped, leaving a pixel free on each side to keep it apart from its neighbours.
void fitText(QLabel* label) {
    // Starts from the panel's font each time, not the label's own, so a label shrunk for one ship
    // regains its full size for the next. The panel sets that font in pixels; with a point size
    // pixelSize() would be -1 and the loop would never run.
    QFont font = label->parentWidget()->font();
    // A 14-pixel label leaves 12 pixels for the text, tried at 10 pixels, then 9 and so on. At 6
    // the loop stops, even if the text is still too wide.
    while (font.pixelSize() > 6 &&
           QFontMetrics(font).horizontalAdvance(label->text()) > label->width() - 2) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

} // namespace

ShipFiguresPanel::ShipFiguresPanel(const ReferenceData& reference, const QString& imagesFolder,
                                   QWidget* parent)
    : QWidget(parent), reference_(reference), images_(imagesFolder) {
    setObjectName(QStringLiteral("ShipFiguresPanel"));
    setFixedSize(80, 597 - panelTop);
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("shipPicture"));
    picture_->setGeometry(3, 0, 74, 78);
    ships_ = new QComboBox(this);
    ships_->setObjectName(QStringLiteral("shipType"));
    ships_->setToolTip(QStringLiteral("Select the ship type from the drop down menu."));
    ships_->setGeometry(3, 385 - panelTop, 75, 20);
    background_ = new QLabel(this);
    background_->setObjectName(QStringLiteral("figuresBackground"));
    background_->setGeometry(3, 406 - panelTop, 75, 191); // to the panel's foot
    for (int i = 0; i < labelCount; ++i) {
        figures_[i] = new QLabel(this);
        figures_[i]->setObjectName(QStringLiteral("shipFigure%1").arg(i + 1));
        // Table text is shown literally, never interpreted as rich text.
        figures_[i]->setTextFormat(Qt::PlainText);
        figures_[i]->setToolTip(QLatin1String(hints[i]));
        QPalette palette = figures_[i]->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        figures_[i]->setPalette(palette);
    }
    // activated comes from user picks only, so selecting a type from code does not report back.
    // The figures are already up to date when the signal goes out.
    connect(ships_, &QComboBox::activated, this, [this] {
        showFigures();
        emit shipTypePicked(selectedShipType());
    });
}

void ShipFiguresPanel::fill() {
    ships_->clear();
    // Slots count from 1, and those without a name are left out of the list.
    for (int slot = 1; slot <= ReferenceData::shipSlots; ++slot) {
        const QString name = reference_.shipField(slot, 1);
        if (!name.isEmpty()) {
            // The slot rides along: a gap in the table must not shift the figures.
            ships_->addItem(name, slot);
        }
    }
    ships_->setCurrentIndex(ships_->count() > 0 ? 0 : -1);
}

// The type must match an entry exactly. An unknown one keeps the current selection, whose figures
// are drawn again.
void ShipFiguresPanel::selectShipType(const QString& type) {
    const int index = ships_->findText(type);
    if (index >= 0) {
        ships_->setCurrentIndex(index);
    }
    showFigures();
}

QString ShipFiguresPanel::selectedShipType() const {
    return ships_->currentText();
}

void ShipFiguresPanel::showFigures() {
    // With no selection there is no slot to read, so the panel keeps what it last showed.
    if (ships_->currentIndex() < 0) {
        return;
    }
    // The list index will not do here: if slot 2 has no name, the entry at index 1 carries slot 3.
    const int slot = ships_->currentData().toInt();
    monster_ = reference_.shipField(slot, 2) == u"monster";
    background_->setPixmap(QPixmap(QDir(images_).filePath(
        monster_ ? QStringLiteral("FiguresMonster.png") : QStringLiteral("FiguresNormal.png"))));
    const auto& layout = monster_ ? monsterPlaces : normalPlaces;
    for (int i = 0; i < labelCount; ++i) {
        const Place& place = layout[i];
        QLabel* label = figures_[i];
        label->setGeometry(place.left, place.top - panelTop, place.width, 14);
        label->setAlignment(place.align);
        // Field 0 marks a label this layout does not use, as with the cargo mass of a monster. It
        // is hidden and emptied, and shipField() is not asked for it.
        label->setVisible(place.field != 0);
        label->setText(place.field ? reference_.shipField(slot, place.field) : QString());
        fitText(label);
        label->raise();
    }
    // Field 3 holds the picture's file name within the images folder. If it cannot be loaded the
    // pixmap is null, which clears the previous ship's picture.
    picture_->setPixmap(QPixmap(QDir(images_).filePath(reference_.shipField(slot, 3))));
}

} // namespace th
