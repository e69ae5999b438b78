#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace th {

// The game's web host of an ocean comes from a template, "{ocean}" standing for the ocean in
// lower case: "http://{ocean}.puzzlepirates.com" for the real game, a local server in tests.

// The stats page of `pirate`; the name is percent-encoded.
QString pirateAddress(const QString& webTemplate, const QString& ocean, const QString& pirate);
// The crew page of the crew `crewId`; the id is percent-encoded.
QString crewAddress(const QString& webTemplate, const QString& ocean, const QString& crewId);
// The host the template names without its scheme and ocean part ("puzzlepirates.com"), as the
// game client's log writes the addresses it opens.
QString webDomain(const QString& webTemplate);

// The wiki's search page for what was typed in the main window's search box, the words joined by
// "+"; nothing for an empty box or a single blank. Every word is percent-encoded, so typed text
// can only ever be the search value.
std::optional<QUrl> wikiSearchAddress(const QString& wikiAddress, const QString& typed);

} // namespace th
