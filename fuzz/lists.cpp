// The five list files of the ListFolder, each holding the input, loaded (and the black list
// expired) for a signed-in pirate.
#include "FuzzInput.h"

#include "booty/PillageState.h"
#include "core/Context.h"
#include "crew/ListFiles.h"
#include "database/PirateTable.h"

#include <memory>

namespace {

// Built once, on the first input, and kept for the process, so ctx and the table carry over
// between inputs. clock and pillageState are declared before ctx because its constructor takes
// them and members are built in declaration order.
struct Program {
    Program() : ctx(th::ProgramFolder(th::fuzz::scratch()), clock, pillageState) {
        ctx.identity = {QStringLiteral("Bob"), QStringLiteral("Emerald")};
        ctx.settings.universalPirate = false;
        ctx.options.general.set(7, true); // expire old black list entries
        table = std::move(*th::PirateTable::create(th::pirateTablePath(ctx.folder)));
    }
    th::SystemClock clock;
    th::PillageState pillageState;
    th::Context ctx;
    std::unique_ptr<th::PirateTable> table;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program program;
    th::Context& ctx = program.ctx;
    const QByteArray bytes = th::fuzz::bytes(data, size);
    const QString folder = th::listfiles::listFolder(ctx);
    for (th::StoredList list :
         {th::StoredList::Gold, th::StoredList::Black, th::StoredList::PermBlack,
          th::StoredList::CrewGold, th::StoredList::CrewBlack}) {
        // The path given to asFile is relative to the scratch folder, so the scratch prefix and
        // the slash after it are cut off.
        th::fuzz::asFile(folder.mid(th::fuzz::scratch().size() + 1) + QLatin1Char('/') +
                             th::listfiles::fileName(list),
                         bytes);
    }
    // The input's first four bytes also serve as the expiry days, so the expiry meets short, empty
    // and non-numeric text too.
    ctx.options.blackListDays = QString::fromLatin1(bytes.left(4));
    th::listfiles::load(ctx, *program.table);
    return 0;
}
