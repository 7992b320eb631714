/*
 * Checks how IdleNumber turns a value into short display text, and when it keeps a text it already
 * has. A table of values drives the formatting rule, and single tests cover the suffix order, the
 * snapping of tiny values to zero, the cached text and NaN.
 */
#include "game/foundation/IdleNumber.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace
{
struct TextCase
{
    double value;
    int decimals;
    const char* text;
};

// Joins value and decimals, as the table holds some values twice, such as 1234 with 1 and with 2
// places. GoogleTest needs a unique name for each row.
std::string testName(const TextCase& c)
{
    return testsupport::numberName(c.value) + "_To" + std::to_string(c.decimals) + "Places";
}

void PrintTo(const TextCase& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c), {{"value", c.value}, {"decimals", c.decimals}, {"text", c.text}});
}

class IdleNumberText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(IdleNumberText, ShowsTheDisplayRule)
{
    const TextCase& c = GetParam();
    IdleNumber n(c.value);
    EXPECT_EQ(n.ToString(c.decimals), c.text) << "value " << c.value << " with " << c.decimals << " decimals";
}

// The largest double is about 179.8 times 1000^102. Counting from "aa" at 1000^5, that is step 97
// = 3 * 26 + 19, which gives "dt".
const double kMax = std::numeric_limits<double>::max();

// The suffix is chosen before rounding, so 999999 becomes 999.999 and then "1000K", not "1M".
// Halves round away from zero: 1250 gives "1.3K". Values below 1 show up to two places even when
// one is asked for (0.337 gives "0.34"), and asking for three still gives two.
INSTANTIATE_TEST_SUITE_P(
    Table, IdleNumberText,
    ::testing::Values(TextCase{0, 1, "0"}, TextCase{0.004, 1, "0"}, TextCase{0.5, 1, "0.5"}, TextCase{0.337, 1, "0.34"},
                      TextCase{0.125, 1, "0.13"}, TextCase{0.995, 1, "1"}, TextCase{-0.5, 1, "-0.5"},
                      TextCase{0.01, 1, "0.01"}, TextCase{-0.01, 1, "-0.01"}, TextCase{0.00999, 1, "0"},
                      TextCase{-0.00999, 1, "0"}, TextCase{5e-324, 1, "0"}, TextCase{-1e-300, 1, "0"},
                      TextCase{1, 1, "1"}, TextCase{999, 1, "999"}, TextCase{1000, 1, "1K"}, TextCase{1234, 1, "1.2K"},
                      TextCase{1250, 1, "1.3K"}, TextCase{4550, 1, "4.6K"}, TextCase{1999, 1, "2K"},
                      TextCase{999999, 1, "1000K"}, TextCase{1000000, 1, "1M"}, TextCase{-1500, 1, "-1.5K"},
                      TextCase{2.5e9, 1, "2.5B"}, TextCase{1e12, 1, "1T"}, TextCase{1e15, 1, "1aa"},
                      TextCase{1e18, 1, "1ab"}, TextCase{kMax, 1, "179.8dt"}, TextCase{-kMax, 1, "-179.8dt"},
                      TextCase{1234, 2, "1.23K"}, TextCase{1234.567, 3, "1.23K"}, TextCase{4550, 2, "4.55K"},
                      TextCase{0.337, 3, "0.34"}, TextCase{std::numeric_limits<double>::infinity(), 1, "Infinity"},
                      TextCase{std::nan(""), 1, "NaN"}),
    [](const auto& c) { return testName(c.param); });

TEST(IdleNumber, TwoLetterSuffixesCountFromAa)
{
    // 1000^5 is "aa", so 1000^30 lies 25 steps on at "az" and 1000^31 carries over to "ba".
    EXPECT_EQ(IdleNumber(std::pow(1000.0, 30)).ToString(), "1az");
    EXPECT_EQ(IdleNumber(std::pow(1000.0, 31)).ToString(), "1ba");
}

TEST(IdleNumber, SnapsOnlyStrictlyInsideTheHundredth)
{
    EXPECT_EQ(IdleNumber(0.01).getValue(), 0.01);
    EXPECT_EQ(IdleNumber(-0.01).getValue(), -0.01);
    EXPECT_EQ(IdleNumber(0.00999).getValue(), 0.0);
    EXPECT_EQ(IdleNumber(-0.00999).getValue(), 0.0);
}

TEST(IdleNumber, FewerThanTwoDecimalsAndFreshTextsKeepTheCachedText)
{
    IdleNumber saved = IdleNumber::fromSaved("as saved", 1234.567);
    EXPECT_EQ(saved.ToString(1), "as saved");
    EXPECT_EQ(saved.ToString(0), "as saved");
    // Two decimals format the value anew but leave the cached text in place, as the next call
    // shows.
    EXPECT_EQ(saved.ToString(2), "1.23K");
    EXPECT_EQ(saved.ToString(), "as saved");
    // Setting a value drops the saved text even when the number is the same.
    saved.SetValue(1234.567);
    EXPECT_EQ(saved.ToString(), "1.2K");
}

TEST(IdleNumber, NaNMarksAMissingValueAndEqualsNaN)
{
    IdleNumber missing(IdleNumber::NaN);
    EXPECT_TRUE(missing.isNaN());
    EXPECT_FALSE(missing.isValid());
    // A NaN double never equals itself, so Equals needs a case of its own for two missing values.
    EXPECT_TRUE(missing.Equals(IdleNumber(IdleNumber::NaN)));
    EXPECT_TRUE(IdleNumber(2.0) == 2.0);
    EXPECT_FALSE(IdleNumber(2.0) == IdleNumber(3.0));
    EXPECT_EQ(IdleNumber(2.0).GetHashCode(), IdleNumber(2.0).GetHashCode());
}
} // namespace
