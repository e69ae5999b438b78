#pragma once

#include "core/MessageButtons.h"
#include "database/PirateRecord.h"
#include "web/CrewPage.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace th {

class CrewRoster;
class PirateTable;
class ShownPirate;
struct Context;

// What the crew window does, without the widgets: its linking dialogue (a message, a left and a
// right button whose captions name what they do, a row to link by crew id), Update, Leave Crew,
// the member panel's choices. The window draws view() whenever changed() is emitted and rebuilds
// its tree from the rank rosters on rostersChanged(). The member panel shows the pirate of every
// request on the ShownPirate, and asks there itself when it shows the user's own record or a
// pirate chosen in the tree, so the pirate details window follows too.
class CrewDialogue : public QObject {
    Q_OBJECT

public:
    // What the linking dialogue asks, which decides what its two buttons do; their captions are
    // only drawn from it.
    enum class Step {
        None,             // no dialogue yet
        OfferLink,        // "Yes" / "No": no crew linked yet
        Closing,          // "Close" alone: later, aborted, or no longer on the roster
        LinkRow,          // no buttons: the crew id row or Auto Detect
        Working,          // "Abort" alone: a crew page is being read or the log searched
        NotFound,         // "Retry" / "Close"
        NotFoundByDetect, // "Done" alone
        Confirm,          // "Back" / "Yes": the crew found, to be linked
        OpenCrewPage,     // "Back" / "Continue": Auto Detect waits for the info page
        Loading,          // no buttons
        Done,             // "OK" alone
        AskUnlink,        // "Unlink" / "Cancel"
    };

    struct View {
        QString caption = QStringLiteral("Crew - Unknown");
        QString title = QStringLiteral("Unknown Crew");
        bool dialogueShown = false;
        // The dialogue's message and its left and right captions (an empty one is hidden).
        MessageButtons dialogue;
        Step step = Step::None;
        bool linkRowShown = false;
        bool windowEnabled = true;
        QString updateCaption = QStringLiteral("Update");
        bool updateEnabled = true;
    };

    // The six rating pickers, in their order on the window.
    static constexpr int pickerCount = 6;
    static QStringList pickerLabels();
    // The rating `record` holds for picker `picker` (0-5).
    static int pickerRating(const PirateRecord& record, int picker);

    // `gameFolders`: where the game client writes its technical log, searched in order by Auto
    // Detect (a later folder that holds a log wins).
    CrewDialogue(Context& ctx, PirateTable& table, CrewRoster& roster, ShownPirate& shown,
                 QStringList gameFolders);

    const View& view() const { return view_; }
    // A crew page has been asked for and has not come yet.
    bool reading() const { return reading_; }

    // The window is shown: the linked crew, or the question whether to link one now.
    void open();
    void pressLeft();
    void pressRight();
    // The link row's "Link" with the crew id typed; "Auto Detect".
    void link(const QString& crewId);
    void autoDetect();
    void update();
    void leaveCrew();

    // The pirate the member panel shows, as the table holds him now; nothing before the first
    // show or once his record is gone.
    std::optional<PirateRecord> member() const;
    // A name chosen in the tree is shown in the member panel (and the details window) when he has
    // a record.
    void selectMember(const QString& name);
    // A rating picker (0-5) set to `rating` (its list index) for the member shown.
    void setRating(int picker, int rating);
    void setShips(const QString& text);
    void setNotes(const QString& text);

signals:
    void changed();
    // Another pirate is shown in the member panel.
    void memberChanged();
    void rostersChanged();
    void closeRequested();

private:
    void show(Step step, const QString& message);
    void showLinked();
    void offerLater();
    void detect();
    // Asks for the crew page of `crewId`; when it has come (and no abort was asked meanwhile) it
    // is the pending page, none when it could not be read, and `then` runs.
    void readPage(const QString& crewId, std::function<void()> then);
    void applyUpdate();
    // The page read for `crewId` offered for linking, the question beginning with `found`;
    // `notFound` on the step `notFoundStep` when no page came.
    void offerPending(const QString& crewId, const QString& found, const QString& notFound,
                      Step notFoundStep);
    void linkPending();
    // The page read into the emptied rosters; false (and the pirate unlinked) when it does not
    // list him.
    bool takeRosters(const std::optional<CrewPage>& page);
    void unlinkAfterMissing();
    void showOwnRecord();
    // The pirate of the user's ocean and `name` is shown everywhere, when he has a record.
    void showMember(const QString& name);
    void takeMember(const QString& ocean, const QString& name);
    void showCoolDown();
    // Stores `edit` of the member shown; nothing when none is or nothing changes.
    void changeMember(const std::function<void(PirateRecord&)>& edit);

    Context& ctx_;
    PirateTable& table_;
    CrewRoster& roster_;
    ShownPirate& shownPirate_;
    QStringList gameFolders_;
    View view_;
    // The pirate the member panel shows.
    QString memberOcean_;
    QString memberName_;
    // The page read by Link or Auto Detect, applied when the user confirms it.
    std::optional<CrewPage> pending_;
    bool reading_ = false;
    // A page may come after the window and this dialogue have gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace th
