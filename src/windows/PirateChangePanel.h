#pragma once

#include <QFrame>

#include <array>

class QCheckBox;
class QLabel;

namespace th {

// What the pirate change resets, as the panel's four boxes say.
struct ResetChoice {
    bool vesselList = true;
    bool payCutList = true;
    bool pillageShares = true;
    bool chatLogs = true;
};

// The main window's overlay that chooses what to reset before returning to the sign-in window.
// The boxes keep their ticks between showings.
class PirateChangePanel : public QFrame {
    Q_OBJECT

public:
    explicit PirateChangePanel(QWidget* parent = nullptr);

    void open(const QString& title);
    void setTitle(const QString& title);
    void dismiss();
    ResetChoice choice() const;
    // Ticks every box (the "Relog" answer resets everything).
    void tickAll();
    QString title() const;

signals:
    void opened();
    void closed();
    void proceedPressed(const th::ResetChoice& choice);

private:
    QLabel* title_ = nullptr;
    std::array<QCheckBox*, 4> boxes_{};
};

} // namespace th
