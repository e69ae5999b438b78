/*
 * Checks a result type that holds either a value or the reason there is none, using halve for both
 * outcomes. The remaining tests cover a text value, a move-only value and no value at all.
 */
#include "core/Result.h"
#include "core/Refusal.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

namespace th {
namespace {

Result<int> halve(int n) {
    if (n % 2 != 0) {
        return Failed{QStringLiteral("%1 is odd").arg(n)};
    }
    return n / 2;
}

TEST(Result, CarriesTheValueOrTheReason) {
    const Result<int> half = halve(8);
    ASSERT_TRUE(half);
    EXPECT_EQ(*half, 4);
    EXPECT_EQ(half.value_or(-1), 4);
    // Asking for the side that is not held throws, here and for value() below.
    EXPECT_THROW(half.reason(), std::bad_variant_access);

    const Result<int> odd = halve(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.reason(), QStringLiteral("7 is odd"));
    EXPECT_EQ(odd.value_or(-1), -1);
    EXPECT_THROW(odd.value(), std::bad_variant_access);
}

// A text value and a text reason are told apart, though both are QStrings.
TEST(Result, ATextValueIsNoReason) {
    const Result<QString> value = QStringLiteral("Bob");
    // Only the Failed wrapper marks this text as a reason.
    const Result<QString> failure = Failed{QStringLiteral("Bob")};
    EXPECT_TRUE(value);
    EXPECT_EQ(*value, QStringLiteral("Bob"));
    EXPECT_FALSE(failure);
    EXPECT_EQ(failure.reason(), QStringLiteral("Bob"));
}

TEST(Result, AMoveOnlyValueIsHandedOver) {
    Result<std::unique_ptr<int>> made = std::make_unique<int>(3);
    ASSERT_TRUE(made);
    // Dereferencing the moved result gives an rvalue, which a unique_ptr needs to be handed over.
    const std::unique_ptr<int> taken = *std::move(made);
    EXPECT_EQ(*taken, 3);
}

TEST(Result, WithoutAValueOnlySuccessOrTheReasonIsTold) {
    // Default construction means success. The second type argument below replaces the plain text
    // reason with a Refusal.
    const Result<> done;
    EXPECT_TRUE(done);
    const Result<void, Refusal> refused = refuse(QStringLiteral("Not while paying."));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.reason().text, QStringLiteral("Not while paying."));
}

} // namespace
} // namespace th
