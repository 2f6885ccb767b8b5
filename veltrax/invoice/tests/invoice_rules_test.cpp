// The invoice's pure rules: prices, due dates and terms, the plural of the line count,
// the line deletion and the clearing of the document.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/codepage.h"
#include "veltrax/invoice/clear_invoice.h"
#include "veltrax/invoice/invoice_lines.h"
#include "veltrax/invoice/line_count_noun.h"
#include "veltrax/invoice/line_prices.h"
#include "veltrax/invoice/payment_terms.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/settings.h"

// Checks the pricing, date, wording and document helpers by handing them values and comparing what
// comes back, with no screen and no key input. The price, date and text tests work on local
// values, while the DocumentTest cases act on the global InvoiceDocument, Settings and Shell, so
// SetUp has to put those back before a case fills them. Expected results are mostly written out by
// hand; the long date test takes std::chrono as an independent calendar instead.
TEST(LinePrices, TheTypedPriceGivesTheOther) {
  const struct {
    const char* Name;
    uint8_t Rate;
    bool GrossTyped, Round;
    // Typed goes into the price that GrossTyped selects. With Round, a typed gross is turned into
    // a net rounded to two places and the gross is then worked out again from it, so the typed
    // figure itself can move.
    double Typed, Gross, Net;
  } cases[] = {
      {"gross at 22 %, rounded", 22, true, true, 10.00, 8.20 * 1.22, 8.20},
      {"gross at 22 %, not rounded", 22, true, false, 10.00, 10.00, 10.00 / 1.22},
      {"gross at 7 %, rounded", 7, true, true, 1.00, 0.93 * 1.07, 0.93},
      {"net at 22 %: nothing rounded", 22, false, true, 8.199, 8.199 * 1.22, 8.199},
      {"net at 0 %", 0, false, false, 3.5, 3.5, 3.5},
      {"half a grosz rounds up", 0, true, true, 0.125, 0.13, 0.13},
      {"and away from zero below it", 0, true, true, -0.125, -0.13, -0.13},
      {"exempt, gross typed", 100, true, true, 12.345, 12.345, 12.345},
      {"exempt, net typed", 255, false, true, 12.345, 12.345, 12.345},
  };
  for (const auto& c : cases) {
    InvoiceLine line;
    // Rates 100 and 255 mark an exempt line: both prices equal the typed one, and 12.345 keeps its
    // third decimal although Round is set.
    line.VatRate = c.Rate;
    (c.GrossTyped ? line.GrossUnitPrice : line.NetUnitPrice) = c.Typed;
    ComputeLinePrices(line, c.GrossTyped, c.Round);
    EXPECT_DOUBLE_EQ(line.GrossUnitPrice, c.Gross) << c.Name;
    EXPECT_DOUBLE_EQ(line.NetUnitPrice, c.Net) << c.Name;
  }
  // The worked examples as the user sees them.
  InvoiceLine line{"", "", 1, 22, 10.00, 0};
  // 10.00 / 1.22 is 8.1967, rounded to 8.20, and 8.20 * 1.22 gives 10.004, slightly more than was
  // typed.
  ComputeLinePrices(line, true, true);
  EXPECT_NEAR(line.GrossUnitPrice, 10.004, 1e-12);
  // Here the gross drops: 1.00 / 1.07 is 0.9346, rounded to 0.93, and 0.93 * 1.07 gives 0.9951.
  line = {"", "", 1, 7, 1.00, 0};
  ComputeLinePrices(line, true, true);
  EXPECT_NEAR(line.GrossUnitPrice, 0.9951, 1e-12);
}

TEST(PaymentTerms, DueDatesOfTheExamples) {
  const struct {
    // CalendarDate is filled in the order year, day, month, weekday, so {2001, 30, 1, 0} is 30
    // January 2001. The expected columns below run day, month, year.
    CalendarDate Sale;
    int Days;
    int Day, Month, Year;
  } cases[] = {
      {{2001, 30, 1, 0}, 30, 1, 3, 2001},   // February 2001 has 28 days
      {{2000, 30, 1, 0}, 30, 29, 2, 2000},  // and 29 in 2000
      {{2001, 20, 12, 0}, 14, 3, 1, 2002},  // over the year's end
      {{2001, 20, 3, 0}, 14, 3, 4, 2001},
      {{2001, 1, 1, 0}, 255, 13, 9, 2001},
      {{2004, 31, 1, 0}, 29, 29, 2, 2004},
      {{2099, 31, 12, 0}, 60, 1, 3, 2100},  // 2100 is no leap year
  };
  for (const auto& c : cases) {
    // The 5 is a marker in the weekday field: finding it unchanged afterwards shows that
    // ComputeDueDate writes the day, month and year and nothing else.
    CalendarDate due{1, 1, 1, 5};
    ComputeDueDate(c.Sale, c.Days, due);
    // The tuples are wrapped in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ((std::tuple{due.Day, due.Month, due.Year}),
              (std::tuple<uint16_t, uint16_t, uint16_t>(c.Day, c.Month, c.Year)))
        << c.Sale.Day << "." << c.Sale.Month << "." << c.Sale.Year << " + " << c.Days;
    EXPECT_EQ(due.DayOfWeek, 5);  // nobody shows it, so it is not worked out
  }
}

TEST(PaymentTerms, DueDatesAgreeWithTheCalendarForEveryTerm) {
  using namespace std::chrono;
  // 1980 and 2000 are leap years, and sales late in 1999 run into the leap February of 2000. Sales
  // late in 2099 run into 2100, a century year without 29 February.
  for (int y : {1980, 1999, 2000, 2001, 2098, 2099})
    for (sys_days day = sys_days{year{y} / January / 1}; day < sys_days{year{y + 1} / January / 1}; day += days{1}) {
      const year_month_day sale{day};
      const CalendarDate saleDate{static_cast<uint16_t>(int(sale.year())), static_cast<uint16_t>(unsigned(sale.day())),
                                  static_cast<uint16_t>(unsigned(sale.month())), 0};
      // The year 2000 is tried with each term from MinTermDays to MaxTermDays. The other years
      // take every 17th term, which keeps the number of combinations down.
      for (int n = MinTermDays; n <= MaxTermDays; n += (y == 2000 ? 1 : 17)) {
        const year_month_day expected{day + days{n}};
        CalendarDate due;
        ComputeDueDate(saleDate, n, due);
        // ASSERT leaves the test at the first mismatch; EXPECT would repeat one calendar error
        // over thousands of combinations.
        ASSERT_EQ(due.Year, int(expected.year()));
        ASSERT_EQ(due.Month, unsigned(expected.month()));
        ASSERT_EQ(due.Day, unsigned(expected.day())) << FormatDate(saleDate) << " + " << n;
      }
    }
}

// The day and month are printed without a leading zero, but the year keeps two digits, so 2001
// becomes "01" and 2000 becomes "00". A term of 1 takes "dnia", the longer ones "dni".
TEST(PaymentTerms, TheComposedText) {
  EXPECT_EQ(TransferTermsText(14, {2001, 3, 4, 0}), "przelewem bankowym w ciągu 14 dni, termin zapłaty 3.4.01"_mz);
  EXPECT_EQ(TransferTermsText(1, {2001, 21, 3, 0}), "przelewem bankowym w ciągu 1 dnia, termin zapłaty 21.3.01"_mz);
  EXPECT_EQ(TransferTermsText(14, {2002, 3, 1, 0}), "przelewem bankowym w ciągu 14 dni, termin zapłaty 3.1.02"_mz);
  EXPECT_EQ(TransferTermsText(255, {2010, 31, 12, 0}),
            "przelewem bankowym w ciągu 255 dni, termin zapłaty 31.12.10"_mz);
  EXPECT_EQ(TransferTermsText(2, {2000, 1, 1, 0}), "przelewem bankowym w ciągu 2 dni, termin zapłaty 1.1.00"_mz);
  // The noun brings its own leading space, so a caller can put it straight after the number.
  EXPECT_EQ(DaysNoun(1), " dnia");
  EXPECT_EQ(DaysNoun(2), " dni");
  EXPECT_EQ(CashTerms(), "gotówką"_mz);
}

TEST(LineCountNoun, PolishPluralUpToFifteen) {
  // Indexed by the count itself: 1 takes the singular, 2 to 4 "pozycje", and 0 and 5 to 15
  // "pozycji". The table ends before 22, where Polish goes back to the form used for 2 to 4.
  const char* expected[16] = {"pozycji", "pozycja", "pozycje", "pozycje", "pozycje", "pozycji",
                              "pozycji", "pozycji", "pozycji", "pozycji", "pozycji", "pozycji",
                              "pozycji", "pozycji", "pozycji", "pozycji"};
  for (int n = 0; n <= 15; ++n) EXPECT_EQ(LineCountNoun(n), std::string(" ") + expected[n]) << n;
}

TEST(NumberEntry, TheRunTimesConversion) {
  // The same text goes through both conversions, since a valid real need not be a valid quantity:
  // "1e2" is 100 as a real but is refused as a whole number. A leading space is accepted, a
  // trailing one is not.
  const struct {
    const char* Typed;
    bool Real;
    double RealValue;
    bool Quantity;
    int32_t QuantityValue;
  } cases[] = {
      {"12.50", true, 12.5, false, 0},
      {"12,50", false, 0, false, 0},  // a comma is no decimal point
      {"7", true, 7, true, 7},
      {" -3", true, -3, true, -3},
      {"", false, 0, false, 0},
      {"2147483647", true, 2147483647.0, true, 2147483647},
      {"2147483648", true, 2147483648.0, false, 0},  // a quantity is 32 bits
      {"5 ", false, 0, false, 0},
      {"1e2", true, 100, false, 0},
  };
  for (const auto& c : cases) {
    // The values start at -1 so that a conversion reporting success without storing a result is
    // noticed. After a refusal the value is not compared.
    double real = -1;
    int32_t quantity = -1;
    EXPECT_EQ(TypedReal(c.Typed, real), c.Real) << c.Typed;
    if (c.Real) {
      EXPECT_DOUBLE_EQ(real, c.RealValue) << c.Typed;
    }
    EXPECT_EQ(TypedQuantity(c.Typed, quantity), c.Quantity) << c.Typed;
    if (c.Quantity) {
      EXPECT_EQ(quantity, c.QuantityValue) << c.Typed;
    }
  }
}

namespace {

// The document and settings are globals that outlive a test, so each case starts from a reset
// state with the default settings.
struct DocumentTest : ::testing::Test {
  void SetUp() override {
    ResetProgramState();
    SetDefaultSettings();
  }
  static void PutLines(int n) {
    InvoiceDocument.LineCount = static_cast<uint16_t>(n);
    // Lines counts from 1. The quantity equals the line's original number, so a moved line can be
    // recognised by more than its name.
    for (int k = 1; k <= n; ++k) InvoiceDocument.Lines[k] = {"L" + std::to_string(k), "c", k, 22, 1.22, 1.0};
  }
};

}  // namespace

TEST_F(DocumentTest, DeletingALineMovesTheRestUp) {
  PutLines(3);
  DeleteInvoiceLine(2);
  EXPECT_EQ(InvoiceDocument.LineCount, 2);
  EXPECT_EQ(InvoiceDocument.Lines[1].Name, "L1");
  EXPECT_EQ(InvoiceDocument.Lines[2].Name, "L3");
  EXPECT_EQ(InvoiceDocument.Lines[2].Quantity, 3);
  // The slot freed at the end is blanked, not left holding a second copy of L3.
  EXPECT_EQ(InvoiceDocument.Lines[3].Name, "");
  EXPECT_EQ(InvoiceDocument.Lines[3].Quantity, 0);
  // A number past the last line takes the last one away.
  DeleteInvoiceLine(3);
  EXPECT_EQ(InvoiceDocument.LineCount, 1);
  EXPECT_EQ(InvoiceDocument.Lines[1].Name, "L1");
  EXPECT_EQ(InvoiceDocument.Lines[2].Name, "");
  // The second call meets an empty document and must leave the count at 0; LineCount is unsigned,
  // so a plain decrement would wrap round to 65535.
  DeleteInvoiceLine(1);
  DeleteInvoiceLine(1);
  EXPECT_EQ(InvoiceDocument.LineCount, 0);
}

TEST_F(DocumentTest, ClearingKeepsTheSellerOnlyWhenAsked) {
  for (bool keepSeller : {false, true}) {
    // The previous pass has already changed the globals, so the reset is repeated by hand inside
    // the loop.
    SetUp();
    // Despite how the name may read, true means that clearing spares the seller.
    Settings.Options[ClearWithoutSeller] = keepSeller;
    Shell.TodayDate = {2001, 24, 12, 1};
    InvoiceDocumentRecord& d = InvoiceDocument;
    PutLines(4);
    d.Seller = {"S", "a", "k", "n"};
    d.Buyer = {"B", "a", std::string("gotówką"_mz), "n"};
    d.Place = "Radom";
    d.Number = "12/2001";
    // The sale and issue dates differ from TodayDate in date and weekday, so the checks below pass
    // only if clearing really overwrites them with today.
    d.SaleDate = {2002, 1, 2, 5};
    d.IssueDate = {2003, 1, 2, 6};
    d.PaymentTermDays = 30;
    d.PaymentDate = {2002, 1, 3, 5};
    ClearInvoice();
    EXPECT_EQ(d.LineCount, 0);
    // The old slots are examined as well as the count, because stale lines would otherwise remain
    // behind a LineCount of 0.
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(d.Lines[k].Name, "");
      EXPECT_EQ(d.Lines[k].GrossUnitPrice, 0);
    }
    EXPECT_EQ(d.Number, "");
    EXPECT_EQ(d.Buyer.Name, "");
    // The wording of the terms goes with the buyer, although the number of days and the payment
    // date are kept.
    EXPECT_EQ(d.Buyer.PaymentTerms, "");
    EXPECT_EQ(d.Seller.Name, keepSeller ? "S" : "");
    EXPECT_EQ(d.Seller.Nip, keepSeller ? "n" : "");
    // The place shares the seller's fate: kept with it or cleared with it.
    EXPECT_EQ(d.Place, keepSeller ? "Radom" : "");
    EXPECT_EQ(FormatDate(d.SaleDate), "24.12.2001");
    EXPECT_EQ(d.SaleDate.DayOfWeek, 1);
    EXPECT_EQ(FormatDate(d.IssueDate), "24.12.2001");
    EXPECT_EQ(d.PaymentTermDays, 30);  // the term and its date stay
    EXPECT_EQ(FormatDate(d.PaymentDate), "1.3.2002");
  }
}
