#pragma once

#include <QStringList>

namespace th {

// Where the tick gets the chat lines the game appended since the previous tick.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual QStringList readNewLines() = 0;
};

} // namespace th
