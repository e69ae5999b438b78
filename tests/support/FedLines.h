#pragma once

#include "monitor/LineSource.h"

#include <QStringList>

#include <utility>

namespace th::test {

// Hands the next tick the chat lines the test put in `next`.
class FedLines final : public LineSource {
public:
    QStringList readNewLines() override { return std::exchange(next, {}); }
    QStringList next;
};

} // namespace th::test
