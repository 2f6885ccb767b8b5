/*
 * Runs ExportKsefInvoice the way the program does, without arguments: its input is the global
 * InvoiceDocument and the environment variables for the folder and the exemption basis. The
 * fixture fills the document and fixes the clock before each test, and the tests then look at the
 * files in the folder or at the box on the screen.
 */
#include "veltrax/ksef/ksef_export.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/invoice_totals.h"
#include "veltrax/kit/tests/kit_fixture.h"
#include "veltrax/ksef/tests/ksef_validation.h"

namespace {

struct KsefExportTest : ShellTest {
  FakeClock Clock;
  void SetUp() override {
    ShellTest::SetUp();
    Clock.Set(2027, 1, 15, 10, 0, 0);
    SetClockSource(&Clock);
    EnterTextMode();
    InvoiceDocument.Seller = {"Hurtownia", "ul. Długa 5"_mz.data(), "-", "526-000-12-46"};
    InvoiceDocument.Buyer = {"Sklep", "Rynek 1", "gotówką"_mz.data(), ""};
    InvoiceDocument.Number = "7/2027";
    InvoiceDocument.IssueDate = InvoiceDocument.SaleDate = {2027, 15, 1, 5};
    InvoiceDocument.Lines[1].Name = "Papier";
    InvoiceDocument.Lines[1].Quantity = 2;
    InvoiceDocument.Lines[1].VatRate = 23;
    InvoiceDocument.Lines[1].NetUnitPrice = 8.13;
    InvoiceDocument.Lines[1].GrossUnitPrice = 10;
    InvoiceDocument.LineCount = 1;
    // Has to follow the line's fields, since the totals are computed from them.
    ComputeInvoiceTotals(InvoiceDocument);
  }
  void TearDown() override {
    // Environment variables outlive a test within the process; left set, they would break the next
    // test's assumption that no folder is configured.
    unsetenv("VELTRAX_KSEF");
    unsetenv("VELTRAX_KSEF_ZWOLNIENIE");
    // Clock is a member of the fixture, so the pointer to it must be withdrawn before the fixture
    // is destroyed.
    SetClockSource(nullptr);
    ShellTest::TearDown();
  }
};

}  // namespace

TEST_F(KsefExportTest, EachPrintOfAVatInvoiceIsANewValidFile) {
  ExportKsefInvoice();  // no setting: nothing happens
  EXPECT_TRUE(DirectoryNames(Dir).empty());
  const std::string out = Dir + "/ksef";
  ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
  setenv("VELTRAX_KSEF", out.c_str(), 1);
  ExportKsefInvoice();
  ExportKsefInvoice();
  // The second export leaves the first file alone and adds _2 to its own name.
  EXPECT_EQ(DirectoryNames(out), (std::vector<std::string>{"FA_2027-01-15_7_2027.xml", "FA_2027-01-15_7_2027_2.xml"}));
  EXPECT_EQ(SchemaErrors(ReadFileBytes(out + "/FA_2027-01-15_7_2027.xml")), "");
}

TEST_F(KsefExportTest, ARefusalIsABoxWithTheReasonAndNoFile) {
  const std::string out = Dir + "/ksef";
  ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
  setenv("VELTRAX_KSEF", out.c_str(), 1);
  InvoiceDocument.Lines[1].VatRate = 100;  // exempt, and no legal basis set
  // One key is scripted because the refusal box waits for it before ExportKsefInvoice returns.
  Backend.Keys("x");
  ExportKsefInvoice();
  EXPECT_TRUE(DirectoryNames(out).empty());
  // The box was shown (and cleared after the key): the work area is blank again, the
  // key was taken.
  EXPECT_FALSE(KeyPressed());
  Backend.Keys("");
  InvoiceDocument.Lines[1].VatRate = 100;
  setenv("VELTRAX_KSEF_ZWOLNIENIE", "art. 43 ust. 1 pkt 18 ustawy", 1);
  ExportKsefInvoice();
  EXPECT_EQ(DirectoryNames(out).size(), 1u);
}

TEST_F(KsefExportTest, TheRefusalBoxSaysWhy) {
  const std::string out = Dir + "/ksef";
  ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
  setenv("VELTRAX_KSEF", out.c_str(), 1);
  InvoiceDocument.Number.clear();
  Run([] { ExportKsefInvoice(); });  // the key script is empty: the box stays up
  // 28 cells is exactly the length of the message with its two leading blanks.
  EXPECT_EQ(ScreenText(11, 11, 28), "  KSeF: brak numeru faktury.");
  EXPECT_EQ(ScreenAttr(11, 12), 0x4F);  // white on red
  EXPECT_TRUE(DirectoryNames(out).empty());
}
