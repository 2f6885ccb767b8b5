/*
 * Runs one table of amounts through AmountInWords and compares the words. The function returns
 * Mazovia bytes, so each result is converted to UTF-8 before the comparison, which lets the
 * expected texts stand readable in the source.
 */
#include "veltrax/invoice/amount_in_words.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

TEST(AmountInWords, DigitByDigitWithThePointAsZlotych) {
  const struct {
    double Amount;
    const char* Words;
  } cases[] = {
      {1234.50, "jeden dwa trzy cztery złotych, piec zero groszy"},
      {0.07, "zero złotych, zero siedem groszy"},
      {0, "zero złotych, zero zero groszy"},
      {9876.5, "dziewiec osiem siedem szesc złotych, piec zero groszy"},
      {14884.40, "jeden cztery osiem osiem cztery złotych, cztery zero groszy"},  // wider than F7.2
      {1234567.891, "jeden dwa trzy cztery piec szesc siedem złotych, osiem dziewiec groszy"},
      {0.005, "zero złotych, zero jeden groszy"},  // written rounded, halves away from zero
      {-12.5, "minus jeden dwa złotych, piec zero groszy"},
      {-0.004, "zero złotych, zero zero groszy"},  // written as 0.00: nothing negative is stated
  };
  // The amount is streamed so that a failure names its row.
  for (const auto& c : cases) EXPECT_EQ(MazoviaToUtf8(AmountInWords(c.Amount)), c.Words) << c.Amount;
}
