#pragma once

#include <QObject>
#include <QString>

namespace th {

// Where the program asks for a pirate to be shown: the pirate details window and the crew
// window's member panel follow every such request. Only the actions that mean to show a pirate
// ask (a job taken, a pirate chosen in the crew tree or found in the details window, the crew
// window showing the user's own record, Edit); handlers that merely work on records never do, so
// the windows keep showing their pirate while the monitor writes others.
class ShownPirate final : public QObject {
    Q_OBJECT

public:
    // The pirate of `ocean` and `name` is to be shown from now on.
    void show(const QString& ocean, const QString& name);

signals:
    void shown(const QString& ocean, const QString& name);
};

} // namespace th
