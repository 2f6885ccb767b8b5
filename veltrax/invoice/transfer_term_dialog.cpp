#include "veltrax/invoice/transfer_term_dialog.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "veltrax/invoice/payment_terms.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// The payment-terms row of the buyer form and its value's column.
constexpr int TermsRow = 6, TermsColumn = 15;

// The longest term with the longest date would run past the form's edge: what does not
// fit before its last column is left off, so that nothing wraps onto the NIP's row.
void WriteClipped(std::string_view text) {
  const int room = Console.WindMaxX - Console.WindMinX + 1 - WhereX();
  if (room > 0) Write(text.substr(0, static_cast<std::size_t>(room)));
}

void DrawTerm(bool typedIntoField, int days, const CalendarDate& due, int from) {
  GotoXY(from, TermsRow);
  ColourOnBlack(LightGreen);
  if (typedIntoField) WriteClipped("w ciągu "_mz);
  BlackOnColour(LightGreen);
  WriteClipped(" " + std::to_string(days) + " ");
  ColourOnBlack(LightGreen);
  WriteClipped(DaysNoun(days));
  WriteClipped(", termin zapłaty "_mz);
  // Two blanks take away what a longer text before left.
  WriteClipped(FormatDate(due) + "  ");
}

}  // namespace

void TransferTermDialog(bool typedIntoField) {
  InvoiceDocumentRecord& d = InvoiceDocument;
  int days = d.PaymentTermDays;
  GotoXY(TermsColumn, TermsRow);
  ColourOnBlack(LightGreen);
  WriteClipped(typedIntoField ? "przelewem bankowym, " : "przelewem bankowym w ciągu "_mz);
  const int from = WhereX();
  for (;;) {
    d.PaymentTermDays = static_cast<uint8_t>(days);
    ComputeDueDate(d.SaleDate, days, d.PaymentDate);
    DrawTerm(typedIntoField, days, d.PaymentDate, from);
    switch (ReadKeyCode()) {
      case KeyUp:
      case KeyRight:
        if (days < MaxTermDays) ++days;
        break;
      case KeyLeft:
      case KeyDown:
        if (days > MinTermDays) --days;
        break;
      case KeyEnter:
      case KeyEsc:
      case KeySpace:
        d.Buyer.PaymentTerms = TransferTermsText(days, d.PaymentDate);
        return;
      default:
        break;
    }
  }
}
