#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

namespace th {

// Follows the game client's newest technical log in its folder. Older clients write
// "Yohoho.log", current ones "yohoho_<digits>.log"; any "yohoho*.log" is taken, whatever its
// letter case. The folder is listed directly; the working directory is never changed.
class ClientLogFile {
public:
    // Forgets the followed log: the next read chooses the newest one and starts at its beginning.
    void restart();

    // Switches to a log written later than the followed one was when it was chosen, then returns
    // the complete lines appended since the previous read. None when the folder holds no log or
    // the followed log has gone. A line the client has not finished yet is left for a later read.
    std::optional<QStringList> readNewLines(const QString& folder);

    // File name of the followed log; "none" before one is chosen.
    const QString& currentName() const { return name_; }

private:
    void chooseNewest(const QString& folder);

    QString name_ = QStringLiteral("none");
    qint64 chosenAt_ = 0; // last-write time (ms since the epoch) when it was chosen
    QFile file_;
    qint64 position_ = 0;
};

} // namespace th
