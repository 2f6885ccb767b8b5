/*
 * Builds one copy of the order as a string of lines and sends nothing itself. The title and the
 * body are separate so that the caller can act between them. The body first splits both parties
 * into lines, then draws the form from the top edge down and ends with date, title and signature.
 * Each form line must fill 89 cells; texts are in Mazovia, one byte a cell, so the widths can be
 * counted in bytes.
 */
#include "veltrax/transfer/transfer_copy.h"

#include "platform/codepage.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/transfer/transfer_amount.h"
#include "veltrax/transfer/transfer_lines.h"

namespace {

// The form is two columns of 43 between three borders.
constexpr std::size_t HalfWidth = 43;

// Every line ends with CR LF; only a line with something on it gets the margin.
void AddLine(std::string& out, const PrinterControls& c, std::string_view text = {}) {
  if (!text.empty()) {
    out += c.LeftMargin;
    out += text;
  }
  out += "\r\n";
}

// An edge of the form across both columns, between its corners or junctions.
std::string Edge(std::string_view left, std::string_view middle, std::string_view right) {
  // 1 + 43 + 1 + 43 + 1 makes the 89 cells.
  return std::string(left) + RuleLine(HalfWidth) + std::string(middle) + RuleLine(HalfWidth) +
         std::string(right);
}

// A row of the two columns: the debtor's cell after its lead, the creditor's after its.
std::string Row(std::string_view lead, const std::string& debtor, const std::string& creditor,
                std::size_t width) {
  // The lead, the width and the closing blank must add up to 43, or the borders shift: " w: "
  // takes 4 cells, so its width is 38, and " Nr r-ku: " takes 10 and leaves 32.
  const std::string_view bar = "│"_mz;
  return std::string(bar) + std::string(lead) + PadRight(debtor, width) + " " +
         std::string(bar) + std::string(lead) + PadRight(creditor, width) + " " +
         std::string(bar);
}

}  // namespace

std::string TransferCopyTitle(const PrinterControls& controls, char letter) {
  std::string out;
  AddLine(out, controls);
  AddLine(out, controls, "POLECENIE PRZELEWU               [" + std::string(1, letter) + "]");
  return out;
}

std::string TransferCopyBody(const PrinterControls& c, const TransferOrderRecord& order) {
  const TransferPartyLines debtor = SplitTransferParty(order.Debtor);
  const TransferPartyLines creditor = SplitTransferParty(order.Creditor);
  const std::string between = Edge("├"_mz, "┼"_mz, "┤"_mz);
  const std::string_view bar = "│"_mz;

  // Condensed print goes on once, ahead of the first margin, and holds for the lines below.
  std::string out = c.CondensedOn;
  AddLine(out, c, Edge("┌"_mz, "┬"_mz, "┐"_mz));
  AddLine(out, c, std::string(bar) + std::string("  W ciężar rachunku"_mz) + std::string(24, ' ') +
                      std::string(bar) + "  Na dobro rachunku" + std::string(24, ' ') +
                      std::string(bar));
  AddLine(out, c, between);
  // The underline switches take no cell on paper and are left out of the count: 1 + 15 + 27 is 43,
  // and so is 1 + 18 + 24.
  AddLine(out, c, std::string(bar) + " " + c.UnderlineOn + std::string("Nazwa dłużnika:"_mz) +
                      c.UnderlineOff + std::string(27, ' ') + std::string(bar) + " " +
                      c.UnderlineOn + "Nazwa wierzyciela:" + c.UnderlineOff +
                      std::string(24, ' ') + std::string(bar));
  for (int k = 0; k < 2; ++k) AddLine(out, c, Row(" ", debtor.Name[k], creditor.Name[k], 41));
  for (int k = 0; k < 3; ++k)
    AddLine(out, c, Row(" ", debtor.Address[k], creditor.Address[k], 41));
  AddLine(out, c, between);
  AddLine(out, c, Row(" w: ", debtor.Bank, creditor.Bank, 38));
  AddLine(out, c, between);
  AddLine(out, c, Row(" Nr r-ku: ", debtor.Account, creditor.Account, 32));
  // The two columns give way to a narrow and a wide cell. 24 + 1 + 18 is 43, so the upward
  // junction meets the old middle border.
  AddLine(out, c, std::string("├"_mz) + RuleLine(24) + std::string("┬"_mz) + RuleLine(18) +
                      std::string("┴"_mz) + RuleLine(HalfWidth) + std::string("┤"_mz));
  // The wide cell is 62: a blank, 60 for the sum and a blank. The longest sum, with 13 digits of
  // złote, needs 32.
  AddLine(out, c, std::string("│ Pł. kas.:              │ "_mz) +
                      PadRight(TransferAmountText(order.Amount), 60) + " " + std::string(bar));
  AddLine(out, c, std::string("└"_mz) + RuleLine(24) + std::string("┴"_mz) + RuleLine(62) +
                      std::string("┘"_mz));
  AddLine(out, c);
  AddLine(out, c, "  Data:    " + FormatDate(order.TransferDate) + std::string(43, ' ') +
                      "Stempel Banku");
  AddLine(out, c, std::string("  Tytułem: "_mz) + order.Title);
  for (int k = 0; k < 3; ++k) AddLine(out, c);
  AddLine(out, c, std::string(7, ' ') + std::string(67, '.'));
  AddLine(out, c, std::string(23, ' ') + std::string("/pieczęć zleceniodawcy i podpisy/"_mz));
  AddLine(out, c);
  AddLine(out, c);
  return out;
}
