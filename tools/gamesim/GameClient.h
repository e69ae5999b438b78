#pragma once

#include "GameLogs.h"
#include "GameSentences.h"
#include "Scenario.h"
#include "Vessel.h"
#include "YowebPages.h"

#include <QObject>

namespace th::gamesim {

// What the stand-in game client does, without its window: it answers lines typed into its chat
// input, plays a scenario into its logs, keeps the vessel's roster and the ocean's web pages.
class GameClient : public QObject {
    Q_OBJECT
public:
    GameClient(GameSentences sentences, QString pirate, QString ocean, GameLogs logs,
               QString typedOut);

    const YowebPages& pages() const { return pages_; }

    // Writes the technical log's opening lines (the pirate is aboard his vessel).
    void start();
    // One line sent from the chat input with Enter.
    void typed(const QString& line);
    // Runs one scenario step now.
    void play(const ScenarioStep& step);
    // Plays the steps one after another on timers.
    void playAll(const QList<ScenarioStep>& steps);

signals:
    void chatLine(const QString& line);
    // The "/who" answer takes the chat panel over, so selecting all there copies just the answer.
    void whoAnswer(const QString& answer);

private:
    void say(const QString& line);
    // A line said on a chat channel ("/crew", "/vessel", ...), as the game writes it back.
    void echo(const QString& command, const QString& text);
    void sayIn(int slot, const QStringList& values);

    GameSentences sentences_;
    QString pirate_;
    GameLogs logs_;
    QString typedOut_;
    Vessel vessel_;
    YowebPages pages_;
};

} // namespace th::gamesim
