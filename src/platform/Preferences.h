#pragma once

#include <QString>

namespace th {

// Values kept outside the program folder: the game client's own preferences (read only) and the
// program's install folder (read and written).
class Preferences {
public:
    virtual ~Preferences() = default;
    // The chat log file the game client writes, as set in its options; empty when unknown.
    virtual QString gameChatLog() const = 0;
    // Where gameChatLog() is read from, as a user would look for it.
    virtual QString gameChatLogSource() const = 0;
    virtual QString installFolder() const = 0;
    virtual void setInstallFolder(const QString& folder) = 0;
};

} // namespace th
