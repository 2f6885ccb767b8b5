/*
 * Checks the small conversion rules that the KSeF document is built from, mostly as tables of
 * input and expected output: tax numbers, VAT rates, amounts, dates, texts and file names.
 */
#include "veltrax/ksef/ksef_rules.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

TEST(KsefRules, NipsAreTenDigitsWithTheirCheckDigit) {
  // The first nine digits are weighted 6, 5, 7, 2, 3, 4, 5, 6, 7 and summed modulo 11. For
  // 526000124 the sum is 127, remainder 6, which is the tenth digit. A remainder of 10 can't be a
  // digit, so such a number is refused.
  const struct {
    const char* Typed;
    const char* Nip;  // nullptr: refused
  } cases[] = {
      {"526-000-12-46", "5260001246"}, {"5260001246", "5260001246"}, {"526 000 12 46", "5260001246"},
      {"5260001245", nullptr},         // wrong check digit
      {"123-456-32-18", "1234563218"}, {"0000000000", nullptr},      // a leading zero
      {"1004567890", nullptr},         // second and third digit zero
      {"52600012467", nullptr},        {"526000124", nullptr},       {"PL5260001246", nullptr},
      {"", nullptr},                   {"1234567890", nullptr},      // check sum remainder 10
  };
  for (const auto& c : cases) {
    const auto nip = KsefNip(c.Typed);
    if (c.Nip) {
      ASSERT_TRUE(nip.has_value()) << c.Typed;
      EXPECT_EQ(*nip, c.Nip);
    } else {
      EXPECT_FALSE(nip.has_value()) << c.Typed;
    }
  }
}

TEST(KsefRules, RatesGoToTheirFieldsAndOthersHaveNone) {
  // An empty Vat means the rate has no tax field, as for 0 and exempt lines. Both 100 and 255
  // stand for exempt.
  const struct {
    int Rate;
    const char *Net, *Vat, *Line;
  } cases[] = {
      {23, "P_13_1", "P_14_1", "23"}, {22, "P_13_1", "P_14_1", "22"}, {8, "P_13_2", "P_14_2", "8"},
      {7, "P_13_2", "P_14_2", "7"},   {5, "P_13_3", "P_14_3", "5"},   {0, "P_13_6_1", "", "0 KR"},
      {100, "P_13_7", "", "zw"},      {255, "P_13_7", "", "zw"},
  };
  for (const auto& c : cases) {
    const auto r = KsefRateOf(static_cast<uint8_t>(c.Rate));
    ASSERT_TRUE(r.has_value()) << c.Rate;
    EXPECT_STREQ(r->NetField, c.Net);
    EXPECT_STREQ(r->VatField, c.Vat);
    EXPECT_STREQ(r->LineRate, c.Line);
  }
  for (int rate : {3, 4, 6, 17, 99}) EXPECT_FALSE(KsefRateOf(static_cast<uint8_t>(rate)).has_value()) << rate;
}

TEST(KsefRules, AmountsDatesTextsAndFileNames) {
  EXPECT_EQ(KsefAmount(8.2), "8.20");
  EXPECT_EQ(KsefAmount(10.004), "10.00");
  // 0.125 is exact in binary, so this is a true half: it rounds away from zero for either sign.
  EXPECT_EQ(KsefAmount(0.125), "0.13");
  EXPECT_EQ(KsefAmount(-0.125), "-0.13");
  // A negative amount that rounds to zero loses its minus sign.
  EXPECT_EQ(KsefAmount(-0.001), "0.00");
  EXPECT_EQ(KsefDate({2027, 5, 1, 0}), "2027-01-05");
  EXPECT_TRUE(KsefInvoiceDateInRange({2050, 1, 1, 0}));
  // Day before month: this is 2 January 2050, one day past the last accepted date.
  EXPECT_FALSE(KsefInvoiceDateInRange({2050, 2, 1, 0}));
  EXPECT_FALSE(KsefInvoiceDateInRange({2005, 31, 12, 0}));
  EXPECT_FALSE(KsefPaymentDateInRange({2016, 30, 6, 0}));
  EXPECT_FALSE(KsefCreationTimeInRange({2025, 8, 31, 0, 23, 59, 59, 0}));
  EXPECT_TRUE(KsefCreationTimeInRange({2027, 1, 15, 5, 9, 30, 0, 0}));
  EXPECT_EQ(KsefDateTime({2027, 1, 15, 5, 9, 3, 7, 0}), "2027-01-15T09:03:07Z");
  EXPECT_EQ(KsefText("  Łódź  & <Syn>   \"S.A.\" "_mz), "Łódź &amp; &lt;Syn&gt; &quot;S.A.&quot;");
  // The slashes, the blank and the non-ASCII letter each become one underscore, so " ż" gives the
  // two at the end.
  EXPECT_EQ(KsefFileStem({2027, 5, 1, 0}, "FV/12/2027 ż"_mz), "FA_2027-01-05_FV_12_2027__");
  EXPECT_EQ(KsefFileStem({2027, 5, 1, 0}, "../x"), "FA_2027-01-05_.._x");
}
