#pragma once

#include "settings/OptionPages.h"

#include <QString>

namespace th {

class DamageCounter;
class JobRequests;
struct Context;

// What the options window does to the option store, without the widgets: every edit is one call,
// and each tells the context's option notice so the open window redraws from the store. Auto
// jobbing and third-party requests go through the job requests, which forget whom they jobbed;
// a damage option tells the damage counter, whose window redraws.
class OptionsEditor {
public:
    // The free texts of the window as typed.
    struct Texts {
        QString plankMessage;
        QString scoreMessage;
        QString keywords; // one keyword a line
        QString blackListDays;
        QString blackListOffences;
    };

    OptionsEditor(Context& ctx, JobRequests& jobs, DamageCounter& damage);

    // The window opened: auto jobbing, shown as stored, forgets whom it jobbed last; shown off, it
    // takes third-party requests down with it.
    void opened();

    void setSwitch(OptionSection section, int entry, bool on);
    // The third-party radio button: on <-> off.
    void toggleThirdParty();
    // A box of the "Dmg Counter" page, or its "Full" (7) and "Simplified" (8) captions.
    void pickDamage(int entry);
    // An icon row's order arrow: up (+1) raises its place number.
    void stepIcon(int row, int step);
    void setIconLevel(int row, int level);
    void setImmuneRank(const QString& rank);
    void setPlankMessage(const QString& text);
    void setScoreMessage(const QString& text);
    void setKeywords(const QString& text);
    // A black list number box left: the cleaned number it keeps (and shows).
    QString setBlackListDays(const QString& typed);
    QString setBlackListOffences(const QString& typed);
    // Every free text at once, as on closing the window.
    void storeTexts(const Texts& typed);
    // "Defaults": what was typed is kept first, then the switches, the icons, the numbers and the
    // immune rank go back to the defaults and auto jobbing is off.
    void restoreDefaults(const Texts& typed);

    // The damage counter's score line as the damage options make it.
    QString scoreText() const;

private:
    void switchesChanged();

    Context& ctx_;
    JobRequests& jobs_;
    DamageCounter& damage_;
};

} // namespace th
