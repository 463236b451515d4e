/*
 * Checks the conversions between numbers and text: fixed decimals, cutting, significant figures
 * and the tests for numeric text. Several functions have a package variant that answers
 * differently, and the tables put both results side by side. The last test ties CutToDecimals,
 * which works on the number, to FloatToStrDP, which works on the text, over listed and random
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "foundation/tools/tools.h"
#include "platform/rtl/numtext.h"

namespace {

TEST(Numbers, FmtrealRightAlignsAndNeverCuts) {
  struct Case {
    double x;
    int w, d;
    const char* out;
  };
  // The width is a minimum: 1.5 at width 5 gets one blank in front, while 123456.1 with 8 decimals
  // needs 15 characters and gets them despite a width of 12. The tie 0.125 rounds away from zero,
  // and -0.004 keeps its sign though its digits are all zero.
  const Case cases[] = {
      {1.5, 5, 2, " 1.50"},
      {1.5, 0, 2, "1.50"},
      {-1.5, 8, 1, "    -1.5"},
      {1234.5678, 4, 2, "1234.57"},
      {2.4, 3, 0, "  2"},
      {0, 4, 3, "0.000"},
      {123456.1, 12, 8, "123456.10000000"},
      {0.125, 0, 2, "0.13"},
      {-0.004, 6, 2, " -0.00"},
      {1e20, 0, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) {
    auto w = static_cast<std::uint8_t>(c.w), d = static_cast<std::uint8_t>(c.d);
    EXPECT_EQ(tools::fmtreal(c.x, w, d), c.out) << c.x;
    EXPECT_EQ(tools::r2s(c.x, w, d), c.out) << c.x;
  }
}

TEST(Numbers, IntegerText) {
  EXPECT_EQ(tools::i2s(-42), "-42");
  EXPECT_EQ(tools::i2s(0), "0");
  // The package variant takes a minimum width and, as with fmtreal, lets a longer number run over.
  EXPECT_EQ(tools::package::i2s(42, 5), "   42");
  EXPECT_EQ(tools::package::i2s(-123456, 3), "-123456");
}

TEST(Numbers, FloatToStrDPCutsAndZeroes) {
  struct Case {
    double x;
    int n;
    const char* out;
  };
  // With n of 1 or more the digits after n are dropped: 2.789 gives 2.78. With n = 0 the number is
  // rounded instead, ties to even, so 2.5 gives 2 and 3.5 gives 4, yet 0.7 gives 0. Short results
  // are not padded, and a value cut to nothing is "0" without a sign.
  const Case cases[] = {
      {2.789, 2, "2.78"},
      {0.004, 2, "0"},
      {-0.004, 2, "0"},
      {0.7, 0, "0"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {-2.5, 0, "-2"},
      {1234.7, 0, "1235"},
      {3.14159, 2, "3.14"},
      {-3.14159, 3, "-3.141"},
      {5, 2, "5"},
      {2.1, 4, "2.1"},
      {0.01, 2, "0.01"},
      {1.23456789, 7, "1.2345678"},
      // The general text's exponent form is written out before cutting.
      {1.5e20, 2, "150000000000000000000"},
      {1.2345e-5, 7, "0.0000123"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tools::FloatToStrDP(c.x, static_cast<std::uint8_t>(c.n)), c.out) << c.x << " n=" << c.n;
  EXPECT_EQ(tools::FloatToStr1DP(2.789), "2.7");
  EXPECT_EQ(tools::FloatToStr2DP(2.789), "2.78");
  EXPECT_EQ(tools::FloatToStr3DP(2.78951), "2.789");
  EXPECT_EQ(tools::FloatToStr4DP(2.78951), "2.7895");
  EXPECT_EQ(tools::FloatToStr7DP(99.123456789), "99.1234567");
  EXPECT_EQ(tools::FloatToStr0DP(0.7), "0");
  EXPECT_EQ(tools::FloatToStr0DP(1234.7), "1235");
  EXPECT_EQ(tools::BoolToStr(true), "True");
  EXPECT_EQ(tools::BoolToStr(false), "False");
}

TEST(Numbers, RoundedSigStrKeepsNPlusOneFigures) {
  struct Case {
    int n;
    double x;
    const char* out;
  };
  // n = 3 keeps four figures: 123456 becomes 123500, and 9.9996 rounds up to 10.00, written as 10.
  // Leading zeros do not count, so n = 0 turns 0.00456 into 0.005.
  const Case cases[] = {
      {2, -0.0123456, "-0.0123"}, {3, 17.25, "17.25"},   {3, 17.256, "17.26"},  {3, 123456, "123500"},
      {3, 9.9996, "10"},          {3, 0, "0"},           {0, 0.00456, "0.005"}, {3, 0.0123, "0.0123"},
      {2, 1e-7, "1E-7"},          {3, -1234.6, "-1235"},
  };
  for (const auto& c : cases) EXPECT_EQ(tools::RoundedSigStr(c.n, c.x), c.out) << c.n << " " << c.x;
}

TEST(Numbers, NumericTextTests) {
  struct Case {
    const char* s;
    bool chars, integer, real, packageInteger, packageReal;
  };
  // In each row the plain tests are true where the characters are admitted and the package's
  // conversion succeeds. So "-" fails at the conversion and "1e5" at the characters.
  const Case cases[] = {
      {"12", true, true, true, true, true},
      {"-12", true, true, true, true, true},
      {"+7", true, true, true, true, true},
      {"-", true, false, false, false, false},
      {"", false, false, false, false, false},
      {"1E5", true, false, true, false, true},
      {"1e5", false, false, false, false, true},  // lower-case e is not admitted
      {"1.5", true, false, true, false, true},
      {"1.2.3", true, false, false, false, false},
      {"E", true, false, false, false, false},
      {"2147483648", true, false, true, false, true},  // beyond 32 bits
      {"12a", false, false, false, false, false},
      {"$1F", false, false, false, true, false},  // the conversion alone takes hexadecimal
      {" 12", false, false, false, true, true},   // and leading blanks
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tools::IsNumericChars(c.s), c.chars) << "[" << c.s << "]";
    EXPECT_EQ(tools::IsStrInteger(c.s), c.integer) << "[" << c.s << "]";
    EXPECT_EQ(tools::IsStrFloat(c.s), c.real) << "[" << c.s << "]";
    EXPECT_EQ(tools::package::IsStrInteger(c.s), c.packageInteger) << "[" << c.s << "]";
    EXPECT_EQ(tools::package::IsStrFloat(c.s), c.packageReal) << "[" << c.s << "]";
  }
}

// The cut worked out on the number stores, bit for bit, what the cut text reads back as: values on
// and beside the cut's steps, around the text's fifteen figures, both signs, tiny and huge values.
TEST(Numbers, CutToDecimalsIsTheCutTextsValue) {
  // Comparing bytes tells 0.0 from -0.0, which == would call equal; a small negative value cut to
  // "0" must therefore come back as positive zero.
  auto same = [](double x, int n) {
    const double text = rtl::StrToFloat(tools::FloatToStrDP(x, static_cast<std::uint8_t>(n)));
    const double number = tools::CutToDecimals(x, static_cast<std::uint8_t>(n));
    return std::memcmp(&text, &number, sizeof text) == 0;
  };
  const double cases[] = {80.06,
                          0.3,
                          0.7,
                          4.35,
                          61.2391,
                          45.678,
                          0.1,
                          0.15,
                          0.05,
                          1.0,
                          2.0,
                          99.95,
                          1e-9,
                          2e-7,
                          0.199,
                          1e15,
                          1.5e20,
                          123456789012.345,
                          1234567890123.456,
                          0.0,
                          80.09999999999999,
                          80.10000000000001,
                          9.999999999999999,
                          1 - 1e-16};
  // n starts at 1 because n = 0 rounds rather than cuts.
  for (double x : cases)
    for (int n = 1; n <= 7; ++n) {
      EXPECT_TRUE(same(x, n)) << x << " n=" << n;
      EXPECT_TRUE(same(-x, n)) << -x << " n=" << n;
    }
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937_64 random(18);
  std::uniform_real_distribution<double> exponent(-6, 12), mantissa(1, 10);
  std::uniform_int_distribution<int> digits(1, 4), step(0, 100000), nudge(-3, 3);
  for (int i = 0; i < 200000; ++i) {
    const int n = digits(random);
    // Every other value on or a few units of the last place beside a step of the cut.
    double x = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 2) {
      // With n = 2, a step of 8006 gives 80.06, a value right at a cut, where an error in the last
      // bit would lose a whole step and give 80.05.
      x = step(random) / std::pow(10.0, n);
      // Moves x by one representable number per turn, up for a positive k and down for a negative
      // one; k = 0 leaves it on the step.
      for (int k = nudge(random); k != 0; k += k > 0 ? -1 : 1) x = std::nextafter(x, k > 0 ? 1e300 : -1e300);
    }
    // ASSERT ends the test at the first mismatch instead of reporting up to 200000 of them.
    ASSERT_TRUE(same(x, n)) << x << " n=" << n;
  }
}

}  // namespace
