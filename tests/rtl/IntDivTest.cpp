/*
 * Checks integer division and remainder that raise EDivByZero where the built-in operators would
 * be undefined. Results are compared directly, while the refused calls are wrapped as functions
 * and run in one loop that also checks the message.
 */
#include "rtl/IntDiv.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

using rtl::CheckedDiv;

TEST(CheckedDiv, DividesTruncatingTowardZero) {
    EXPECT_EQ(CheckedDiv(7, 2), 3);
    EXPECT_EQ(CheckedDiv(-7, 2), -3);
    // The remainder takes the dividend's sign, so that -3 * 2 + -1 gives -7 again.
    EXPECT_EQ(rtl::CheckedMod(-7, 2), -1);
    EXPECT_EQ(CheckedDiv<int64_t>(int64_t{1} << 40, 1024), int64_t{1} << 30);
}

TEST(CheckedDiv, ZeroAndOverflowRaiseDivisionByZero) {
    constexpr int32_t min32 = std::numeric_limits<int32_t>::min();
    constexpr int64_t min64 = std::numeric_limits<int64_t>::min();
    // The smallest value divided by -1 would be 2147483648, one above the 32-bit maximum. Its
    // remainder is refused as well, although it would be 0 in mathematics.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"5 div 0", [] { CheckedDiv(5, 0); }},
        {"5 mod 0", [] { rtl::CheckedMod(5, 0); }},
        {"min32 div -1", [] { CheckedDiv(min32, -1); }},
        {"min32 mod -1", [] { rtl::CheckedMod(min32, -1); }},
        {"min64 div -1", [] { CheckedDiv<int64_t>(min64, -1); }},
    };
    for (const auto& [what, call] : calls) {
        try {
            call();
            ADD_FAILURE() << what << " returned";
        } catch (const rtl::EDivByZero& e) {
            EXPECT_EQ(e.Message(), "Division by zero") << what;
        }
    }
}
