// Writes a generated voyage (VoyageGenerator) as a chat log, for timing the replay over a long
// voyage: voyage_log LINES FILE.
#include "VoyageGenerator.h"

#include "core/TextFile.h"

#include <QString>

#include <iostream>

int main(int argc, char** argv) {
    bool ok = false;
    const qint64 wanted = argc == 3 ? QString::fromLocal8Bit(argv[1]).toLongLong(&ok) : 0;
    if (!ok || wanted <= 0) {
        std::cerr << "Usage: voyage_log LINES FILE\n";
        return 2;
    }
    th::bench::VoyageGenerator generator;
    QStringList lines;
    while (lines.size() < wanted) {
        lines += generator.nextSecond();
    }
    if (!th::textfile::writeBytes(QString::fromLocal8Bit(argv[2]),
                                  th::textfile::linesBytes(lines))) {
        std::cerr << "voyage_log: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
