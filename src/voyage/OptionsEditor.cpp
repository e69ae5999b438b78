/*
 * Carries the options window's edits into the context's option store and tells those who depend on
 * them. Switches, icons, the immune rank and the score message end in the option notice, while the
 * plank message, the keywords and the black list numbers are stored without one. Auto jobbing and
 * third-party requests are handed to the job requests instead of being written here.
 */
#include "voyage/OptionsEditor.h"

#include "battle/DamageCounter.h"
#include "battle/ScoreText.h"
#include "core/Context.h"
#include "core/OptionEntries.h"
#include "monitor/JobRequests.h"

namespace th {

OptionsEditor::OptionsEditor(Context& ctx, JobRequests& jobs, DamageCounter& damage)
    : ctx_(ctx), jobs_(jobs), damage_(damage) {}

void OptionsEditor::opened() {
    // The value is the one already stored; the call is made for what else setAutoJobbing() does.
    jobs_.setAutoJobbing(ctx_.options.pillage[pillageoption::autoJobbing]);
}

void OptionsEditor::setSwitch(OptionSection section, int entry, bool on) {
    if (section == OptionSection::Pillage && entry == pillageoption::autoJobbing) {
        jobs_.setAutoJobbing(on); // tells the notice itself
        return;
    }
    setOptionSwitch(ctx_.options, section, entry, on);
    switchesChanged();
}

void OptionsEditor::toggleThirdParty() {
    jobs_.setThirdPartyRequests(!ctx_.options.pillage[pillageoption::thirdPartyRequests]);
}

void OptionsEditor::pickDamage(int entry) {
    pickDamageOption(ctx_.options, entry);
    // The counter and the notice are told only once the store holds the choice, since neither call
    // carries it.
    damage_.optionsChanged();
    switchesChanged();
}

void OptionsEditor::stepIcon(int row, int step) {
    const int held = ctx_.options.iconPositions[row];
    // Takes the new place and the old one: a row at place 3 stepped by +1 asks for a move to 4
    // from 3.
    moveIcon(ctx_.options, row, held + step, held);
    switchesChanged();
}

void OptionsEditor::setIconLevel(int row, int level) {
    ctx_.options.iconLevels.set(row, level);
    switchesChanged();
}

void OptionsEditor::setImmuneRank(const QString& rank) {
    ctx_.options.immuneRank = rank;
    switchesChanged();
}

void OptionsEditor::setPlankMessage(const QString& text) {
    ctx_.options.plankMessage = text;
}

void OptionsEditor::setScoreMessage(const QString& text) {
    ctx_.options.damageScoreMessage = text;
    switchesChanged();
}

void OptionsEditor::setKeywords(const QString& text) {
    ctx_.options.alertKeywords = keywordsFromText(text);
}

QString OptionsEditor::setBlackListDays(const QString& typed) {
    ctx_.options.blackListDays = cleanNumber(typed);
    // The cleaned text goes back to the caller, so the box can show exactly what was stored.
    return ctx_.options.blackListDays;
}

QString OptionsEditor::setBlackListOffences(const QString& typed) {
    ctx_.options.blackListOffences = cleanNumber(typed);
    return ctx_.options.blackListOffences;
}

void OptionsEditor::storeTexts(const Texts& typed) {
    setPlankMessage(typed.plankMessage);
    // Written directly, not through setScoreMessage(), so storing the texts tells no notice.
    ctx_.options.damageScoreMessage = typed.scoreMessage;
    setKeywords(typed.keywords);
    setBlackListDays(typed.blackListDays);
    setBlackListOffences(typed.blackListOffences);
}

// The order matters: the typed texts are stored first, so the defaults written next win wherever
// both set the same option. The notice comes last, when the store is complete, and tells Store
// rather than Switches.
void OptionsEditor::restoreDefaults(const Texts& typed) {
    storeTexts(typed);
    restoreDefaultOptions(ctx_.options);
    jobs_.setAutoJobbing(false);
    damage_.optionsChanged();
    ctx_.optionNotice.tell(OptionNotice::Change::Store);
}

QString OptionsEditor::scoreText() const {
    // The report is built anew on each call, so the line follows the options as they are now.
    return DamageReport(damage_, DamageSettings::read(ctx_.options)).scoreText();
}

void OptionsEditor::switchesChanged() {
    ctx_.optionNotice.tell(OptionNotice::Change::Switches);
}

} // namespace th
