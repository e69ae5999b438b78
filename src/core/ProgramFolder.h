#pragma once

#include <QString>

namespace th {

// The program folder tree and the per-pirate folders inside it. Every path the program uses is
// built here from the root, never from the process's working directory.
class ProgramFolder {
public:
    explicit ProgramFolder(QString root = {});

    const QString& root() const { return root_; }
    // root + "/" + relative
    QString path(const QString& relative) const;
    QString users() const { return path(QStringLiteral("Users")); }
    QString data() const { return path(QStringLiteral("Data")); }
    // Users/<Pirate>_<Ocean>
    QString profileFolder(const QString& pirate, const QString& ocean) const;
    // Users/UniversalPirate_All
    QString universalFolder() const;

private:
    QString root_;
};

} // namespace th
