#pragma once

#include "core/Result.h"

#include <QString>

#include <utility>

namespace th {

// Why the program would not do what the user asked, in the words the window shows him. A user's
// action that can be refused returns Result<void, Refusal> (or Result<T, Refusal>), and refuses
// with `return refuse(text);`.
struct Refusal {
    QString text;
};

inline Failed<Refusal> refuse(QString text) {
    return {Refusal{std::move(text)}};
}

} // namespace th
