#pragma once

#include "web/CrewPage.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace th {

class PirateTable;
class Web;
struct Context;

// Reads the own crew's page and applies it: the members and their ranks into the pirate table
// and the rank rosters, the crew's name and flag into the own crew. Lives for the whole run: it
// also keeps the crew window's update cool-down, which the tick counts down.
class CrewRoster : public QObject {
    Q_OBJECT

public:
    static constexpr int updateCoolDownTicks = 300;

    CrewRoster(Context& ctx, PirateTable& table, Web& web);

    // Asks for the crew page of `crewId`; `done` gets it when it has come, or none when it could
    // not be read. Window events run while it is on its way, so an abort request may arrive
    // meanwhile.
    using PageRead = std::function<void(const std::optional<CrewPage>& page)>;
    void read(const QString& crewId, PageRead done);

    // The common walk: takes the page's crew and flag name as the own crew's, and when the own
    // pirate is on the page, adds each crew member to its rank's roster and writes rank, crew and
    // flag into its record (creating it when missing). An abort request stops it between
    // members. True when the own pirate is on the page.
    bool apply(const CrewPage& page);
    // Every record of the own crew back to rank "Jobber", crew and flag "Unknown".
    void resetCrewRecords();
    // Empties the ten rank rosters.
    void clearRosters();
    // No crew linked: empty own crew values, CrewName.txt with three empty lines.
    void unlink();
    // Writes the own crew's three values to CrewName.txt.
    void saveLink();

    // Start-up: reads the own crew's page, resets the crew's records and applies the page; then
    // `done`. A page that cannot be read, or that no longer lists the pirate, leaves the load
    // notice.
    void loadAtStartUp(std::function<void()> done);

    void requestAbort() { abortRequested_ = true; }
    void clearAbort() { abortRequested_ = false; }
    bool abortRequested() const { return abortRequested_; }

    // Ticks before the crew window's "Update" may be used again.
    int coolDown() const { return coolDown_; }
    void startCoolDown() { coolDown_ = updateCoolDownTicks; }
    // The tick's countdown; announces the end of the cool-down.
    void countDown();

signals:
    void coolDownEnded();

private:
    std::optional<CrewPage> page(const QString& body) const;

    Context& ctx_;
    PirateTable& table_;
    Web& web_;
    bool abortRequested_ = false;
    int coolDown_ = 0;
};

} // namespace th
