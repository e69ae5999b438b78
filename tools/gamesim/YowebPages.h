#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <mutex>
#include <optional>

namespace th::gamesim {

// The game's web pages of the simulated ocean, in the game's own page shapes: a stats page for
// every pirate the scenario introduces and a page for every crew. Skills come from the pirate's
// name, so a pirate always shows the same standings. Safe to use from the web server's thread.
class YowebPages {
public:
    // The game's two page layouts. The classic one pairs each skill's experience with its
    // archipelago standing; the current one pairs the ocean-wide standing, may add an
    // "(archipelago: ...)" note, is titled "Personal Pirate Page" and adds "&classic=$classic" to
    // the ids of its links.
    enum class Layout { Classic, Current };

    explicit YowebPages(QString ocean);

    // A crew with its id, name and flag ("" for none).
    void addCrew(const QString& id, const QString& name, const QString& flag);
    // A pirate: independent when `crewId` is empty, else holding `rank` in that crew (a crew rank
    // such as "Officer", or "Jobbing Pirate"); the flag rank follows the crew rank. `hearties`
    // show on the pirate's own page.
    void addPirate(const QString& name, const QString& rank = {}, const QString& crewId = {},
                   const QStringList& hearties = {});

    // The stats page of `name`; the game's "no tell of that pirate" page for a stranger.
    QByteArray pirate(const QString& name, Layout layout) const;
    // The page of the crew `id`, or none for an unknown id.
    std::optional<QByteArray> crew(const QString& id, Layout layout) const;

private:
    struct Crew {
        QString name;
        QString flag;
    };
    struct Pirate {
        QString name;
        QString rank;
        QString crewId;
        QStringList hearties;
    };

    QString ocean_;
    mutable std::mutex mutex_;
    QMap<QString, Crew> crews_;
    QList<Pirate> pirates_;
};

} // namespace th::gamesim
