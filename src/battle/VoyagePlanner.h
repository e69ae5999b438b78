#pragma once

#include "battle/ShipTable.h"
#include "core/ReferenceData.h"

#include <QObject>
#include <QString>

#include <array>

namespace th {

enum class RumKind { Swill, Grog, Fine };

// What the voyage planner recommends. Crew and gunner figures keep their previous text where no
// rule of thumb covers the ship.
struct VoyagePlan {
    QString cannonballCaption = QStringLiteral("Cannonballs (med)");
    QString cannonballs;
    QString rum; // "swill/grog/fine" units
    QString crew;
    QString gunners;
    std::array<QString, 3> pricePerProof;
    std::array<QString, 3> totalCost;
};

// The voyage planner: expected voyage length, crew, vessel type and rum prices in, supplies out.
// The inputs are kept as typed for the whole run, so reopening the window restores them. The
// window draws them on inputsChanged() and the plan on planChanged().
class VoyagePlanner : public QObject {
    Q_OBJECT

public:
    static constexpr int maxLength = 990;
    static constexpr int lengthStep = 10;
    static constexpr int maxPrice = 990;

    explicit VoyagePlanner(const ReferenceData& reference);

    // Keeps only the digits of `text`, without leading zeros ("0" when none are left), capped at
    // `cap`.
    static QString cleanNumber(const QString& text, int cap);
    // True for text made of digits only (what the input boxes accept while typing).
    static bool digitsOnly(const QString& text);

    // The ships offered, in table order; the position in this list selects the crew rules.
    QList<ShipEntry> ships() const { return battleShips(reference_); }
    int shipIndex() const { return shipIndex_; }
    // Chooses the ship at `index` of ships(); the crew is lowered to its maximum crew.
    void chooseShip(int index);
    int maximumCrew() const;

    const QString& length() const { return length_; }
    const QString& crew() const { return crew_; }
    const QString& price(RumKind kind) const { return prices_[int(kind)]; }
    // Each setter cleans and caps the text as leaving the box does.
    void setLength(const QString& text);
    void setCrew(const QString& text);
    void setPrice(RumKind kind, const QString& text);
    // The up-downs: length in steps of 10 within 0-990, crew in steps of 1 within 0-maximum.
    void stepLength(int steps);
    void stepCrew(int steps);
    // A new pirate signed in: every input back to "0", the first ship chosen.
    void resetInputs();

    // Works out the plan from the inputs; figures without a rule keep their last value.
    const VoyagePlan& calculate();
    const VoyagePlan& plan() const { return plan_; }

signals:
    // An input or the ship changed (cleaned and capped as the boxes show it).
    void inputsChanged();
    // calculate() made the plan again.
    void planChanged();

private:
    QString ballSize() const;
    int rumUnits() const;

    const ReferenceData& reference_;
    QString length_ = QStringLiteral("0");
    QString crew_ = QStringLiteral("0");
    std::array<QString, 3> prices_{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    int shipIndex_ = 0;
    VoyagePlan plan_;
};

} // namespace th
