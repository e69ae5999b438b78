#pragma once

#include <QDateTime>
#include <QString>

namespace th::gamesim {

// The two files the game client writes while it runs: the chat log ("[HH:MM:SS] " in front of
// every line, CR LF, 8-bit text) and the technical log ("YYYY/MM/DD HH:MM:SS:mmm INFO ...").
// Each line is appended and flushed at once, as the program tails both files while they grow.
class GameLogs {
public:
    GameLogs(QString chatLog, QString clientLog)
        : chat_(std::move(chatLog)), client_(std::move(clientLog)) {}

    void chat(const QString& line, const QDateTime& when = QDateTime::currentDateTime()) const;
    // Nothing happens when the simulator runs without a technical log.
    void client(const QString& text, const QDateTime& when = QDateTime::currentDateTime()) const;

private:
    QString chat_;
    QString client_;
};

// Appends one line of text as UTF-8 with LF; the typed-out record of the simulator.
void appendLine(const QString& path, const QString& line);

} // namespace th::gamesim
