#pragma once

#include "core/ReferenceData.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

namespace th {

// The ship type drop-down and the ship figures of the main window's right column (80 × 292,
// from y 305 of the column): the ship picture, the drop-down and sixteen figure labels over a
// background, arranged in the normal layout or, for sea monsters, the monster layout.
class ShipFiguresPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int labelCount = 16;

    ShipFiguresPanel(const ReferenceData& reference, const QString& imagesFolder,
                     QWidget* parent = nullptr);

    // Lists every named ship of the table in slot order and selects the first.
    void fill();
    // Selects the ship whose type name is `type` (nothing when there is none) and shows it.
    void selectShipType(const QString& type);
    // Shows the selected ship's figures, layout and picture.
    void showFigures();

    QString selectedShipType() const;
    bool monsterLayout() const { return monster_; }

signals:
    // The user picked a ship type in the drop-down.
    void shipTypePicked(const QString& type);

private:
    const ReferenceData& reference_;
    QString images_;
    QLabel* picture_ = nullptr;
    QComboBox* ships_ = nullptr;
    QLabel* background_ = nullptr;
    std::array<QLabel*, labelCount> figures_{};
    bool monster_ = false;
};

} // namespace th
