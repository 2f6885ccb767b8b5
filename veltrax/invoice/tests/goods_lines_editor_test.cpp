/*
 * Drives the editor of the invoice's lines by scripted keys and checks the table on the screen,
 * the lines in InvoiceDocument and the error tones. A line can be typed field by field or taken
 * from the goods in memory; arrows start a selection mode in which Del and Home act on the
 * selected line. Open runs the editor until the queued keys run out, and lines stay in the
 * document between the visits of one test.
 */
#include "veltrax/invoice/goods_lines_editor.h"

#include <cmath>

#include "veltrax/invoice/tests/invoice_fixture.h"

namespace {

struct GoodsEditorTest : InvoiceTest {
  // Screen row of invoice line k, and the screen column of a column of the box.
  static int LineRow(int k) { return k + 6; }
  static int Col(int column) { return column + 1; }
  int Open(const std::string& keys) {
    Backend.Keys(keys);
    return Run(GoodsLinesEditor);
  }
  // Lines count from 1 and line k gets the quantity k, so lines can be told apart by more than
  // their names. The last two values are the gross price and then the net one.
  static void PutLines(int n) {
    InvoiceDocument.LineCount = static_cast<uint16_t>(n);
    for (int k = 1; k <= n; ++k) InvoiceDocument.Lines[k] = {"L" + std::to_string(k), "c", k, 22, 1.22, 1.0};
  }
  // The number highlighted in selection mode (0: none).
  static int SelectedNumber() {
    int found = 0;
    for (int k = 1; k <= 15; ++k)
      if (ScreenAttr(LineRow(k), Col(2)) == 0xA0) found = found ? -1 : k;
    return found;
  }
  std::string Names() {
    std::string names;
    for (int k = 1; k <= InvoiceDocument.LineCount; ++k) names += InvoiceDocument.Lines[k].Name + " ";
    return names;
  }
};

}  // namespace

TEST_F(GoodsEditorTest, TheTableItsHeaderAndItsKeyHelp) {
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(5, 2, "  Lp  Nazwa               SWW/KU  Ilość  Cena+VAT   Wartość   %   Wart.+VAT"));
  EXPECT_EQ(ScreenAttr(5, 2), 0x0A);
  EXPECT_EQ(ScreenAttr(5, Col(7)), 0x0E);
  EXPECT_EQ(ScreenAttr(5, Col(53)), 0x0A);
  EXPECT_EQ(ScreenAttr(5, Col(63)), 0x0E);
  EXPECT_TRUE(ShowsAt(LineRow(1), 2, "  1.  "));
  EXPECT_TRUE(ShowsAt(LineRow(9), 2, "  9.  "));
  EXPECT_TRUE(ShowsAt(LineRow(15), 2, "  15. "));
  EXPECT_TRUE(ShowsAt(LineRow(16), 2, "      "));
  EXPECT_TRUE(ShowsAt(24, 1, " Enter - edycja linii, Esc - powrót do menu, Insert, 2 x Enter - towar z bazy"));
  EXPECT_TRUE(ShowsAt(25, 1, " Home  - towar do bazy, ↑,↓ - wybór linii, Del  - kasowanie linii"));
  // With net prices entered, the price column gets another heading, so the heading tells which
  // price the column holds.
  Settings.Options[GrossPriceEntry] = false;
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(5, Col(7), "Nazwa               SWW/KU  Ilość  Cena szt.  Wartość"));
}

TEST_F(GoodsEditorTest, EachLineInItsColumns) {
  InvoiceDocument.LineCount = 3;
  // Too long for its columns: the name loses its last word and the code is cut to eight
  // characters. The values are 3 x 10.00 = 30.00 net and 3 x 12.20 = 36.60 gross.
  InvoiceDocument.Lines[1] = {Utf8ToMazovia("Młotek stalowy duży"), "ABCDEFGHIJ", 3, 22, 12.20, 10.00};
  InvoiceDocument.Lines[2] = {"Usługa", "X", 1, 100, 5.5, 5.5};
  // The gross value is the quantity times the gross price, 2 x 60000.00. Adding 7% to the net
  // value 112149.54 would give 120000.01 instead.
  InvoiceDocument.Lines[3] = {"Drogi", "Y", 2, 7, 60000.0, 56074.77};
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(LineRow(1), Col(7), "Młotek stalowy      ABCDEFGH  3       12.20      30.00  22     36.60"));
  EXPECT_TRUE(ShowsAt(LineRow(2), Col(62), " zw "));
  EXPECT_TRUE(ShowsAt(LineRow(3), Col(41), " 60000.00  112149.54  7  120000.00"));
  Settings.Options[GrossPriceEntry] = false;  // the table shows the price the form takes
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(LineRow(1), Col(41), "    10.00"));
}

TEST_F(GoodsEditorTest, ALineTypedFieldByField) {
  NoDataFile();
  Backend.Keys("\r");
  // The fields come in the order name, code, quantity, price, rate; the last Enter accepts the
  // rate offered. The gross price typed, 12.20, is divided by 1.22 to give the net price 10.00.
  Type("młotek\rAB-12\r3\r12.20\r\r");
  EXPECT_EQ(Open(""), -1);
  ASSERT_EQ(InvoiceDocument.LineCount, 1);
  const InvoiceLine& line = InvoiceDocument.Lines[1];
  EXPECT_EQ(line.Name, Utf8ToMazovia("Młotek"));
  EXPECT_EQ(line.Code, "AB-12");
  EXPECT_EQ(line.Quantity, 3);
  EXPECT_EQ(line.VatRate, 22);  // the fourth rate comes first
  EXPECT_DOUBLE_EQ(line.NetUnitPrice, 10.00);
  EXPECT_DOUBLE_EQ(line.GrossUnitPrice, 10.00 * 1.22);
  EXPECT_TRUE(ShowsAt(LineRow(1), Col(7), "Młotek              AB-12     3       12.20      30.00  22     36.60"));
  EXPECT_EQ(Tones(), 0);
  EXPECT_EQ(Console.CursorStart, 1);
}

TEST_F(GoodsEditorTest, NumbersThatAreNoneAreRefusedWithTheToneAndTypedAgain) {
  NoDataFile();
  // Three entries are refused: 1,5 is not a whole number, 2147483648 is one more than a signed
  // 32-bit number holds, and 12,20 has a comma for the point. The field is asked again each time,
  // so the next entry belongs to the same field.
  Type("\rA\r\r1,5\r2147483648\r2\r12,20\r1.5\r\r");
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(InvoiceDocument.Lines[1].Quantity, 2);
  // The net price is rounded to the grosz and the gross one made again from it: 1.5 / 1.22 =
  // 1.2295 gives 1.23 net and 1.23 x 1.22 = 1.5006 gross.
  EXPECT_DOUBLE_EQ(InvoiceDocument.Lines[1].GrossUnitPrice, std::round(1.5 / 1.22 * 100) * 0.01 * 1.22);
  ASSERT_EQ(Tones(), 3);
  EXPECT_EQ(RecordedTones()[0], (Tone{200, 100}));
}

TEST_F(GoodsEditorTest, TheRateChoiceIsKeptForTheNextLineWhileTheEditorIsOpen) {
  NoDataFile();
  Settings.Options[GrossPriceEntry] = false;
  // Net prices: the gross one is made from them, nothing rounded.
  Type("\rA\r\r1\r10\r" + K(KeyUp) + "\r");
  Type("\rB\r\r1\r10\r\r");
  Type("\rC\r\r1\r10\r" + K(KeyUp) + K(KeyUp) + K(KeyUp) + "\r");  // up to the exempt mark and no further
  // From the exempt mark four steps down reach 22 again, the last rate.
  Type("\rD\r\r1\r10\r" + K(KeyDown) + K(KeyDown) + K(KeyDown) + K(KeyDown) + "\r");
  EXPECT_EQ(Open(""), -1);
  const uint8_t rates[] = {7, 7, 100, 22};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(InvoiceDocument.Lines[k].VatRate, rates[k - 1]) << k;
  EXPECT_DOUBLE_EQ(InvoiceDocument.Lines[1].GrossUnitPrice, 10 * 1.07);
  EXPECT_DOUBLE_EQ(InvoiceDocument.Lines[3].GrossUnitPrice, 10);  // exempt: equal prices
  EXPECT_TRUE(ShowsAt(LineRow(3), Col(62), " zw "));
  // A new visit starts from the fourth rate again.
  Type("\rE\r\r1\r10\r\r");
  EXPECT_EQ(Open(""), -1);
  EXPECT_EQ(InvoiceDocument.Lines[5].VatRate, 22);
}

// The keys end while the choice is still open, so the screen shows it undecided. The second visit
// uses row 2: the line left unfinished by the first already counts.
TEST_F(GoodsEditorTest, TheRateChoiceIsShownHighlightedWhereTheRateStands) {
  NoDataFile();
  Type("\rA\r\r1\r10\r" + K(KeyUp) + K(KeyUp) + K(KeyUp));
  EXPECT_EQ(Open(""), -1);
  EXPECT_TRUE(ShowsAt(LineRow(1), Col(62), " zw "));
  EXPECT_EQ(ScreenAttr(LineRow(1), Col(62)), 0xA0);
  Type("\rA\r\r1\r10\r" + K(KeyUp) + "x");
  EXPECT_EQ(Open(""), -1);  // other keys are ignored
  EXPECT_TRUE(ShowsAt(LineRow(2), Col(62), " 7  "));
  EXPECT_EQ(ScreenAttr(LineRow(2), Col(65)), 0x0A);  // nothing of the wider choice stays
}

TEST_F(GoodsEditorTest, TheFirstArrowSelectsTheLastLine) {
  PutLines(3);
  const struct {
    std::string Keys;
    int Selected;
  } cases[] = {
      {"", 0},
      {K(KeyDown), 3},
      {K(KeyUp), 3},
      {K(KeyDown) + K(KeyUp), 2},
      {K(KeyDown) + K(KeyUp) + K(KeyUp) + K(KeyUp), 1},
      {K(KeyDown) + K(KeyUp) + "P", 3},
      {K(KeyDown) + "\x1b", 0},  // Esc ends the selection, the editor stays open
      {K(KeyDown) + " ", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Open(c.Keys), -1) << c.Keys.size();
    EXPECT_EQ(SelectedNumber(), c.Selected) << c.Keys.size();
  }
  // With no lines an arrow starts no selection.
  PutLines(0);
  // S has the code of Del, so a selection started by mistake would show up here as a deletion with
  // no lines.
  EXPECT_EQ(Open(K(KeyDown) + "S"), -1);
  EXPECT_EQ(SelectedNumber(), 0);
}

TEST_F(GoodsEditorTest, DelTakesTheSelectedLineAndThenTheLastOnes) {
  PutLines(3);
  EXPECT_EQ(Open(K(KeyDown) + K(KeyUp) + K(KeyDel)), -1);
  EXPECT_EQ(Names(), "L1 L3 ");
  EXPECT_TRUE(ShowsAt(LineRow(2), Col(7), "L3"));
  EXPECT_TRUE(ShowsAt(LineRow(3), Col(7), "   "));
  EXPECT_EQ(SelectedNumber(), 2);  // the selection stays
  EXPECT_EQ(Open(K(KeyDown) + K(KeyDel) + "S" + "S"), -1);  // past the end: the last line goes
  EXPECT_EQ(InvoiceDocument.LineCount, 0);
  EXPECT_EQ(InvoiceDocument.Lines[1].Name, "");
  EXPECT_EQ(Open(K(KeyDel)), -1);  // outside selection mode Del does nothing
}

TEST_F(GoodsEditorTest, AtFifteenLinesEnterAndInsertOnlySoundTheTone) {
  Load(Goods("G", "k", "7"));
  PutLines(15);
  // R has the code of Insert, so three keys try to add a sixteenth line and each sounds one tone.
  EXPECT_EQ(Open("\r" + K(KeyIns) + "R"), -1);
  EXPECT_EQ(InvoiceDocument.LineCount, 15);
  EXPECT_EQ(Tones(), 3);
  EXPECT_TRUE(ShowsAt(LineRow(15), Col(7), "L15"));
}

TEST_F(GoodsEditorTest, InsertWithoutGoodsRecordsSoundsTheTone) {
  // A seller record alone: the file is not empty, yet there are no goods to list.
  Load(Party('#', "S"));
  EXPECT_EQ(Open(K(KeyIns)), -1);
  EXPECT_EQ(Tones(), 1);
  EXPECT_EQ(InvoiceDocument.LineCount, 0);
  // Nor does an empty name open a list: it stays empty.
  Type("\r\rkod\r1\r1\r\r");
  EXPECT_EQ(Open(""), -1);
  ASSERT_EQ(InvoiceDocument.LineCount, 1);
  EXPECT_EQ(InvoiceDocument.Lines[1].Name, "");
  EXPECT_EQ(InvoiceDocument.Lines[1].Code, "kod");
}

TEST_F(GoodsEditorTest, TwiceEnterAndInsertOpenTheGoodsList) {
  Load(Goods("Gwóźdź", "25.11", "22") + Goods("Śruba", "25.12", "7"));
  for (const std::string& keys : {std::string("\r\r"), K(KeyIns), std::string("R")}) {
    InvoiceDocument.LineCount = 0;
    // For goods from the list the price is asked before the quantity, the reverse of a typed line:
    // 1.07 is the price and 4 the quantity.
    Backend.Keys(keys + K(KeyDown) + "\r" + "1.07\r" + "4\r");
    EXPECT_EQ(Open(""), -1);
    ASSERT_EQ(InvoiceDocument.LineCount, 1) << keys;
    EXPECT_EQ(InvoiceDocument.Lines[1].Name, Utf8ToMazovia("Śruba"));
    EXPECT_EQ(InvoiceDocument.Lines[1].Quantity, 4);
    EXPECT_TRUE(ShowsAt(LineRow(1), Col(7), "Śruba"));  // the table drawn again
  }
}

TEST_F(GoodsEditorTest, HomeStoresTheSelectedLineOnlyInSelectionMode) {
  Load("");
  PutLines(2);
  EXPECT_EQ(Open(K(KeyHome)), -1);
  EXPECT_EQ(Data(), "");
  // G has the code of Home. Only the name, code and rate of the line go into the record, without
  // its quantity or prices.
  EXPECT_EQ(Open(K(KeyDown) + K(KeyUp) + "G" + "\r"), -1);  // the saving box's key
  EXPECT_EQ(Data(), Goods("L1", "c", "22"));
  NoDataFile();
  // Without a data file name Home leaves the file as it was.
  EXPECT_EQ(Open(K(KeyDown) + K(KeyHome)), -1);
  EXPECT_EQ(Data(), Goods("L1", "c", "22"));
}
