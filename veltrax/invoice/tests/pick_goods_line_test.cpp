#include "veltrax/invoice/pick_goods_line.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdio>

#include "veltrax/invoice/tests/invoice_fixture.h"

namespace {

struct PickGoodsTest : InvoiceTest {
  void PutGoods(int n) {
    std::string records;
    for (int i = 1; i <= n; ++i) records += Goods("G" + std::to_string(i), "k" + std::to_string(i), "22");
    Load(records);
  }
  // Enter on the list, then a price and a quantity: the name of the line taken.
  std::string Take(const std::string& keys) {
    InvoiceDocument.LineCount = 0;
    Backend.Keys(keys + "\r1\r1\r");
    EXPECT_EQ(Run(PickGoodsLine), -2);
    return InvoiceDocument.LineCount == 1 ? InvoiceDocument.Lines[1].Name : "(none)";
  }
  // The names shown in the list, highlighted one in brackets.
  static std::string Shown() {
    std::string out;
    for (int row = 8; row <= 17; ++row) {
      std::string name = ScreenText(row, 13, 3);
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (name.empty() || name[0] != 'G') continue;
      out += ScreenAttr(row, 12) == 0xA0 ? "[" + name + "]" : name;
      out += ' ';
    }
    return out;
  }
  static std::string K4(uint8_t scan, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) keys += HeadlessBackend::Ext(scan);
    return keys;
  }
};

}  // namespace

TEST_F(PickGoodsTest, TwentyFiveRecordsInPagesOfTen) {
  PutGoods(25);
  const struct {
    std::string Keys;
    const char* Taken;
  } cases[] = {
      {"", "G1"},
      {K4(KeyDown, 9), "G10"},
      {K4(KeyDown, 10), "G11"},  // past the tenth: the next page, its first entry
      {K4(KeyDown, 20), "G21"},
      {K4(KeyDown, 30), "G25"},  // the last page holds 21-25; Down there does nothing
      {K4(KeyDown, 20) + K(KeyUp), "G20"},  // back to 11-20 with the tenth selected
      {K4(KeyDown, 10) + K(KeyUp), "G10"},
      {K(KeyUp), "G1"},
      {K(KeyPgDn), "G11"},
      {K4(KeyDown, 3) + K(KeyPgDn), "G14"},  // the selected row stays
      {K(KeyPgDn) + K(KeyPgDn) + K(KeyPgDn), "G25"},  // on the last page: its last entry
      {K(KeyPgDn) + K(KeyPgDn) + K(KeyDown) + K(KeyPgUp), "G12"},
      {K(KeyPgUp) + K(KeyDown), "G2"},
      {K(KeyPgDn) + K(KeyDown) + K(KeyPgUp), "G2"},
      {K(KeyPgDn) + K(KeyEnd), "G20"},
      {K(KeyPgDn) + K(KeyEnd) + K(KeyHome), "G11"},
      {"PPH", "G2"},  // letters with the keys' codes
      {"QOIG", "G1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Take(c.Keys), c.Taken) << c.Keys.size();
}

TEST_F(PickGoodsTest, TheBoxAndItsRows) {
  PutGoods(25);
  Backend.Keys(K4(KeyDown, 20));
  EXPECT_EQ(Run(PickGoodsLine), -1);
  EXPECT_EQ(Text(7, 10, 1), "┌");
  EXPECT_EQ(Text(18, 72, 1), "┘");  // ten rows high whatever the page holds
  EXPECT_EQ(Shown(), "[G21] G22 G23 G24 G25 ");
  EXPECT_EQ(Text(13, 12, 57), std::string(57, ' '));
  EXPECT_TRUE(ShowsAt(8, 12, " G21" + std::string(37, ' ') + " k21         22%  "));
}

TEST_F(PickGoodsTest, AShortListGetsABoxOfItsOwnSize) {
  PutGoods(10);
  Backend.Keys(K4(KeyDown, 12));
  EXPECT_EQ(Run(PickGoodsLine), -1);
  EXPECT_EQ(Text(18, 10, 1), "└");
  EXPECT_EQ(Shown(), "G1 G2 G3 G4 G5 G6 G7 G8 G9 [G10] ");
  PutGoods(3);
  EXPECT_EQ(Take(K(KeyPgDn)), "G3");
  EXPECT_EQ(Take(K(KeyPgDn) + K(KeyPgUp)), "G1");
  EXPECT_EQ(Text(11, 10, 1), "└");
}

TEST_F(PickGoodsTest, ThePreviousPageOfAShortLastPage) {
  PutGoods(35);
  // 31-35: five records, back to 21-30.
  EXPECT_EQ(Take(K4(KeyDown, 30) + K(KeyUp)), "G30");
  EXPECT_EQ(Take(K4(KeyDown, 30) + K(KeyPgUp)), "G21");
  // 21 alone on its page: the rule of whole tens goes back to the first page.
  PutGoods(21);
  EXPECT_EQ(Take(K4(KeyDown, 20) + K(KeyUp)), "G10");
}

TEST_F(PickGoodsTest, TheRatesOfTheList) {
  Load(Goods("A", "1234567890123", "7") + Goods("B", "", "22") + Goods("C", "", "100") +
       Goods("D", "", "255") + Goods("E", "", "99") + Goods(std::string(45, 'N'), "", "0"));
  EXPECT_EQ(Run(PickGoodsLine), -1);
  EXPECT_TRUE(ShowsAt(8, 12 + 42, "1234567890  7%   "));
  EXPECT_TRUE(ShowsAt(9, 12 + 52, "  22%  "));
  EXPECT_TRUE(ShowsAt(10, 12 + 52, "  zw   "));
  EXPECT_TRUE(ShowsAt(11, 12 + 52, "  zw   "));
  EXPECT_TRUE(ShowsAt(12, 12 + 52, "  99%  "));
  EXPECT_TRUE(ShowsAt(13, 12, " " + std::string(40, 'N') + " "));
  EXPECT_TRUE(ShowsAt(13, 12 + 52, "  0%   "));
}

TEST_F(PickGoodsTest, ThePriceAndTheQuantityOfTheTakenLine) {
  Load(Goods("Gwóźdź", "25.11", "7") + Goods("Porada", "-", "100"));
  Backend.Keys("\r1.00\r12\r");
  EXPECT_EQ(Run(PickGoodsLine), -2);
  ASSERT_EQ(InvoiceDocument.LineCount, 1);
  const InvoiceLine& line = InvoiceDocument.Lines[1];
  EXPECT_EQ(line.Name, Utf8ToMazovia("Gwóźdź"));
  EXPECT_EQ(line.Code, "25.11");
  EXPECT_EQ(line.VatRate, 7);
  EXPECT_EQ(line.Quantity, 12);
  EXPECT_NEAR(line.NetUnitPrice, 0.93, 1e-12);
  EXPECT_NEAR(line.GrossUnitPrice, 0.9951, 1e-12);
  EXPECT_TRUE(ShowsAt(8, 6, " Podaj cenę brutto (za sztukę):     1.00"));
  EXPECT_EQ(ScreenAttr(8, 7), 0x0A);  // shown once more in light green
  EXPECT_TRUE(ShowsAt(11, 16, " Podaj ilość: 12"));
  // An exempt record: both prices as typed, here the net one.
  Settings.Options[GrossPriceEntry] = false;
  Backend.Keys(K(KeyDown) + "\r150\r-1\r");
  EXPECT_EQ(Run(PickGoodsLine), -2);
  ASSERT_EQ(InvoiceDocument.LineCount, 2);
  EXPECT_EQ(InvoiceDocument.Lines[2].GrossUnitPrice, 150);
  EXPECT_EQ(InvoiceDocument.Lines[2].NetUnitPrice, 150);
  EXPECT_EQ(InvoiceDocument.Lines[2].Quantity, -1);  // taken as typed
  EXPECT_TRUE(ShowsAt(8, 6, " Podaj cenę netto (za sztukę):  150.00"));
}

TEST_F(PickGoodsTest, ABadNumberIsRefusedWithTheToneAndAskedOnANewLine) {
  Load(Goods("A", "k", "22"));
  Backend.Keys("\r");
  Backend.Keys("10,00\r");
  EXPECT_EQ(Run(PickGoodsLine), -1);
  EXPECT_EQ(Tones(), 1);
  EXPECT_EQ(ScreenAttr(8, 6), 0x0E);  // the prompt again, in yellow
  EXPECT_TRUE(ShowsAt(8, 6, " Podaj cenę brutto (za sztukę):                "));
  Backend.Keys("10.00\r1.5\r3\r");
  EXPECT_EQ(Run([] {}), -2);
  EXPECT_EQ(InvoiceDocument.LineCount, 1);  // the line exists from the choice on
}

TEST_F(PickGoodsTest, EscAndSpaceAddNoLine) {
  PutGoods(3);
  for (const char* key : {"\x1b", " "}) {
    Backend.Keys(K(KeyDown) + key);
    EXPECT_EQ(Run(PickGoodsLine), -2);
    EXPECT_EQ(InvoiceDocument.LineCount, 0);
  }
}

TEST_F(PickGoodsTest, AGoodsFileThatWentAwayEndsWithTheRunTimeError) {
  PutGoods(3);
  ASSERT_EQ(std::remove((Dir + "/" + DataName).c_str()), 0);
  EXPECT_EQ(Run(PickGoodsLine), 2);
  // A directory where the file was can't be read either.
  ASSERT_EQ(mkdir((Dir + "/" + DataName).c_str(), 0755), 0);
  const int code = Run(PickGoodsLine);
  EXPECT_GT(code, 0);
  EXPECT_EQ(InvoiceDocument.LineCount, 0);
}

TEST_F(PickGoodsTest, AFileWithFewerGoodsThanCountedShowsWhatItHas) {
  PutGoods(12);
  PutData(Goods("Only", "k", "5"));  // changed behind the program's back
  EXPECT_EQ(Take(""), "Only");
  // Down reads on into a page the file no longer has: nothing there to take.
  InvoiceDocument.LineCount = 0;
  Backend.Keys(K(KeyDown) + "\r\x1b");
  EXPECT_EQ(Run(PickGoodsLine), -2);
  EXPECT_EQ(InvoiceDocument.LineCount, 0);
}
