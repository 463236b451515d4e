/*
 * Checks the conversions between numbers and text, and the rounding functions, largely through
 * tables of inputs and expected results. Two rounding rules live side by side: Round takes a half
 * to the even neighbour, while the formatting functions take it away from zero, judging by the
 * exact value the double holds. Parsing is tested in three forms that must agree: one throws, one
 * returns false and one returns a default. RoundToDecimals is held to FormatFloat followed by
 * StrToFloat, so a change in either of those changes what it has to return.
 */
#include "platform/rtl/numtext.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/rtl/exceptions.h"

using namespace rtl;

namespace {
const double inf = std::numeric_limits<double>::infinity();
}

TEST(NumText, FloatToStrIsGeneralWith15Digits) {
  struct Case {
    double v;
    const char* text;
  };
  // Fifteen significant digits hide binary noise, so 0.1 + 0.2 shows as 0.3. The exponent form
  // starts at 1E15, the first value with sixteen digits before the point, and below 0.0001.
  const Case cases[] = {
      {0, "0"},
      {0.1, "0.1"},
      {1.5, "1.5"},
      {-1.5, "-1.5"},
      {100, "100"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {3.14159, "3.14159"},
      {12345.678, "12345.678"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1e16, "1E16"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1e100, "1E100"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {0.000015, "1.5E-5"},
      {-1e-10, "-1E-10"},
      {std::nan(""), "NAN"},
      {inf, "INF"},
      {-inf, "-INF"},
  };
  for (auto& c : cases) EXPECT_EQ(FloatToStr(c.v), c.text) << c.text;
}

TEST(NumText, FloatToStrFKinds) {
  using F = TFloatFormat;
  struct Case {
    double v;
    F f;
    int precision, digits;
    const char* text;
  };
  // The last number depends on the kind: decimals for Fixed, Number and Currency, but the least
  // number of exponent digits for General and Exponent. So 1e-10 in General with 3 gives 1E-010,
  // and 1234.5 in Exponent with precision 4 and 2 gives 1.235E+03.
  const Case cases[] = {
      {1234.5, F::Fixed, 15, 2, "1234.50"},
      {2.5, F::Fixed, 15, 0, "3"},  // half away from zero, unlike Round
      {0.125, F::Fixed, 15, 2, "0.13"},
      {2.675, F::Fixed, 15, 2, "2.67"},  // the double lies below 2.675
      {-0.004, F::Fixed, 15, 2, "-0.00"},
      {1e20, F::Fixed, 15, 2, "1E20"},  // more digits before the point than the precision
      {1234.5, F::Number, 15, 2, "1,234.50"},
      {-1234567.891, F::Number, 15, 1, "-1,234,567.9"},
      {999.5, F::Number, 15, 0, "1,000"},
      {1234.5, F::Currency, 15, 2, "$1,234.50"},
      {-1234.5, F::Currency, 15, 2, "-$1,234.50"},
      {3.14159, F::General, 3, 0, "3.14"},
      {1e-10, F::General, 15, 3, "1E-010"},
      {1234.5, F::Exponent, 4, 2, "1.235E+03"},
      {-0.00012, F::Exponent, 3, 0, "-1.20E-4"},
      {0, F::Exponent, 3, 2, "0.00E+00"},
  };
  for (auto& c : cases) EXPECT_EQ(FloatToStrF(c.v, c.f, c.precision, c.digits), c.text) << c.text;
}

TEST(NumText, FormatFloatFormatsOfTheSystem) {
  struct Case {
    const char* format;
    double v;
    const char* text;
  };
  // A 0 always yields a digit and a # only a significant one: 42 in 00000 is 00042, 0.75 in #.###
  // is .75, and zero in #.## is empty. A comma turns on grouping by thousands wherever it stands
  // among the digits. Digits before the point are kept even when the format has fewer places, as
  // with 1234 in #.##.
  const Case cases[] = {
      // A negative value in a section of its own takes that section's text, even when it rounds to zero.
      {"0.00;-0.00", -0.004, "-0.00"},
      {"0.00;-0.00", -3.14159, "-3.14"},
      {"0.00;-0.00", 0, "0.00"},
      {"0.00;-0.00", 1.005, "1.00"},  // the double lies below 1.005
      {"0.000;-0.000", -0.0005, "-0.001"},
      {"$#,0.00;-$#,0.00", 1234.5, "$1,234.50"},
      {"$#,0.00;-$#,0.00", -1234567.5, "-$1,234,567.50"},
      {"$#,0.00;-$#,0.00", 0.5, "$0.50"},
      {"#,0.00;-#,0.00", 999.999, "1,000.00"},
      {"#,0.00;-#,0.00", 12.3, "12.30"},
      {"0.000", 2, "2.000"},
      {"0.000", 1234.56789, "1234.568"},
      {"#0.0", 0.04, "0.0"},
      {"#0.0", 0.05, "0.1"},
      {"#0.0", 12.345, "12.3"},
      {"#0.0", -2.25, "-2.3"},
      {"#0.00", 7, "7.00"},
      {"##0", 0.4, "0"},
      {"##0", 1234.5, "1235"},
      {"#0", 14.5, "15"},
      {"0", 2.5, "3"},
      {"0", 0.5, "1"},
      {"0", -0.5, "-1"},
      {"0.", 3.7, "4"},
      {"0.0", 0, "0.0"},
      {"#.###", 0.75, ".75"},
      {"#.###", 1.5, "1.5"},
      {"##.##", 9.99, "9.99"},
      {"#.##", 0, ""},
      {"#.##", 1234, "1234"},
      {"0.0#", 1.2, "1.2"},
      {"0.0#", 1.256, "1.26"},
      {"00000", 42, "00042"},
      {"0,000", 1234567, "1,234,567"},
      {"$0.00", -5, "$-5.00"},  // the minus goes before the first digit
  };
  for (auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.v), c.text) << c.format << " " << c.v;
}

// Semicolons part the sections for positive, negative and zero values. A negative section is given
// the value without its sign, so -1234 in (#,##0.00) shows brackets and no minus.
TEST(NumText, FormatFloatSectionsExponentsAndText) {
  struct Case {
    const char* format;
    double v;
    const char* text;
  };
  // Quoted text is copied as it stands, so the semicolon inside 'x;' does not end a section. E+
  // always writes the exponent's sign and E- only a minus, while the zeros after it set the least
  // number of digits. An empty format, or an empty first section as in ";0", gives the general
  // form.
  const Case cases[] = {
      {"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"},
      {"#,##0.00;;Zero", 0, "Zero"},
      {"#,##0.00;;Zero", -1234, "-1,234.00"},  // an empty negative section falls back to the first
      {"0.000E+00", 1234, "1.234E+03"},
      {"0.000E+00", 0.5, "5.000E-01"},
      {"0.000E+00", 0, "0.000E+00"},
      {"0.000E+00", -1234, "-1.234E+03"},
      {"#.###E-0", 1234, "1.234E3"},
      {"#.###E-0", 0.5, "5E-1"},
      {"#.###E-0", 0, "0E0"},
      {"\"Total: \"0.0\" kg\"", 12.34, "Total: 12.3 kg"},
      {"'x;'0", 5, "x;5"},
      {"0.0 %", 12.34, "12.3 %"},
      {"", 1.5, "1.5"},
      {";0", 2.25, "2.25"},
      {"0.00", 1e20, "1E20"},
      {"0.00", inf, "INF"},
  };
  for (auto& c : cases) EXPECT_EQ(FormatFloat(c.format, c.v), c.text) << c.format << " " << c.v;
}

TEST(NumText, FormatAsTheSystemUsesIt) {
  EXPECT_EQ(Format("%6.1f", 3.14159), "   3.1");
  EXPECT_EQ(Format("%6.1f", -72.25), " -72.3");
  EXPECT_EQ(Format("%5.1f", 105.04), "105.0");
  EXPECT_EQ(Format("%3.0f", 2.5), "  3");
  // The width is a minimum: a longer number is written in full.
  EXPECT_EQ(Format("%3.0f", 1234.0), "1234");
  EXPECT_EQ(Format("%-.2f", 3.14159), "3.14");
  EXPECT_EQ(Format("%-.3f", 2.0), "2.000");
  // Without a precision, %f writes two decimals, not the six of printf.
  EXPECT_EQ(Format("%f", 12.0), "12.00");
  EXPECT_EQ(Format("Base=%f Exp=%f", -2.0, 0.5), "Base=-2.00 Exp=0.50");
  EXPECT_EQ(Format("(Currently %3d )", 99), "(Currently  99 )");
  EXPECT_EQ(Format("%d", -42), "-42");
  // For integers the precision pads with zeros after the sign, and a minus in the format aligns to
  // the left.
  EXPECT_EQ(Format("%.3d|%-4d|%4d", -7, 5, 5), "-007|5   |   5");
  // The star takes the width from the arguments: "ab" is padded to 6, and the format's own space
  // makes 7 characters.
  EXPECT_EQ(Format("%-*s ", 6, "ab"), "ab     ");
  EXPECT_EQ(Format("from %s", "outputtable.db"), "from outputtable.db");
  EXPECT_EQ(Format("%.2s|%5s", "abc", std::string("x")), "ab|    x");
  // Negative integers appear as 32-bit two's complement, and the hex letters are capitals for %x
  // as well as %X.
  EXPECT_EQ(Format("%x %.4x %X %x", 255, 255, 10, -1), "FF 00FF A FFFFFFFF");
  EXPECT_EQ(Format("%n", 1234567.891), "1,234,567.89");
  EXPECT_EQ(Format("%m|%m", 1234.5, -5.0), "$1,234.50|-$5.00");
  EXPECT_EQ(Format("%g|%g", 1234.567, 0.5), "1234.567|0.5");
  EXPECT_EQ(Format("%e", 1234.567), "1.23456700000000E+003");
  EXPECT_EQ(Format("%1.1e", 12.0), "1.2E+001");
  EXPECT_EQ(Format("100%%"), "100%");
  EXPECT_EQ(Format("%s=%d", {"a", 1}), "a=1");
}

TEST(NumText, FormatRefusesMissingOrWrongArguments) {
  struct Case {
    const char* format;
    const char* message;
  };
  // Gives back the message of the error, or the formatted text when none was raised, which then
  // fails the comparison. "%s %s" gets one string, so the first specifier succeeds and the second
  // finds no argument; the other formats get the real 1.5, which neither %d nor %s accepts.
  auto run = [](const char* format) -> std::string {
    try {
      if (std::string(format) == "%s %s") return Format(format, "a");
      return Format(format, 1.5);
    } catch (const EConvertError& e) {
      return e.Message();
    }
  };
  const Case cases[] = {{"%d", "Format '%d' invalid or incompatible with argument"},
                        {"%s", "Format '%s' invalid or incompatible with argument"},
                        {"%q", "Format '%q' invalid or incompatible with argument"},
                        {"%5", "Format '%5' invalid or incompatible with argument"},
                        {"%s %s", "No argument for format '%s %s'"}};
  for (auto& c : cases) EXPECT_EQ(run(c.format), c.message) << c.format;
  EXPECT_THROW(Format("%f", 1), EConvertError);  // an integer is not a real, as in the class library
}

TEST(NumText, StrToIntAndItsForms) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // $ and 0x both introduce hex digits. $FFFFFFFF fills all 32 bits and so reads as -1, though the
  // decimal 2147483648 below is out of range.
  const Case good[] = {{"12", 12},   {" 12", 12},  {"+7", 7},     {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
                       {"$FF", 255}, {"0x10", 16}, {"-$10", -16}, {"$FFFFFFFF", -1}};
  for (auto& c : good) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    std::int32_t v = 0;
    EXPECT_TRUE(TryStrToInt(c.text, v));
    EXPECT_EQ(v, c.value);
  }
  for (const char* bad : {"abc", "", "12 ", "1.5", "2147483648", "-2147483649", "1E5", "-", "12a", "$"}) {
    std::int32_t v = 99;
    EXPECT_FALSE(TryStrToInt(bad, v)) << bad;
    // A failed Try call must leave the caller's variable as it was.
    EXPECT_EQ(v, 99);
    EXPECT_EQ(StrToIntDef(bad, -9999), -9999);
    EXPECT_THROW(StrToInt(bad), EConvertError) << bad;
  }
  try {
    StrToInt("abc");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}

TEST(NumText, StrToFloatAndItsForms) {
  // The class library's conversion takes an exponent with either letter, so "1e5" reads as 100000.
  // The Tools unit's IsStrFloat still refuses "1e5": its character test admits only an upper-case E.
  struct Case {
    const char* text;
    double value;
  };
  // Spaces are allowed on both sides here, whereas StrToInt refuses a trailing one. Digits may be
  // missing on one side of the point, but not on both.
  const Case good[] = {{"1.5", 1.5}, {" -2.25 ", -2.25}, {"1E5", 1e5}, {"1e5", 1e5}, {"1E-3", 0.001},
                       {".5", 0.5},  {"5.", 5},          {"+3", 3},    {"0", 0},     {"1.25e+2", 125}};
  for (auto& c : good) {
    EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(c.text, v));
    EXPECT_EQ(v, c.value);
  }
  // 1e400 is well formed but too large for a double, and the hex forms that StrToInt takes are
  // refused.
  for (const char* bad : {"abc", "", "1,5", "1.2.3", "E5", "1E", "-", ".", "1e5x", "1 5", "1e400", "$1", "0x10"}) {
    double v = 99;
    EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
    EXPECT_EQ(v, 99);
    EXPECT_EQ(StrToFloatDef(bad, -1), -1);
    EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;
  }
  try {
    StrToFloat("1,5");
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1,5' is not a valid floating point value");
  }
}

TEST(NumText, RoundIsBankersTruncIntFrac) {
  struct Case {
    double v;
    std::int64_t round, trunc;
  };
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 0.49999999999999994 is the
  // largest double below one half; adding 0.5 and cutting off would wrongly make it 1. 1e15 + 0.5
  // is still held exactly, so it is a true half.
  const Case cases[] = {{2.5, 2, 2},
                        {3.5, 4, 3},
                        {-2.5, -2, -2},
                        {-3.5, -4, -3},
                        {0.5, 0, 0},
                        {1.5, 2, 1},
                        {2.6, 3, 2},
                        {-2.7, -3, -2},
                        {0.49999999999999994, 0, 0},
                        {1e15 + 0.5, 1000000000000000, 1000000000000000}};
  for (auto& c : cases) {
    EXPECT_EQ(Round(c.v), c.round) << c.v;
    EXPECT_EQ(Trunc(c.v), c.trunc) << c.v;
  }
  EXPECT_EQ(Int(-2.7), -2.0);
  EXPECT_EQ(Frac(2.75), 0.75);
  // Frac keeps the sign, so Int and Frac add up to the original value.
  EXPECT_EQ(Frac(-2.75), -0.75);
  EXPECT_THROW(Round(std::nan("")), EMathError);
  // 1e19 is beyond the 64-bit integer range, which ends near 9.22e18.
  EXPECT_THROW(Round(1e19), EMathError);
  EXPECT_THROW(Trunc(-inf), EMathError);
  EXPECT_EQ(IntToStr(-42), "-42");
}

// RoundToDecimals must give, bit for bit, what the text of FormatFloat reads back as.
TEST(NumText, RoundToDecimalsIsWhatTheFormattedTextReadsBackAs) {
  // With decimals 2 the format is "0.00"; with 0 it is "0.", which still rounds to a whole number.
  auto viaText = [](double v, int decimals) {
    return StrToFloat(FormatFloat("0." + std::string(std::size_t(decimals), '0'), v));
  };
  // Compares the bits because == treats -0.0 and 0.0 as equal and would miss a lost sign.
  auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  // Halves in decimal and in binary, values just either side of them, signs, zeros, tiny and large.
  const double edges[] = {0.0,
                          -0.0,
                          2.675,
                          2.5,
                          0.5,
                          -0.5,
                          12.345,
                          1.0 / 3,
                          0.005,
                          0.015,
                          -0.004,
                          -0.0049,
                          1e-300,
                          -1e-300,
                          1.4999,
                          123456.785,
                          4.5e15,
                          1e17,
                          1e20,
                          -1e20,
                          0x1p52,
                          0x1p53,
                          9.995,
                          99.995,
                          1e-5,
                          0.125,
                          0.375,
                          1.0005,
                          2.0000000000000004};
  for (double v : edges)
    for (int d = 0; d <= 13; ++d) EXPECT_TRUE(same(RoundToDecimals(v, d), viaText(v, d))) << v << " with " << d;
  // The fixed seed repeats the same number sequence on each run, so a failure can be reproduced.
  std::mt19937_64 random(20240518);
  // Drawing the exponent evenly gives small magnitudes as large a share as big ones; drawing the
  // value itself evenly would leave hardly any small ones.
  std::uniform_real_distribution<double> exponent(-8, 16), mantissa(-1, 1);
  for (int i = 0; i < 200000; ++i) {
    const int d = int(random() % 14);
    double v = mantissa(random) * std::pow(10.0, exponent(random));
    // Moves every third value to the nearest half step of the last decimal. With d = 2, 1.2345
    // becomes 246.9, rounds to 247 and ends as 1.235, a tie in decimal that the double may miss by
    // a hair.
    if (i % 3 == 0) v = std::round(v * std::pow(10.0, d) * 2) / 2 / std::pow(10.0, d);  // near a half
    // ASSERT stops at the first mismatch instead of reporting up to 200000, and hexfloat prints
    // the value exactly.
    ASSERT_TRUE(same(RoundToDecimals(v, d), viaText(v, d))) << std::hexfloat << v << " with " << d;
  }
  // Values that are not finite raise EConvertError here, unlike Round and Trunc, which raise
  // EMathError.
  EXPECT_THROW(RoundToDecimals(std::nan(""), 2), EConvertError);
  EXPECT_THROW(RoundToDecimals(inf, 2), EConvertError);
}
