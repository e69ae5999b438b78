#pragma once

#include <QString>

namespace th {

// Why the program would not do what the user asked, in the words the window shows him. A user's
// action that can be refused returns Result<void, Refusal> (or Result<T, Refusal>).
struct Refusal {
    QString text;
};

} // namespace th
