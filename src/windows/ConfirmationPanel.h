#pragma once

#include "core/Prompter.h"

#include <QFrame>
#include <QList>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace th {

// The main window's overlay for questions and notices. A prompt sets the message, the buttons,
// the check boxes and the ActionCode; the first button performs the pending action, the second
// dismisses it. While it is up the rest of the window is disabled (the window listens to
// opened() and closed()).
class ConfirmationPanel : public QFrame, public Prompter {
    Q_OBJECT

public:
    static constexpr int boxCount = 3;

    ConfirmationPanel(const QString& imagesFolder, QWidget* parent = nullptr);

    // Replaces whatever prompt is up.
    void show(const Prompt& prompt) override;
    // Hides the panel and gives the window back.
    void dismiss();
    void hide() override { dismiss(); }
    void retext(const QString& actionCode, const QString& message) override;

    const QString& actionCode() const { return code_; }
    // The ticks of the shown check boxes, in order.
    QList<bool> ticks() const;
    QString message() const;

    // The sing-along picture covers the message while a song runs.
    void showSingAlong(bool shown);

signals:
    void opened();
    void closed();
    // The buttons were pressed with this ActionCode pending.
    void firstPressed(const QString& actionCode);
    void secondPressed(const QString& actionCode);

private:
    // The message takes the lines it needs, the check boxes stand under it and the buttons under
    // them; the panel is as tall as that makes it.
    void layOut();

    QLabel* background_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* boxGroup_ = nullptr;
    std::array<QCheckBox*, boxCount> boxes_{};
    QLabel* singAlong_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* second_ = nullptr;
    QString code_;
    int boxesUsed_ = 0;
};

} // namespace th
