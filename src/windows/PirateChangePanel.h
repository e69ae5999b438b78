#pragma once

#include "crew/PanelActions.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QLabel;

namespace th {

// The main window's overlay that chooses what to reset before returning to the sign-in window.
// The boxes keep their ticks between showings.
class PirateChangePanel : public QFrame {
    Q_OBJECT

public:
    explicit PirateChangePanel(QWidget* parent = nullptr);

    void open(const QString& title);
    void setTitle(const QString& title);
    void dismiss();
    PirateChangeChoice choice() const;
    QString title() const;

signals:
    void opened();
    void closed();
    void proceedPressed(const th::PirateChangeChoice& choice);

private:
    QLabel* title_ = nullptr;
    std::array<QCheckBox*, 4> boxes_{};
};

} // namespace th
