#pragma once

#include "core/Refusal.h"

#include <QString>

namespace th::test {

// What a user's action was refused with; empty when it was taken. For tables of cases that give
// the words the user is shown, or none.
template <typename T> QString refusalText(const Result<T, Refusal>& answer) {
    return answer ? QString() : answer.reason().text;
}

} // namespace th::test
