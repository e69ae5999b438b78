#pragma once

#include "trainer/StatsCheck.h"
#include "trainer/TrainerSession.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextEdit;
class QVideoSink;

namespace th {

class MessagePanel;
class PirateTable;
class Shell;
class SoundPlayer;
class StatsReader;
class VideoPlayer;
class VideoSurface;
struct Context;

// What the trainer reaches outside itself. `stats` may be null (no stats reads: checks use the
// stats at hand); `sound` may be null (no audio button sound).
struct TrainerPorts {
    PirateTable& table;
    Shell& shell;
    VideoPlayer& video;
    SoundPlayer* sound = nullptr;
    StatsReader* stats = nullptr;
};

// "TH Pirate Trainer": the installed courses with install, remove and reset, and a course shown
// step by step with its portrait, speech, task, pictures, links, sound and video. The course
// editor's preview shows its document here.
class TrainerWindow : public QWidget {
    Q_OBJECT
public:
    TrainerWindow(Context& ctx, TrainerPorts ports, QWidget* parent = nullptr);
    ~TrainerWindow() override;

    // Re-runs the opening on the editor's document.
    void showPreview(const QStringList& document);
    // Opens the course editor (set by whoever owns the editor).
    void setEditorOpener(std::function<void()> opener) { openEditor_ = std::move(opener); }

    const course::TrainerSession& session() const { return session_; }

private:
    QWidget* buildListView();
    QWidget* buildStepView();
    void buildVideoPanel();
    void open();
    void showSelected();
    void startCourse();
    void askReset();
    void askRemove();
    void install();
    void renderStep();
    void next();
    void finishNext();
    void playSound();
    void playVideo();
    void closeVideo();
    void message(const QString& text);

    Context& ctx_;
    TrainerPorts ports_;
    course::TrainerSession session_;
    std::function<void()> openEditor_;

    QStackedWidget* views_ = nullptr;
    MessagePanel* panel_ = nullptr;
    // Course list view.
    QListWidget* list_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* courseTitle_ = nullptr;
    QLabel* courseAuthor_ = nullptr;
    QLabel* courseDescription_ = nullptr;
    // Step view.
    QLabel* portrait_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QTextEdit* speech_ = nullptr;
    QTextEdit* task_ = nullptr;
    std::array<QLabel*, 3> links_{};
    std::array<QLabel*, 3> pictures_{};
    QPushButton* audio_ = nullptr;
    QPushButton* videoButton_ = nullptr;
    // Video panel.
    QWidget* videoPanel_ = nullptr;
    VideoSurface* surface_ = nullptr;

    // The fresh stats read "Next >" waits for; none without a stats reader.
    std::unique_ptr<course::StatsCheck> statsCheck_;
};

} // namespace th
