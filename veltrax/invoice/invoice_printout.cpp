/*
 * Prints InvoiceDocument as a bill or a VAT invoice, line by line. PrintInvoice brings the totals
 * up to date, picks the control strings for the printer in the settings, opens the target and
 * sends the title line; once the printer has answered as ready, the sections follow in page order.
 * Each section gets the same Printout, which holds the open target and the control strings. The
 * kind of document alters the title, the signature captions and the closing message, while the
 * sections between are the same for both.
 */
#include "veltrax/invoice/invoice_printout.h"

#include <string>

#include "platform/codepage.h"
#include "platform/numbers.h"
#include "veltrax/invoice/amount_in_words.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/invoice_totals.h"
#include "veltrax/kit/printer_kit.h"
#include "veltrax/kit/settings.h"

namespace {

// Passed by reference through the sections, so that they all write to the one open target with the
// same printer's control strings.
struct Printout {
  PrintTarget Target;
  PrinterControls Controls;
};

// F7.2, after one blank when the value is below 10000: the columns of the table stay in
// line up to 9999.99 and widen by one character beyond. The F7.2 is padded to `width`.
std::string SpacedAmount(double value, std::size_t width = 0) {
  return (value < 10000 ? " " : "") + PadRight(FormatReal(value, 7, 2), width);
}

std::string Amount(double value) { return FormatReal(value, 7, 2); }

void Blank(Printout& p, int lines) {
  for (int i = 0; i < lines; ++i) PrintLine(p.Target);
}

void Indented(Printout& p, std::string_view text) { PrintLine(p.Target, p.Controls.LeftMargin + std::string(text)); }

// Only the caption is underlined; underlining is switched off before `rest`, which carries the
// value.
void Caption(Printout& p, std::string_view caption, std::string_view rest = {}) {
  const PrinterControls& c = p.Controls;
  PrintLine(p.Target, c.LeftMargin + c.UnderlineOn + std::string(caption) + c.UnderlineOff + std::string(rest));
}

void PrintHeading(Printout& p, const InvoiceDocumentRecord& d) {
  const PrinterControls& c = p.Controls;
  PrintText(p.Target, c.BodyOn);
  PrintLine(p.Target);
  Indented(p, d.Place + " " + c.UnderlineOn + std::string("Data wystawienia:") + c.UnderlineOff + " " +
                  FormatDate(d.IssueDate));
  Blank(p, 3);
  Caption(p, "Sprzedawca:");
  Indented(p, d.Seller.Name);
  Indented(p, d.Seller.Address);
  Indented(p, "Rach. bank.: " + d.Seller.BankAccount);
  Indented(p, "NIP: " + d.Seller.Nip);
  Blank(p, 1);
  Caption(p, "Nabywca:");
  Indented(p, d.Buyer.Name);
  Indented(p, d.Buyer.Address);
  Indented(p, std::string("Sposób zapłaty: "_mz) + d.Buyer.PaymentTerms);
  Indented(p, "NIP: " + d.Buyer.Nip);
  Blank(p, 2);
  Caption(p, "Data sprzedaży:"_mz, " " + FormatDate(d.SaleDate));
  Blank(p, 1);
}

// Builds one table row in the order of the printed header. The net unit price is printed even when
// gross prices are typed, unlike on the screen, because the header reads "bez VAT".
std::string GoodsLine(const Printout& p, int k, const InvoiceLine& line) {
  const PrinterControls& c = p.Controls;
  std::string text = (k < 10 ? " " : "") + std::to_string(k) + ". ";
  // A long name goes in condensed type, so that the columns behind it stay in place.
  if (line.Name.size() > 14)
    text += c.CondensedOn + PadRight(line.Name.substr(0, 27), 27) + c.LeftMargin + c.CondensedOff;
  else
    text += PadRight(line.Name, 16);
  // The code is cut before it is padded, so a long one cannot push the columns after it to the
  // right.
  text += "  " + PadRight(line.Code.substr(0, 9), 9);
  text += "  " + PadRight(std::to_string(line.Quantity), 5);
  text += SpacedAmount(line.NetUnitPrice, 9);
  text += SpacedAmount(LineNetValue(line)) + "   ";
  // The rate fills two places, as "5 ", "23" or "zw", so the VAT amount behind it starts in the
  // same column.
  text += (line.VatRate > 99 ? std::string("zw") : std::to_string(line.VatRate)) + (line.VatRate < 10 ? " " : "") + " ";
  text += SpacedAmount(LineVat(line)) + "  ";
  return text + SpacedAmount(LineGrossValue(line));
}

void PrintGoodsTable(Printout& p, const InvoiceDocumentRecord& d) {
  PrintLine(p.Target, RuleLine(80));
  PrintLine(p.Target, "Lp. Nazwa towaru     SWW/KU     Ilość  Cena      Wart         VAT         Wart."_mz);
  PrintLine(p.Target, "                                sztuk  bez VAT   bez VAT    %    kwota    z VAT");
  PrintLine(p.Target, RuleLine(80));
  for (int k = 1; k <= d.LineCount && k <= MaxInvoiceLines; ++k) PrintLine(p.Target, GoodsLine(p, k, d.Lines[k]));
  PrintLine(p.Target, RuleLine(80));
  // These totals are the ones PrintInvoice had computed just before; nothing is added up here.
  PrintLine(p.Target, std::string(40, ' ') + "Razem:  " + SpacedAmount(d.NetTotal) + std::string(6, ' ') +
                          SpacedAmount(d.VatTotal) + "  " + SpacedAmount(d.GrossTotal));
}

// A rate that is no longer among the settings' rates has no line here: its goods count
// in "Razem:" only.
void PrintRateBreakdown(Printout& p, const InvoiceDocumentRecord& d) {
  // RateCount is included, so VatRates must hold RateCount + 1 entries. Each entry prints its
  // line, even when no goods have that rate.
  for (int entry = 0; entry <= RateCount; ++entry) {
    const uint8_t rate = Settings.VatRates[entry];
    const RateSums sums = SumLinesAtRate(d, rate);
    std::string text = sums.Net < 10000 ? " " : "";
    // The 39 blanks and the nine characters of "W tym:   " make 48, the same as the blanks on the
    // later lines, so the amounts stand under each other.
    text += entry == 0 ? std::string(39, ' ') + "W tym:   " : std::string(48, ' ');
    // The blank for a one-digit rate goes in front here, which sets 5 under the last digit of 23.
    text += Amount(sums.Net) + (rate < 10 ? " " : "");
    text += rate == 100 ? std::string("   zw ") : "   " + std::to_string(rate) + " ";
    text += SpacedAmount(sums.Vat) + "  " + SpacedAmount(sums.Gross);
    PrintLine(p.Target, text);
  }
  PrintLine(p.Target, std::string(40, ' ') + RuleLine(40));
  Blank(p, 2);
}

void PrintAmountDue(Printout& p, const InvoiceDocumentRecord& d) {
  Caption(p, "Do zapłaty:"_mz, " " + Amount(d.GrossTotal));
  Caption(p, "Słownie:"_mz, " " + AmountInWords(d.GrossTotal));
  Blank(p, 2);
}

void PrintClosingWords(Printout& p, const InvoiceDocumentRecord& d) {
  if (Settings.Options[BillThanks]) {
    Caption(p, "Dziękujemy za zakupy w naszej firmie. Zapraszamy ponownie!"_mz);
    // The sale date decides, not the issue date: 1 to 24 December gets the Christmas wishes, 26 to
    // 31 the New Year ones, and the 25th neither. With BillThanks off no wishes are printed at
    // all.
    if (d.SaleDate.Month == 12 && d.SaleDate.Day != 25) {
      Blank(p, 1);
      Caption(p, d.SaleDate.Day < 25 ? "Życzymy wesołych Świąt Bożego Narodzenia"_mz : "Szczęśliwego Nowego Roku!"_mz);
    }
  }
  if (Settings.Options[BillInterestWarning]) {
    Caption(p, "Uwaga: po przekroczeniu terminu płatności będą naliczane"_mz);
    Caption(p, "odsetki zgodnie z obowiązującymi przepisami."_mz);
  }
}

void PrintSignatures(Printout& p, InvoiceKind kind) {
  Blank(p, 6);
  PrintLine(p.Target, std::string(33, '.') + std::string(12, ' ') + std::string(33, '.'));
  if (kind == InvoiceKind::Bill) {
    PrintLine(p.Target, "      Otrzymujący rachunek                         Wystawiający rachunek"_mz);
    return;
  }
  // This caption is 33 characters wide and repeated after 12 blanks, so each copy stands exactly
  // under its row of dots. Changing the dots means changing the text too.
  PrintLine(p.Target, "podpis imienny osoby upoważnionej            podpis imienny osoby upoważnionej"_mz);
  // The genitive: "do odbioru faktury VAT" from column 5, "do wystawienia faktury VAT" from 50.
  PrintLine(p.Target, PadRight("    do odbioru faktury VAT", 49) + "do wystawienia faktury VAT");
}

}  // namespace

bool PrintInvoice(std::string_view target, InvoiceKind kind) {
  InvoiceDocumentRecord& d = InvoiceDocument;
  // The screen computed these when it was last drawn; computed again they cannot differ
  // from the lines printed below.
  ComputeInvoiceTotals(d);

  Printout p;
  // Has to come before the first printed line, since the title and all the sections take their
  // margin and type from these strings.
  p.Controls = SelectPrinterControls(Settings.PrinterName);
  OpenPrintTarget(p.Target, target);
  const PrinterControls& c = p.Controls;
  PrintLine(p.Target, c.PrintStart + c.LeftMargin + c.TitleOn +
                          (kind == InvoiceKind::Bill ? "RACHUNEK nr. " : "FAKTURA VAT nr. ") + d.Number);
  // On failure the title line has already been sent, but none of the sections follow.
  if (!CheckPrinterReady(p.Target)) return false;

  PrintHeading(p, d);
  PrintGoodsTable(p, d);
  PrintRateBreakdown(p, d);
  PrintAmountDue(p, d);
  PrintClosingWords(p, d);
  PrintSignatures(p, kind);
  PrintText(p.Target, c.PageEnd);
  PrintLine(p.Target);
  // A failure on closing counts as not printed: for "LPT1" the invoice screen then leaves its
  // cursor where it is and skips the KSeF export.
  if (!ClosePrintTarget(p.Target)) return false;

  // Both messages speak of the printer, so a run to "WYDRUK" ends without one. When the screen
  // prints to the file and then to "LPT1", the user sees a single message.
  if (target != "WYDRUK") {
    if (kind == InvoiceKind::Bill) ShowPrintedMessage("  Rachunek został przesłany do drukarki. "_mz, 65);
    else ShowPrintedMessage("  Faktura VAT została przesłana do drukarki. "_mz, 57);
  }
  return true;
}
