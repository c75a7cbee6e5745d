#include "rtl/IntDiv.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using rtl::CheckedDiv;

TEST(CheckedDiv, DividesTruncatingTowardZero) {
    EXPECT_EQ(CheckedDiv(7, 2), 3);
    EXPECT_EQ(CheckedDiv(-7, 2), -3);
    EXPECT_EQ(rtl::CheckedMod(-7, 2), -1);
    EXPECT_EQ(CheckedDiv<int64_t>(int64_t{1} << 40, 1024), int64_t{1} << 30);
}

TEST(CheckedDiv, ZeroAndOverflowRaiseDivisionByZero) {
    EXPECT_THROW(CheckedDiv(5, 0), rtl::EDivByZero);
    EXPECT_THROW(CheckedDiv(std::numeric_limits<int32_t>::min(), -1), rtl::EDivByZero);
    EXPECT_THROW(CheckedDiv<int64_t>(std::numeric_limits<int64_t>::min(), -1), rtl::EDivByZero);
    try {
        CheckedDiv(1, 0);
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Division by zero");
    }
}
