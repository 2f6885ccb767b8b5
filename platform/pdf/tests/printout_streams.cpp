/*
 * Builds printer streams and, in step with them, the text each page should show. Builder is the
 * shared engine. Text adds to both the bytes and the current line, Control adds to the bytes
 * alone, and End closes the line and counts rows, so stream and expected pages come from one run
 * of calls. The invoice and transfer order functions drive a Builder through their layout and
 * finish with Take. PrintedPages goes the other way, cutting a finished stream into controls, line
 * ends and text and replaying them through the same Builder.
 */
#include "platform/pdf/tests/printout_streams.h"

#include <cstdio>
#include <initializer_list>

#include "platform/codepage.h"
#include "platform/pdf/printed_page.h"

// The strings are matched to ModelControls by position, so a new field there shifts what follows
// it here. An empty string means the model sends nothing at that step.
const ModelControls StarModel = {"", "\x1bh1", "\x1bh0", "\x1b-1", "\x1b-0", "\x1b\x0f", "\x12", "", "\x0c", "\x0c"};
const ModelControls EpsonModel = {"\x1bW1", "\x1bP\x12", "\x1bM\x0f", "\x1b-1", "\x1b-0", "\x1bW0\x1b\x0f",
                                  "\x1bW1\x12\x1bM\x0f", "     ", "\x1bW0\x0c", "\x0c"};
// With all strings empty a printout is only text and CR LF, and its pages then part only where the
// row count reaches PageLines.
const ModelControls NoModel = {};

namespace {

// Text takes Mazovia bytes, while Line and Pages hold UTF-8. Model is kept by reference, so the
// controls must outlive the Builder.
struct Builder {
  const ModelControls& Model;
  Printout Out;
  std::string Line;  // UTF-8 text of the line so far
  int Row = 0;       // the line of the sheet it stands on

  // One page exists from the start because End writes to Pages.back() without looking.
  explicit Builder(const ModelControls& model) : Model(model) { Out.Pages.emplace_back(); }
  Builder& Control(std::string_view bytes) {
    Out.Bytes += bytes;
    // However many form feeds one control string holds, it opens one sheet. Line isn't touched, so
    // the layouts send their form feeds only after End has stored the text before them.
    if (bytes.find('\f') != std::string_view::npos) NewSheet();
    return *this;
  }
  Builder& Text(std::string_view mazovia) {
    Out.Bytes += mazovia;
    Line += MazoviaToUtf8(mazovia);
    return *this;
  }
  Builder& Margin() { return Text(Model.LeftMargin); }
  Builder& Underlined(std::string_view mazovia) {
    return Control(Model.UnderlineOn).Text(mazovia).Control(Model.UnderlineOff);
  }
  Builder& Caption(std::string_view mazovia) { return Margin().Underlined(mazovia); }
  void NewSheet() {
    Out.Pages.emplace_back();
    Row = 0;
  }
  // A line ends; a sheet holds PageLines of them (a title of the double size takes two).
  void End(int height = 1) {
    Out.Bytes += "\r\n";
    // A line of blanks, such as a bare margin, is left out of Pages but still takes its row on the
    // sheet.
    if (Line.find_first_not_of(' ') != std::string::npos) Out.Pages.back().push_back(Line);
    Line.clear();
    // A title of height 2 can step past PageLines without equalling it, hence the >= test.
    if ((Row += height) >= PageLines) NewSheet();
  }
  void Blank(int count = 1) {
    for (int i = 0; i < count; ++i) End();
  }
  // Drops the empty pages at the end, such as the sheet a closing form feed opens; empty pages
  // between inked ones stay. The output is moved out, so this is the Builder's last call.
  Printout Take() {
    while (!Out.Pages.empty() && Out.Pages.back().empty()) Out.Pages.pop_back();
    return std::move(Out);
  }
};

std::string Repeat(std::string_view mazovia, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += mazovia;
  return s;
}

// Width is counted in bytes, so text with Polish letters must be Mazovia by now; UTF-8 would be
// padded short or cut inside a letter.
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}

// Right-aligned in 7 with 2 decimals, after one blank below 10000 (the "B F7.2" of the
// printouts).
std::string F72(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.2f", value);
  return text;
}
std::string BF72(double value) { return (value < 10000 ? " " : "") + F72(value); }

// Spells digit by digit, not as a whole number: 519.96 gives "piec jeden dziewiec złotych,
// dziewiec szesc groszy". The padding blanks from F72 match neither branch and vanish.
std::string InWords(double amount) {
  static const char* const Words[] = {"zero ", "jeden ", "dwa ", "trzy ", "cztery ",
                                      "piec ", "szesc ", "siedem ", "osiem ", "dziewiec "};
  std::string words;
  for (char c : F72(amount)) {
    if (c >= '0' && c <= '9') words += Words[c - '0'];
    else if (c == '.') words += "złotych, "_mz;
  }
  return words + "groszy";
}

// Net and Gross are unit prices. VAT is their difference times the quantity, and Rate is only
// printed and used for grouping: the screws give 100 x 0.03 = 3.00, not 23% of 12.00.
struct Goods {
  std::string_view Name, Code, Quantity;
  double Net, Gross;
  int Rate;
};

// The names reach each way GoodsLine prints one: 11 and 5 characters go in normal type, 16 goes
// condensed, and 32 goes condensed and is cut to 27.
constexpr Goods Lines[] = {
    {"Młotek ślusarski", "8205.20", "2", 25.00, 30.75, 23},
    {"Chleb żytni", "1905", "3", 4.00, 4.32, 8},
    {"Wkrętarka akumulatorowa 18V Żubr", "8467.21.10", "1", 350.00, 430.50, 23},
    {"Śruby", "7318", "100", 0.12, 0.15, 23},
};
constexpr int VatRates[4] = {23, 8, 5, 0};

// The quantity is kept as text because it is printed as written; std::stod throws if it doesn't
// start with a number.
double Quantity(const Goods& g) { return std::stod(std::string(g.Quantity)); }

void GoodsLine(Builder& b, int k, const Goods& goods) {
  b.Text(std::string(k < 10 ? " " : "") + std::to_string(k) + ". ");
  const std::string name = Utf8ToMazovia(goods.Name);
  // Counted in characters: every Mazovia character is one byte.
  if (name.size() > 14) b.Control(b.Model.CondensedOn).Text(Padded(name, 27)).Margin().Control(b.Model.CondensedOff);
  else b.Text(Padded(name, 16));
  const double q = Quantity(goods);
  const std::string price = F72(goods.Net);
  // The code is cut at nine characters, so "8467.21.10" shows as "8467.21.1". A quantity longer
  // than five is not cut but pushes the rest of the line right.
  b.Text("  " + Padded(goods.Code, 9) + "  " + Padded(goods.Quantity, std::max<std::size_t>(5, goods.Quantity.size())));
  b.Text(BF72(goods.Net) + std::string(price.size() < 9 ? 9 - price.size() : 0, ' '));
  b.Text(BF72(q * goods.Net) + "   " + std::to_string(goods.Rate) + (goods.Rate < 10 ? " " : "") + " ");
  b.Text(BF72(q * (goods.Gross - goods.Net)) + "  " + BF72(q * goods.Gross));
  b.End();
}

// A bill or a VAT invoice of the four goods lines, sold on the given day of December.
Printout InvoicePrintout(const ModelControls& model, bool vat, int saleDay) {
  Builder b(model);
  const std::string saleDate = std::to_string(saleDay) + ".12.2024";
  b.Control(model.PrintStart).Margin().Control(model.TitleOn);
  b.Text(vat ? "FAKTURA VAT nr. 12/2024" : "RACHUNEK nr. 7/2024");
  // TitleOn is compared by content, so a model with the Star's title string counts two rows for
  // the title and others count one.
  b.End(model.TitleOn == StarModel.TitleOn ? 2 : 1);
  b.Control(model.BodyOn);
  b.End();
  b.Margin().Text("Warszawa ").Underlined("Data wystawienia:").Text(" " + saleDate);
  b.End();
  b.Blank(3);
  b.Caption("Sprzedawca:");
  b.End();
  b.Margin().Text("Hurtownia ĄĆĘŁŃÓŚŹŻ Sp. z o.o."_mz);
  b.End();
  b.Margin().Text("ul. Świętokrzyska 12, 00-950 Warszawa"_mz);
  b.End();
  b.Margin().Text("Rach. bank.: PKO BP 12 1020 1026 0000 0402 0000 0001");
  b.End();
  b.Margin().Text("NIP: 526-000-12-46");
  b.End();
  b.Blank();
  b.Caption("Nabywca:");
  b.End();
  b.Margin().Text("Zakład Łąk i Ogrodów, ąćęłńóśźż"_mz);
  b.End();
  b.Margin().Text("ul. Ogrodowa 5, 05-500 Piaseczno");
  b.End();
  b.Margin().Text("Sposób zapłaty: przelew 14 dni"_mz);
  b.End();
  b.Margin().Text("NIP: 123-456-32-18");
  b.End();
  b.Blank(2);
  b.Caption("Data sprzedaży:"_mz).Text(" " + saleDate);
  b.End();
  b.Blank();
  const std::string rule80 = Repeat("─"_mz, 80);
  b.Text(rule80);
  b.End();
  b.Text("Lp. Nazwa towaru     SWW/KU     Ilość  Cena      Wart         VAT         Wart."_mz);
  b.End();
  b.Text("                                sztuk  bez VAT   bez VAT    %    kwota    z VAT");
  b.End();
  b.Text(rule80);
  b.End();
  // Sums are taken from unrounded products. The four lines give 424.00 net and 519.96 gross, and
  // the VAT total is the difference, 95.96.
  double net = 0, gross = 0;
  int k = 0;
  for (const Goods& goods : Lines) {
    GoodsLine(b, ++k, goods);
    net += Quantity(goods) * goods.Net;
    gross += Quantity(goods) * goods.Gross;
  }
  b.Text(rule80);
  b.End();
  b.Text("                                        Razem:  " + BF72(net) + "      " + BF72(gross - net) + "  " +
         BF72(gross));
  b.End();
  // A rate without goods still gets its row, with zeros. The 23% row shows 412.00 net and 507.00
  // gross, the 8% row 12.00 and 12.96, which add up to the totals above.
  for (int r = 0; r < 4; ++r) {
    double rateNet = 0, rateGross = 0;
    for (const Goods& goods : Lines)
      if (goods.Rate == VatRates[r]) {
        rateNet += Quantity(goods) * goods.Net;
        rateGross += Quantity(goods) * goods.Gross;
      }
    // The blank for sums below 10000 stands before the label here, which is why the number itself
    // uses F72 and not BF72.
    b.Text(std::string(rateNet < 10000 ? " " : "") +
           (r == 0 ? "                                       W tym:   " : std::string(48, ' ')) + F72(rateNet) +
           (VatRates[r] < 10 ? " " : "") + "   " + std::to_string(VatRates[r]) + " " + BF72(rateGross - rateNet) +
           "  " + BF72(rateGross));
    b.End();
  }
  b.Text(std::string(40, ' ') + Repeat("─"_mz, 40));
  b.End();
  b.Blank(2);
  b.Caption("Do zapłaty:"_mz).Text(" " + F72(gross));
  b.End();
  b.Caption("Słownie:"_mz).Text(" " + InWords(gross));
  b.End();
  b.Blank(2);
  b.Caption("Dziękujemy za zakupy w naszej firmie. Zapraszamy ponownie!"_mz);
  b.End();
  if (saleDay < 25) {
    b.Blank();
    b.Caption("Życzymy wesołych Świąt Bożego Narodzenia"_mz);
    b.End();
  }
  if (vat) {
    b.Caption("Uwaga: po przekroczeniu terminu płatności będą naliczane"_mz);
    b.End();
    b.Caption("odsetki zgodnie z obowiązującymi przepisami."_mz);
    b.End();
  }
  b.Blank(6);
  b.Text(".................................            .................................");
  b.End();
  if (vat) {
    b.Text("podpis imienny osoby upoważnionej            podpis imienny osoby upoważnionej"_mz);
    b.End();
    b.Caption("    do odbioru faktury VAT" + std::string(23, ' ') + "do wystawienia faktury VAT");
    b.End();
  } else {
    b.Text("      Otrzymujący rachunek                         Wystawiający rachunek"_mz);
    b.End();
  }
  // The form feed opens a new sheet, and the CR LF after it falls there without ink, so Take drops
  // that sheet.
  b.Control(model.PageEnd);
  b.End();
  return b.Take();
}

struct Party {
  std::string_view NameLines[2], AddressLines[3], Bank, Account;
};

const Party Debtor = {{"Hurtownia Żółw Sp. z o.o.", ""}, {"ul. Świętokrzyska 12", "00-950 Warszawa", ""},
                      "PKO BP ", "12 1020 1026 0000 0402 0000 0001"};
const Party Creditor = {{"Zakład Energetyczny", "Oddział Łódź"}, {"ul. Piotrkowska 1", "90-001 Łódź", "skr. 5"},
                        "Bank Śląski ", "10 1050 0000 1111 2222 3333 4444"};

// Converts before padding, since the width counts bytes: "Łódź" is seven bytes in UTF-8 but four
// in Mazovia.
std::string Cell(std::string_view utf8, std::size_t width) { return Padded(Utf8ToMazovia(utf8), width); }

// The pieces of a box line (Mazovia bytes) after the margin.
void BoxLine(Builder& b, std::initializer_list<std::string_view> pieces) {
  // The pieces may view temporaries of the caller's expression. They live until this call returns,
  // and Text copies them at once.
  b.Margin();
  for (std::string_view piece : pieces) b.Text(piece);
  b.End();
}

// Writes 28 rows. The box lines are 89 characters wide, so a changed label needs its cell changed
// too: a name row is 2 + 41 + 3 + 41 + 2. Empty name or address entries still print as blank
// cells, which keeps the row count fixed.
void TransferCopy(Builder& b, char letter) {
  const std::string rule43 = Repeat("─"_mz, 43), blanks24(24, ' ');
  b.Blank();
  b.Margin().Text(std::string("POLECENIE PRZELEWU               [") + letter + "]");
  b.End();
  b.Control(b.Model.CondensedOn);
  BoxLine(b, {"┌"_mz, rule43, "┬"_mz, rule43, "┐"_mz});
  BoxLine(b, {"│  W ciężar rachunku"_mz, blanks24, "│  Na dobro rachunku"_mz, blanks24, "│"_mz});
  BoxLine(b, {"├"_mz, rule43, "┼"_mz, rule43, "┤"_mz});
  b.Margin().Text("│ "_mz).Underlined("Nazwa dłużnika:"_mz).Text("                           │ "_mz);
  b.Underlined("Nazwa wierzyciela:").Text("                        │"_mz);
  b.End();
  for (int k = 0; k < 2; ++k)
    BoxLine(b, {"│ "_mz, Cell(Debtor.NameLines[k], 41), " │ "_mz, Cell(Creditor.NameLines[k], 41), " │"_mz});
  for (int k = 0; k < 3; ++k)
    BoxLine(b, {"│ "_mz, Cell(Debtor.AddressLines[k], 41), " │ "_mz, Cell(Creditor.AddressLines[k], 41), " │"_mz});
  BoxLine(b, {"├"_mz, rule43, "┼"_mz, rule43, "┤"_mz});
  BoxLine(b, {"│ w: "_mz, Cell(Debtor.Bank, 38), " │ w: "_mz, Cell(Creditor.Bank, 38), " │"_mz});
  BoxLine(b, {"├"_mz, rule43, "┼"_mz, rule43, "┤"_mz});
  BoxLine(b, {"│ Nr r-ku: "_mz, Cell(Debtor.Account, 32), " │ Nr r-ku: "_mz, Cell(Creditor.Account, 32), " │"_mz});
  BoxLine(b, {"├"_mz, Repeat("─"_mz, 24), "┬"_mz, Repeat("─"_mz, 18), "┴"_mz, rule43, "┤"_mz});
  BoxLine(b, {"│ Pł. kas.:              │ "_mz, Cell("Kwota   zł 1234   gr 50", 60), " │"_mz});
  BoxLine(b, {"└"_mz, Repeat("─"_mz, 24), "┴"_mz, Repeat("─"_mz, 62), "┘"_mz});
  b.Blank();
  b.Margin().Text("  Data:    5.3.2024" + std::string(43, ' ') + "Stempel Banku");
  b.End();
  b.Margin().Text("  Tytułem: Faktura 7/2024 za energię"_mz);
  b.End();
  b.Blank(3);
  b.Margin().Text(std::string(7, ' ') + std::string(67, '.'));
  b.End();
  b.Margin().Text(std::string(23, ' ')).Text("/pieczęć zleceniodawcy i podpisy/"_mz);
  b.End();
  b.Blank(2);
}

// Leaves the line open; the caller must follow it with End.
void CutLine(Builder& b) { b.Margin().Text(std::string(83, '-')); }

}  // namespace

std::vector<std::vector<std::string>> PrintedPages(std::string_view stream, const ModelControls& model) {
  // The margin's blanks are text; a form feed ends the page under any model.
  const std::string_view controls[] = {model.PrintStart,  model.TitleOn,     model.BodyOn,       model.UnderlineOn,
                                       model.UnderlineOff, model.CondensedOn, model.CondensedOff, model.PageEnd,
                                       "\f"};
  // The Builder serves as the reader here, so blank lines and full sheets are treated just as when
  // a printout is made.
  Builder b(model);
  for (std::size_t at = 0; at < stream.size();) {
    const std::string_view rest = stream.substr(at);
    // The longest match wins because one control can begin another: Epson's PrintStart "\x1bW1"
    // also starts its CondensedOff, whose remaining bytes would otherwise pass as text. Empty
    // controls are never longer than the current match, so they can't stall the loop.
    std::string_view control;
    for (std::string_view c : controls)
      if (c.size() > control.size() && rest.starts_with(c)) control = c;
    if (!control.empty()) {
      b.Control(control);
      at += control.size();
    } else if (rest.starts_with("\r\n")) {
      b.End();
      at += 2;
    } else {
      // Going byte by byte is enough since a Mazovia character is one byte. A CR or LF on its own
      // also lands here, as text.
      b.Text(rest.substr(0, 1));
      ++at;
    }
  }
  return b.Take().Pages;
}

Printout BillPrintout(const ModelControls& model) { return InvoicePrintout(model, false, 5); }
Printout VatInvoicePrintout(const ModelControls& model) { return InvoicePrintout(model, true, 20); }

// Two copies share a sheet. The first takes 57 rows, 28 for each copy and one for the cut line;
// the second takes one more for the CR LF that follows the form feed.
Printout TransferOrderPrintout(const ModelControls& model) {
  Builder b(model);
  TransferCopy(b, 'A');
  CutLine(b);
  b.End();
  TransferCopy(b, 'B');
  b.Control(model.FormFeed);
  b.End();
  TransferCopy(b, 'C');
  CutLine(b);
  b.End();
  TransferCopy(b, 'D');
  b.Control(model.FormFeed);
  b.End();
  b.Control(model.CondensedOn);
  return b.Take();
}
