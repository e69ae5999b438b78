#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace th {

class CrewDialogue;
class PirateTable;
struct Context;

// "Crew - <crew>" (TForm11): the own crew's tree by rank, the chosen member's ratings, ships and
// notes, Update and Leave Crew, and the linking dialogue over it. Draws what the CrewDialogue
// says; every button goes to it.
class CrewWindow : public QWidget {
    Q_OBJECT

public:
    // Opens 100 pixels below and 50 right of the main window's top left corner.
    CrewWindow(const Context& ctx, PirateTable& table, CrewDialogue& dialogue,
               const QPoint& mainTopLeft, QWidget* parent = nullptr);

private:
    void buildTree();
    void showView();
    void showMember();

    const Context& ctx_;
    PirateTable& table_;
    CrewDialogue& dialogue_;
    QWidget* body_ = nullptr;
    QLabel* title_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* memberName_ = nullptr;
    QLabel* memberRank_ = nullptr;
    std::array<QComboBox*, 6> pickers_{};
    QPlainTextEdit* ships_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QPushButton* update_ = nullptr;
    QFrame* panel_ = nullptr;
    QLabel* message_ = nullptr;
    QPushButton* left_ = nullptr;
    QPushButton* right_ = nullptr;
    QWidget* linkRow_ = nullptr;
    QLineEdit* crewId_ = nullptr;
};

} // namespace th
