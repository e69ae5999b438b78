// AutoResponses.txt: the records, and the replies they give a tell made of the same bytes.
#include "FuzzInput.h"

#include "monitor/AutoResponses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = th::fuzz::bytes(data, size);
    const QList<th::AutoResponse> records =
        th::readAutoResponses(th::fuzz::asFile(QStringLiteral("Users/AutoResponses.txt"), bytes));
    th::autoResponsesTo(records, QString::fromLatin1(bytes.left(200)), QStringLiteral("Bob"));
    return 0;
}
