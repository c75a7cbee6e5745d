// The conversions under a process locale whose decimal point is a comma: the dialogs' texts
// keep the point whatever locale the host (or Qt, for the host) has set.

#include "CommaLocale.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace rtl;

TEST(ConvertUnderACommaLocale, FormatsAndParsesWithAPoint) {
    testsupport::CommaLocale comma;
    ASSERT_TRUE(comma.Active()) << comma.WhyNot();

    struct Shown {
        double value;
        const char* text;
    } shown[] = {{2.5, "2.5"},       {-0.125, "-0.125"}, {0.5 / 0.001f, "499.999976251275"},
                 {1.5e-7, "1.5E-7"}, {1e15, "1E15"},     {1.0 / 3, "0.333333333333333"}};
    for (const Shown& s : shown)
        EXPECT_EQ(FloatToStr(s.value), s.text);

    struct Read {
        const char* text;
        double value;
    } read[] = {{"2.5", 2.5}, {" -2.5e3 ", -2500}, {".5", 0.5}, {"60", 60}};
    for (const Read& r : read)
        EXPECT_EQ(StrToFloat(r.text), r.value) << r.text;
    EXPECT_THROW(StrToFloat("2,5"), EConvertError);
}
