#pragma once

#include "monitor/SongBook.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace th {

class Prompter;
struct ChatLine;
struct Context;

// Tells a yarn in chat, line by line, when another pirate asks the user's pirate for one
// ("<name>! tell us a yarn mate"). Each line waits one line pass per fifteen characters of the
// line before it.
class YarnTeller {
public:
    // Picks a number from 1 to n.
    using Picker = std::function<int(int n)>;

    // `yarns` as songbook::yarnLines() gives them.
    YarnTeller(Context& ctx, Prompter& prompter, QStringList yarns = songbook::yarnLines());

    void setPicker(Picker picker) { pick_ = std::move(picker); }

    // Spoken chat (says, crewChats).
    void spoken(const ChatLine& line);
    // The start of every line pass.
    void pace();
    // The panel's "Abort" for action code "YarnTell".
    void abort();

    bool telling() const { return active_; }

private:
    void stop(const QString& farewell);
    // '"' + name + "! tell us a yarn mate", made again only when the pirate changes.
    const QString& request(const QString& name);

    Context& ctx_;
    Prompter& prompter_;
    Picker pick_;
    const QStringList yarns_;
    bool active_ = false;
    QString teller_;
    qsizetype lineIndex_ = 0;
    int countdown_ = 0;
    QString requestName_;
    QString request_;
};

} // namespace th
