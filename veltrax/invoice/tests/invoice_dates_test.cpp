/*
 * Edits the sale date and the issue date by scripted keys and checks the box, the stored date and
 * its day of the week, which must be worked out again after each change.
 */
#include "veltrax/invoice/invoice_dates.h"

#include "veltrax/invoice/tests/invoice_fixture.h"

namespace {
using InvoiceDatesTest = InvoiceTest;
}

TEST_F(InvoiceDatesTest, EachDateInItsBoxUnderItsLabel) {
  InvoiceDocument.SaleDate = {2001, 10, 9, 1};
  // Up lowers the part under the cursor, here the day from 10 to 9.
  Backend.Keys(K(KeyUp));
  EXPECT_EQ(Run(EditSaleDate), -1);
  EXPECT_EQ(Text(13, 7, 1), "┌");
  EXPECT_EQ(Text(13, 50, 1), "┐");
  // 9.9.2001 was a Sunday; nothing of the longer text before stays behind it.
  EXPECT_TRUE(ShowsAt(14, 8, " Data sprzedaży:   9 . 9 . 2001  (N)      │"));
  EXPECT_EQ(FormatDate(InvoiceDocument.SaleDate), "9.9.2001");
  EXPECT_EQ(InvoiceDocument.SaleDate.DayOfWeek, 0);

  InvoiceDocument.IssueDate = {2001, 1, 1, 0};
  // Right twice goes from the day over the month to the year, which Down raises to 2002.
  Backend.Keys(K(KeyRight) + K(KeyRight) + K(KeyDown) + "\r");
  EXPECT_EQ(Run(EditIssueDate), -2);
  EXPECT_EQ(FormatDate(InvoiceDocument.IssueDate), "1.1.2002");
  EXPECT_EQ(InvoiceDocument.IssueDate.DayOfWeek, 2);
  EXPECT_EQ(FormatDate(InvoiceDocument.SaleDate), "9.9.2001");  // each edits its own date
  EXPECT_FALSE(Shell.MenuOpen);
  Backend.Keys("");
  EXPECT_EQ(Run(EditIssueDate), -1);
  EXPECT_EQ(Text(13, 52, 1), "┐");
  EXPECT_TRUE(ShowsAt(14, 8, " Data wystawienia:   1 . 1 . 2002  (Wt) "));
}
