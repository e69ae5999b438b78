/*
 * Loads the game's sentence patterns into a list and fills their wildcards on request, returning
 * an empty text for a slot outside the list.
 */
#include "GameSentences.h"

#include "core/TextFile.h"

namespace th::gamesim {

namespace {
const QString wildcard = QStringLiteral("<WILDCARD>");
const QString marker = QStringLiteral("******Puzzle Pirates******");
} // namespace

std::optional<GameSentences> GameSentences::load(const QString& path) {
    const auto lines = textfile::readLines(path);
    if (!lines || lines->size() < 2) {
        return std::nullopt;
    }
    GameSentences sentences;
    sentences.title_ = lines->at(1);
    const qsizetype start = lines->indexOf(marker) + 1;
    // The first empty line, or the end of the file, closes the list.
    for (qsizetype i = start; i < lines->size() && !lines->at(i).isEmpty(); ++i) {
        sentences.slots_ << lines->at(i).mid(4); // the file's own numbering
    }
    return sentences;
}

QString GameSentences::windowTitle(const QString& pirate, const QString& ocean) const {
    QString title = title_;
    return title.replace(QStringLiteral("<PIRATENAME>"), pirate)
        .replace(QStringLiteral("<OCEANNAME>"), ocean);
}

QString GameSentences::sentence(int slot, const QStringList& values) const {
    if (slot < 1 || slot > slots_.size()) {
        return {};
    }
    QString text = slots_[slot - 1];
    // Each value replaces the leftmost wildcard still left, so "<WILDCARD> pays <WILDCARD>" with
    // "Ann" and "50" becomes "Ann pays 50". Surplus values are ignored, and wildcards without a
    // value stay in the text.
    for (const QString& value : values) {
        const qsizetype at = text.indexOf(wildcard);
        if (at < 0) {
            break;
        }
        text.replace(at, wildcard.size(), value);
    }
    return text;
}

} // namespace th::gamesim
