#pragma once

#include "battle/VoyagePlanner.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace th {

// "TH Voyage Planner": voyage length, crew and vessel type in, cannonballs, rum, crew and
// gunners out, with a rum calculator. The inputs live in the planner, so they come back when the
// window is opened again.
class VoyagePlannerWindow : public QWidget {
    Q_OBJECT
public:
    explicit VoyagePlannerWindow(VoyagePlanner& planner, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* numberBox(const char* name, const QRect& place,
                         std::function<void(const QString&)> store);
    void upDown(const char* name, const QRect& place, std::function<void(int)> step);
    void showInputs();
    void drawPlan();

    VoyagePlanner& planner_;
    QLineEdit* length_ = nullptr;
    QLineEdit* crew_ = nullptr;
    std::array<QLineEdit*, 3> prices_{};
    QComboBox* ships_ = nullptr;
    QLabel* cannonballCaption_ = nullptr;
    QLabel* cannonballs_ = nullptr;
    QLabel* rum_ = nullptr;
    QLabel* recommendedCrew_ = nullptr;
    QLabel* gunners_ = nullptr;
    std::array<QLabel*, 3> perProof_{};
    std::array<QLabel*, 3> totals_{};
};

} // namespace th
