// The transfer order's rules as functions: how the parties go onto the form's lines and
// how a typed sum becomes the amount that is shown and printed.
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"
#include "veltrax/transfer/transfer_amount.h"
#include "veltrax/transfer/transfer_lines.h"

namespace {

std::string Mz(std::string_view utf8) { return Utf8ToMazovia(utf8); }

}  // namespace

TEST(TransferLines, NamesPartAtTheirFirstComma) {
  const struct {
    std::string Name, Line1, Line2;
  } cases[] = {
      {"Hurtownia Jasiek, Sp. z o.o.", "Hurtownia Jasiek", "Sp. z o.o."},
      {"A, B, C", "A", "B, C"},  // only the first comma parts
      {"Bez przecinka", "Bez przecinka", ""},
      {std::string(45, 'N'), std::string(41, 'N'), ""},     // no comma: 41 characters
      {std::string(60, 'N') + ", x", std::string(50, 'N'), "x"},  // a part: 50
      {"   Kowalski", "Kowalski", ""},                         // cut, then the blanks go
      {"  " + std::string(41, 'K'), std::string(39, 'K'), ""},
      {"Firma,", "Firma", ""},
      {",Po przecinku", "", "Po przecinku"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const TransferPartyLines lines = SplitTransferParty({c.Name, "", "", ""});
    EXPECT_EQ(lines.Name[0], c.Line1) << c.Name;
    EXPECT_EQ(lines.Name[1], c.Line2) << c.Name;
  }
}

TEST(TransferLines, AddressesPartAtTwoCommas) {
  const std::string fortyFive(45, 'a');
  const struct {
    std::string Address, Line1, Line2, Line3;
  } cases[] = {
      {"ul. Długa 5", "ul. Długa 5", "", ""},
      {"ul. Długa 5, 00-950 Warszawa", "ul. Długa 5", "00-950 Warszawa", ""},
      {"ul. Długa 5, m. 3, 00-950 Warszawa", "ul. Długa 5", "m. 3", "00-950 Warszawa"},
      {"a, b, c, d", "a", "b", "c, d"},  // the third line keeps the further commas
      {fortyFive, std::string(41, 'a'), "", ""},
      // The rest without a comma: its first 41 characters, the blank after the comma one of them.
      {"x, " + fortyFive, "x", std::string(40, 'a'), ""},
      // The rest is cut to 50 before it is parted, so a comma past that is lost.
      {"x," + std::string(52, 'b') + ", c", "x", std::string(41, 'b'), ""},
      {"x, " + fortyFive + ", c", "x", fortyFive, "c"},
      {"x,y," + std::string(60, 'c'), "x", "y", std::string(48, 'c')},  // 50 of the rest
      {"Rynek 1,", "Rynek 1", "", ""},
  };
  for (const auto& c : cases) {
    const TransferPartyLines lines = SplitTransferParty({"", Mz(c.Address), "", ""});
    EXPECT_EQ(lines.Address[0], Mz(c.Line1)) << c.Address;
    EXPECT_EQ(lines.Address[1], Mz(c.Line2)) << c.Address;
    EXPECT_EQ(lines.Address[2], Mz(c.Line3)) << c.Address;
  }
}

TEST(TransferLines, BankAccountsPartBeforeTheirFirstDigit) {
  const struct {
    std::string Account, Bank, Number;
  } cases[] = {
      {"PKO BP 12 1020 1026 0000", "PKO BP ", "12 1020 1026 0000"},
      {"12 1020 1026 0000", "", "12 1020 1026 0000"},  // starts with a digit
      {"-", "", "-"},                                  // the placeholder of an append
      {"Bank Śląski", "", "Bank Śląski"},              // no digit: all of it is the number
      {"  Bank 1", "Bank ", "1"},
      {"", "", ""},
      {std::string(60, 'B') + "7", std::string(50, 'B'), "7"},
      {"B " + std::string(70, '9'), "B ", std::string(50, '9')},
  };
  for (const auto& c : cases) {
    const TransferPartyLines lines = SplitTransferParty({"", "", Mz(c.Account), ""});
    EXPECT_EQ(lines.Bank, Mz(c.Bank)) << c.Account;
    EXPECT_EQ(lines.Account, Mz(c.Number)) << c.Account;
  }
}

TEST(TransferAmount, ATypedLineBecomesAnAmountInWholeGrosze) {
  const struct {
    const char* Typed;
    bool Accepted;
    double Amount;
  } cases[] = {
      {"1234.5", true, 1234.5},
      {"7", true, 7},
      {" 7", true, 7},
      {"0", true, 0},
      {"12.999", true, 13},
      {"0.004", true, 0},
      {"1e3", true, 1000},
      {"9999999999999.99", true, 9999999999999.99},
      {"12,5", false, 0},  // a decimal comma is not a number
      {"", false, 0},
      {"abc", false, 0},
      {"7 ", false, 0},
      {"-1", false, 0},  // a transfer is never for a negative sum
      {"-0.001", false, 0},
      {"1e13", false, 0},  // beyond a sum held to the grosz
      {"1e400", false, 0},
  };
  for (const auto& c : cases) {
    double amount = -5;
    EXPECT_EQ(ReadTransferAmount(c.Typed, amount), c.Accepted) << c.Typed;
    EXPECT_EQ(amount, c.Accepted ? c.Amount : -5) << c.Typed;
  }
}

TEST(TransferAmount, TheFormAndThePrintoutStateTheSameSum) {
  const struct {
    const char* Typed;
    const char* Shown;
    const char* Printed;
  } cases[] = {
      {"1234.5", "1234.50", "Kwota   zł 1234   gr 50"},
      {"12.5", "12.50", "Kwota   zł 12   gr 50"},
      {"0", "0.00", "Kwota   zł 0   gr 00"},
      {"7", "7.00", "Kwota   zł 7   gr 00"},
      {"0.07", "0.07", "Kwota   zł 0   gr 07"},
      {"12.999", "13.00", "Kwota   zł 13   gr 00"},
      {"0.995", "1.00", "Kwota   zł 1   gr 00"},
      {"99.99", "99.99", "Kwota   zł 99   gr 99"},
      {"4000000000.01", "4000000000.01", "Kwota   zł 4000000000   gr 01"},  // past 32 bits
      {"9999999999999.99", "9999999999999.99", "Kwota   zł 9999999999999   gr 99"},
  };
  for (const auto& c : cases) {
    double amount = 0;
    ASSERT_TRUE(ReadTransferAmount(c.Typed, amount)) << c.Typed;
    EXPECT_EQ(ShownTransferAmount(amount), c.Shown) << c.Typed;
    EXPECT_EQ(TransferAmountText(amount), Mz(c.Printed)) << c.Typed;
  }
}

TEST(TransferAmount, EveryGroszIsPrintedAsTheFormShowsIt) {
  // Whole złote of every size a transfer takes, each with every number of grosze.
  const long long zlote[] = {0, 1, 9, 10, 99, 100, 12345, 2147483647LL, 4294967296LL, 123456789012LL,
                             9999999999999LL};
  for (long long z : zlote)
    for (int g = 0; g < 100; ++g) {
      const std::string typed = std::to_string(z) + "." + (g < 10 ? "0" : "") + std::to_string(g);
      double amount = 0;
      ASSERT_TRUE(ReadTransferAmount(typed, amount)) << typed;
      EXPECT_EQ(ShownTransferAmount(amount), typed);
      EXPECT_EQ(TransferAmountText(amount), Mz("Kwota   zł " + std::to_string(z) + "   gr " + typed.substr(typed.size() - 2)))
          << typed;
    }
}
