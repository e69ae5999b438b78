// A crew's page as the web host might answer: split and read for the pirate Bob.
#include "FuzzInput.h"

#include "web/CrewPage.h"
#include "web/PageLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString body = QString::fromLatin1(th::fuzz::bytes(data, size));
    const QStringList lines = th::splitPage(body, 0);
    th::parseCrewPage(lines,
                      {QStringLiteral("Captain"), QStringLiteral("Senior Officer"),
                       QStringLiteral("Fleet Officer"), QStringLiteral("Officer"),
                       QStringLiteral("Pirate"), QStringLiteral("Cabin Person")},
                      QStringLiteral("Bob"));
    return 0;
}
