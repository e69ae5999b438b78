/*
 * Works out the supplies for a voyage from inputs kept as cleaned digit strings. The setters and
 * steppers cap an input, store it and emit inputsChanged(), but leave the plan alone; it changes
 * only when calculate() runs. That reads the inputs, fills the one stored plan in place and emits
 * planChanged(). The arithmetic is in whole numbers, so each figure is rounded up or truncated at
 * a chosen point.
 */
#include "battle/VoyagePlanner.h"

#include <algorithm>

namespace th {

namespace {

// Rounds up for a of zero or more and a positive b: 25 over 10 is 34 / 10 = 3, and 0 stays 0.
int ceilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// Swill counts whole, grog at 1.5 and fine at 2.5 to the proof: as fractions 1/1, 2/3, 2/5.
constexpr std::array<int, 3> proofNumerator{1, 2, 2};
constexpr std::array<int, 3> proofDenominator{1, 3, 5};

// Multiplies before dividing so that only the result is truncated: 11 units give 22 / 3 = 7 grog
// or 22 / 5 = 4 fine.
int toProof(int amount, int kind) {
    return amount * proofNumerator[kind] / proofDenominator[kind];
}

// One truncated decimal of amount ÷ strength.
QString perProof(int price, int kind) {
    // A price of 10 for grog gives 200 / 3 = 66 tenths, shown as 6.6.
    const int tenths = price * 10 * proofNumerator[kind] / proofDenominator[kind];
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

struct CrewRule {
    QStringView ball;
    // Index in ships(), not a table slot, so reordering or filtering that list moves the rules to
    // other ships.
    int position;
    QStringView crew;
    QStringView gunners;
};

// Rules of thumb for the standard ships in the order the table lists them: Sloop, Cutter,
// Merchant Brig, War Brig, Merchant Galleon, War Frigate, Grand Frigate.
constexpr std::array<CrewRule, 7> crewRules{{
    {u"S", 0, u"4+", u"1"},
    {u"S", 1, u"6+", u"1"},
    {u"M", 2, u"12+", u"1"},
    {u"M", 3, u"15+", u"2-3"},
    {u"L", 4, u"15+", u"1-2"},
    {u"L", 5, u"35+", u"2-4"},
    {u"L", 6, u"65+", u"2-4"},
}};

} // namespace

VoyagePlanner::VoyagePlanner(const ReferenceData& reference) : reference_(reference) {}

void VoyagePlanner::resetInputs() {
    length_ = crew_ = QStringLiteral("0");
    prices_.fill(QStringLiteral("0"));
    shipIndex_ = 0;
    emit inputsChanged();
}

bool VoyagePlanner::digitsOnly(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString VoyagePlanner::cleanNumber(const QString& text, int cap) {
    QString digits;
    for (const QChar c : text) {
        // A zero counts only after another digit, and signs and letters drop out: "007" gives 7,
        // "-1a2" gives 12.
        if (c >= u'0' && c <= u'9' && !(digits.isEmpty() && c == u'0')) {
            digits.append(c);
        }
    }
    // Compared as text first: a long run of digits would not fit an int.
    if (digits.size() > 9 || digits.toInt() > cap) {
        return QString::number(cap);
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Never negative, which keeps the bounds of the clamp in stepCrew() in order; an index outside the
// list gives 0.
int VoyagePlanner::maximumCrew() const {
    const QList<ShipEntry> list = ships();
    if (shipIndex_ < 0 || shipIndex_ >= list.size()) {
        return 0;
    }
    return std::max(0, shipNumber(reference_, list[shipIndex_].slot, shipfield::maximumCrew));
}

void VoyagePlanner::chooseShip(int index) {
    // Stored first, since maximumCrew() reads it.
    shipIndex_ = index;
    if (crew_.toInt() > maximumCrew()) {
        crew_ = QString::number(maximumCrew());
    }
    emit inputsChanged();
}

void VoyagePlanner::setLength(const QString& text) {
    length_ = cleanNumber(text, maxLength);
    emit inputsChanged();
}

void VoyagePlanner::setCrew(const QString& text) {
    crew_ = cleanNumber(text, maximumCrew());
    emit inputsChanged();
}

void VoyagePlanner::setPrice(RumKind kind, const QString& text) {
    prices_[int(kind)] = cleanNumber(text, maxPrice);
    emit inputsChanged();
}

void VoyagePlanner::stepLength(int steps) {
    length_ = QString::number(std::clamp(length_.toInt() + steps * lengthStep, 0, maxLength));
    emit inputsChanged();
}

void VoyagePlanner::stepCrew(int steps) {
    crew_ = QString::number(std::clamp(crew_.toInt() + steps, 0, maximumCrew()));
    emit inputsChanged();
}

QString VoyagePlanner::ballSize() const {
    const QList<ShipEntry> list = ships();
    if (shipIndex_ < 0 || shipIndex_ >= list.size()) {
        return {};
    }
    return reference_.shipField(list[shipIndex_].slot, shipfield::ballSize);
}

// Length 25 with crew 7 gives 3 × 7 × 9 / 10 = 18; length 5 with crew 1 comes to 0 and is raised
// to 1.
int VoyagePlanner::rumUnits() const {
    const int length = length_.toInt();
    const int crew = crew_.toInt();
    // ceil(L ÷ 10) × C × 0.9 with the fraction dropped, but never nothing for a real voyage.
    const int units = ceilDiv(length, 10) * crew * 9 / 10;
    return length > 0 && crew > 0 ? std::max(units, 1) : units;
}

const VoyagePlan& VoyagePlanner::calculate() {
    const int length = length_.toInt();
    const QString ball = ballSize();
    if (ball == u"S") {
        plan_.cannonballCaption = QStringLiteral("Cannonballs (Small)");
        plan_.cannonballs = QString::number(ceilDiv(length, 12) * 10);
    } else if (ball == u"M") {
        plan_.cannonballCaption = QStringLiteral("Cannonballs (Medium)");
        plan_.cannonballs = QString::number(ceilDiv(length, 15) * 20);
    } else if (ball == u"L") {
        plan_.cannonballCaption = QStringLiteral("Cannonballs (Large)");
        plan_.cannonballs = QString::number(ceilDiv(length, 15) * 25);
    } else {
        // A ship without a ball size fires nothing.
        plan_.cannonballCaption = QStringLiteral("Cannonballs");
        plan_.cannonballs = QStringLiteral("0");
    }

    const int rum = rumUnits();
    plan_.rum = QString::number(rum) + u'/' + QString::number(toProof(rum, 1)) + u'/' +
                QString::number(toProof(rum, 2));

    for (const CrewRule& rule : crewRules) {
        if (rule.ball == ball && rule.position == shipIndex_) {
            plan_.crew = rule.crew.toString();
            plan_.gunners = rule.gunners.toString();
        }
    }
    // Runs after the rules and sets the gunners by ball size at any position, so a small-ball ship
    // without a rule still gets "1" while its crew text stays. Position 4 is left out to keep the
    // "1-2" of its rule.
    if (ball == u"S") {
        plan_.gunners = QStringLiteral("1");
    } else if (ball == u"L" && shipIndex_ != 4) {
        plan_.gunners = QStringLiteral("2-4");
    }

    for (int kind = 0; kind < 3; ++kind) {
        const int price = prices_[kind].toInt();
        plan_.pricePerProof[kind] = perProof(price, kind);
        // Charges for the truncated units shown in the rum figure: 18 units at a grog price of 10
        // are 12 × 10 = 120.
        plan_.totalCost[kind] = QString::number(qint64(price) * toProof(rum, kind));
    }
    emit planChanged();
    return plan_;
}

} // namespace th
