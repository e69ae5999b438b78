#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace th {

// The reason handed back by an operation that failed (see Result).
template <typename E> struct Failed { E reason; };
template <typename E> Failed(E) -> Failed<E>;

// What an operation that can fail gives back: its value, or the reason it failed. The reason is
// a text naming what failed and why (the file and the system's words) unless the operation says
// otherwise; a user's action that the program refuses gives a Refusal. A failure is made with
// `return Failed{reason};`, a success from the value (or `return {};` when there is none).
// Reading the value of a failure, or the reason of a success, throws std::bad_variant_access.
template <typename T = void, typename E = QString> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Result(Failed<F> failed) : state_(std::in_place_index<1>, std::move(failed.reason)) {}

    explicit operator bool() const { return state_.index() == 0; }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    template <typename U> T value_or(U&& fallback) const& {
        return *this ? value() : T(std::forward<U>(fallback));
    }

    const E& reason() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

template <typename E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <typename F>
    Result(Failed<F> failed) : state_(std::in_place_index<1>, std::move(failed.reason)) {}

    explicit operator bool() const { return state_.index() == 0; }

    const E& reason() const { return std::get<1>(state_); }

private:
    std::variant<std::monostate, E> state_;
};

} // namespace th
