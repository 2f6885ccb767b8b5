/*
 * Checks reading real numbers from text and writing them in fixed-point form, by tables of cases.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

// For a wrong or missing character Error is its position counted from 1: the comma in 12,5 gives
// 3, and a lone minus gives 2, one past its end.
TEST(ConvertReal, TakesWhatTheRunTimeTookAndRefusesTheRest) {
  const struct {
    const char* Text;
    int Error;
    double Value;
  } cases[] = {
      {"10", 0, 10},       {" 2.5", 0, 2.5},   {"-1.25", 0, -1.25}, {"+3", 0, 3},
      {"1e3", 0, 1000},    {"7.", 0, 7},       {"12,5", 3, 0},      {"", 1, 0},
      {"abc", 1, 0},       {"1.5x", 4, 0},     {"-", 2, 0},         {"1e", 3, 0},
      {"2.5 ", 4, 0},      {"1e999", 5, 0},
  };
  for (const auto& c : cases) {
    // Starts at -1, so the 0 expected after an error must have been stored by the call.
    double v = -1;
    EXPECT_EQ(ConvertReal(c.Text, v), c.Error) << c.Text;
    EXPECT_EQ(v, c.Value) << c.Text;
  }
}

// Width is a least width: -3.5 in width 1 still gives -4 in full.
TEST(FormatReal, RoundsHalvesAwayFromZeroAndNeverShowsMinusZero) {
  const struct {
    double Value;
    int Width, Decimals;
    const char* Text;
  } cases[] = {
      {8.2, 7, 2, "   8.20"},      {0.125, 7, 2, "   0.13"},  {-0.125, 7, 2, "  -0.13"},
      {-0.004, 7, 2, "   0.00"},   {-0.0, 7, 2, "   0.00"},   {12345678.9, 7, 2, "12345678.90"},
      {-3.5, 1, 0, "-4"},          {10.004, 0, 3, "10.004"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
  EXPECT_EQ(RoundHalfAway(0.995 * 100, 0), 100);
  // Minus zero equals zero in a comparison, so the sign bit is looked at.
  EXPECT_TRUE(std::signbit(RoundHalfAway(-0.001, 2)) == false);
}
