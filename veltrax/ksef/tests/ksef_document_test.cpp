/*
 * Builds invoice records in memory, turns them into KSeF XML with BuildKsefInvoice and checks what
 * comes back. Each test starts from BaseInvoice, changes the fields it is about, fills Lines from
 * index 1 and sets LineCount. ComputeInvoiceTotals then runs before the build, so the amounts
 * belong to the changed lines. Names and terms go in as Mazovia text and the XML comes out as
 * UTF-8, which is why refusals are converted back before they are compared. Written documents are
 * checked against the schema, some also against a golden file byte for byte.
 */
#include "veltrax/ksef/ksef_document.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/codepage.h"
#include "veltrax/kit/invoice_totals.h"
#include "veltrax/ksef/tests/ksef_validation.h"
#include "tests/support/tmux_session.h"

namespace {

std::string M(const char* utf8) { return Utf8ToMazovia(utf8); }

// Net and gross unit prices are both given by the caller and not derived from the rate: 8.13 at
// 23% makes 9.9999, entered as 10.00. Only the name is converted to Mazovia, so the code has to be
// plain ASCII.
InvoiceLine Line(const char* name, const char* code, int32_t quantity, uint8_t rate, double net, double gross) {
  InvoiceLine l;
  l.Name = Utf8ToMazovia(name);
  l.Code = code;
  l.Quantity = quantity;
  l.VatRate = rate;
  l.NetUnitPrice = net;
  l.GrossUnitPrice = gross;
  return l;
}

// The record has no goods lines yet; a test adds its own and sets LineCount.
InvoiceDocumentRecord BaseInvoice() {
  InvoiceDocumentRecord d;
  d.Seller = {M("Hurtownia Papieru \"Ryza\" Sp. z o.o."), M("ul. Długa 5, 00-950 Warszawa"),
              "12 1020 1026 0000 1502 0123 4567", "526-000-12-46"};
  // Seller and buyer have the same shape except for the third value: the seller's is the bank
  // account, the buyer's the payment terms.
  d.Buyer = {M("Sklep Ołówek"), M("ul. Krótka 1, 30-001 Kraków"), M("gotówką"), "123-456-32-18"};
  d.Place = "Warszawa";
  d.Number = "FV 7/2027";
  // The order is year, day, month, weekday, so this is Friday 15 January 2027. The DateTime in
  // Context puts the month before the day; mixing them up still compiles.
  d.IssueDate = {2027, 15, 1, 5};
  d.SaleDate = {2027, 14, 1, 4};
  d.PaymentDate = {2027, 28, 1, 4};
  return d;
}

KsefContext Context() {
  KsefContext c;
  c.CreatedUtc = {2027, 1, 15, 5, 9, 30, 0, 0};
  c.ExemptionBasis = "art. 43 ust. 1 pkt 37 ustawy o VAT";
  return c;
}

// A golden file that can't be opened reads as an empty string, so the comparison fails and the
// document made is still written out as .new. Binary mode keeps the line ends as they are.
std::string Golden(const std::string& name) {
  std::ifstream in(std::string(KSEF_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The document, checked against its golden file and against the schema.
void ExpectDocument(InvoiceDocumentRecord d, const std::string& golden) {
  // The record was passed by value, so the totals go into this copy and the caller's stays
  // unchanged.
  ComputeInvoiceTotals(d);
  const KsefResult r = BuildKsefInvoice(d, Context());
  ASSERT_TRUE(r.Written) << MazoviaToUtf8(r.Refusal);
  EXPECT_EQ(SchemaErrors(r.Xml), "") << golden;
  const std::string expected = Golden(golden);
  // Written only when the texts differ. A .new file from an earlier run is not removed when the
  // test passes again.
  if (r.Xml != expected) WriteFileBytes(std::string(KSEF_GOLDEN_DIR) + "/" + golden + ".new", r.Xml);
  EXPECT_EQ(r.Xml, expected) << golden << " (the document made is written beside it as .new)";
}

}  // namespace

TEST(KsefDocument, CashWithTwoRates) {
  InvoiceDocumentRecord d = BaseInvoice();
  d.Lines[1] = Line("Papier A4 80g", "21.12.14", 10, 23, 8.13, 10.0);
  d.Lines[2] = Line("Książka: Wzory & pisma", "-", 3, 8, 27.78, 30.0);
  d.Lines[3] = Line("Koperty C5", "", 7, 23, 0.41, 0.5);
  d.LineCount = 3;
  ExpectDocument(d, "cash_two_rates.xml");
}

TEST(KsefDocument, TransferWithAnExemptLine) {
  InvoiceDocumentRecord d = BaseInvoice();
  d.Buyer.PaymentTerms = "przelewem bankowym w ciągu 14 dni, termin zapłaty 28.1.27"_mz;
  // Rate 100 marks an exempt line, hence net and gross are equal. It needs the ExemptionBasis that
  // Context supplies; with a blank one the invoice is refused.
  d.Lines[1] = Line("Szkolenie BHP", "80.30.10", 2, 100, 450.0, 450.0);
  d.Lines[2] = Line("Materiały szkoleniowe", "58.11", 2, 5, 19.05, 20.0);
  d.LineCount = 2;
  ExpectDocument(d, "transfer_exempt.xml");
}

TEST(KsefDocument, BuyerWithoutNip) {
  InvoiceDocumentRecord d = BaseInvoice();
  // The word "brak" in place of a NIP and an empty address are accepted for a buyer, while the
  // seller is refused for a bad NIP or a missing address.
  d.Buyer = {"Jan Kowalski", "", M("płatne kartą"), "brak"};
  d.Place = "";
  d.Lines[1] = Line("Usługa ksero", "", 120, 0, 0.25, 0.25);
  d.LineCount = 1;
  ExpectDocument(d, "buyer_without_nip.xml");
}

TEST(KsefDocument, InvoicesThatCantBeExpressedAreRefusedWithTheReason) {
  struct Case {
    const char* What;
    // A plain function pointer, so the lambdas in the table can't capture anything. The context is
    // passed too because the exemption basis lives there and not in the invoice.
    void (*Change)(InvoiceDocumentRecord&, KsefContext&);
    const char* Reason;
  };
  const Case cases[] = {
      {"seller NIP check digit", [](InvoiceDocumentRecord& d, KsefContext&) { d.Seller.Nip = "526-000-12-47"; },
       "NIP sprzedawcy jest błędny."},
      {"empty number", [](InvoiceDocumentRecord& d, KsefContext&) { d.Number = "   "; }, "brak numeru faktury."},
      {"rate 17", [](InvoiceDocumentRecord& d, KsefContext&) { d.Lines[1].VatRate = 17; },
       "stawki VAT nie ma w schemacie."},
      {"sale date 2051", [](InvoiceDocumentRecord& d, KsefContext&) { d.SaleDate = {2051, 1, 1, 0}; },
       "data faktury poza zakresem schematu."},
      {"issue date 2001", [](InvoiceDocumentRecord& d, KsefContext&) { d.IssueDate = {2001, 24, 12, 1}; },
       "data faktury poza zakresem schematu."},
      {"exempt without basis",
       [](InvoiceDocumentRecord& d, KsefContext& c) {
         d.Lines[1].VatRate = 100;
         // A basis of blanks alone counts as missing, as the number made of spaces does above.
         c.ExemptionBasis = " ";
       },
       "brak podstawy zwolnienia z VAT."},
      {"amount beyond 14 digits",
       [](InvoiceDocumentRecord& d, KsefContext&) {
         // 2,000,000,000 times 99,999.00 is 199,998,000,000,000, which has 15 digits before the
         // decimal point, while the quantity still fits in an int32_t.
         d.Lines[1].Quantity = 2000000000;
         d.Lines[1].GrossUnitPrice = d.Lines[1].NetUnitPrice = 99999.0;
       },
       "kwota poza zakresem schematu."},
      {"no seller address", [](InvoiceDocumentRecord& d, KsefContext&) { d.Seller.Address.clear(); },
       "brak adresu sprzedawcy."},
  };
  for (const Case& c : cases) {
    InvoiceDocumentRecord d = BaseInvoice();
    d.Lines[1] = Line("Papier", "", 1, 23, 8.13, 10.0);
    d.LineCount = 1;
    KsefContext context = Context();
    // The change comes before the totals, so a new rate, quantity or price reaches the computed
    // amounts. Invoice and context are made afresh for each case, so one change can't cause the
    // next refusal.
    c.Change(d, context);
    ComputeInvoiceTotals(d);
    const KsefResult r = BuildKsefInvoice(d, context);
    EXPECT_FALSE(r.Written) << c.What;
    EXPECT_EQ(MazoviaToUtf8(r.Refusal), std::string("  KSeF: ") + c.Reason) << c.What;
  }
}

TEST(KsefDocument, EveryKindOfBuyerTermsAndRateMakesAValidDocument) {
  const char* terms[] = {"gotówką", "przelewem bankowym w ciągu 1 dnia, termin zapłaty 15.1.27", "czekiem", ""};
  const uint8_t rates[] = {23, 22, 8, 7, 5, 0, 100};
  for (const char* t : terms) {
    InvoiceDocumentRecord d = BaseInvoice();
    d.Buyer.PaymentTerms = Utf8ToMazovia(t);
    d.Buyer.Nip = "";
    d.Seller.BankAccount = "-";
    // Line k has quantity -k and rate rates[k - 1], so one document holds all seven rates,
    // negative amounts, an unrounded net price of one third and a name full of markup characters.
    for (int k = 1; k <= 7; ++k) d.Lines[k] = Line("Towar <&>", "", -k, rates[k - 1], 1.0 / 3, 0.5);
    d.LineCount = 7;
    ComputeInvoiceTotals(d);
    const KsefResult r = BuildKsefInvoice(d, Context());
    ASSERT_TRUE(r.Written) << t;
    EXPECT_EQ(SchemaErrors(r.Xml), "") << t;
  }
}

// The due date in the document is the one the printed terms state: a buyer taken from the
// data file brings its terms text along, while the date last computed by the term dialog
// may belong to another buyer, or to none.
TEST(KsefDocument, TheDueDateIsTheOneThePrintedTermsState) {
  // The second row crosses the year end and the third states a date before the sale, and both are
  // taken as printed. 31 February and a year of one digit are not dates, so no due date is
  // written.
  const struct {
    const char* Terms;
    CalendarDate Sale;
    const char* Due;  // "": no due date written
  } cases[] = {
      {"przelewem bankowym w ciągu 14 dni, termin zapłaty 28.1.27", {2027, 14, 1, 4}, "2027-01-28"},
      {"przelewem bankowym w ciągu 14 dni, termin zapłaty 14.1.27", {2026, 31, 12, 4}, "2027-01-14"},
      {"przelewem bankowym w ciągu 7 dni, termin zapłaty 30.12.26", {2027, 14, 1, 4}, "2026-12-30"},
      {"przelewem bankowym", {2027, 14, 1, 4}, ""},
      {"przelewem bankowym w ciągu 14 dni, termin zapłaty 31.2.27", {2027, 14, 1, 4}, ""},
      {"przelewem bankowym w ciągu 14 dni, termin zapłaty 28.1.2", {2027, 14, 1, 4}, ""},
  };
  for (const auto& c : cases) {
    InvoiceDocumentRecord d = BaseInvoice();
    d.Buyer.PaymentTerms = Utf8ToMazovia(c.Terms);
    d.SaleDate = c.Sale;
    d.PaymentDate = {2027, 3, 3, 3};  // left by the dialog for another buyer
    d.Lines[1] = Line("Papier", "", 1, 23, 8.13, 10.0);
    d.LineCount = 1;
    ComputeInvoiceTotals(d);
    const KsefResult r = BuildKsefInvoice(d, Context());
    ASSERT_TRUE(r.Written) << c.Terms << MazoviaToUtf8(r.Refusal);
    EXPECT_EQ(SchemaErrors(r.Xml), "") << c.Terms;
    // Transfer terms give form 6 even when no due date could be read from them.
    EXPECT_NE(r.Xml.find("<FormaPlatnosci>6</FormaPlatnosci>"), std::string::npos) << c.Terms;
    // PaymentDate is 3 March 2027 in each case and matches no expected date, so a fallback to it
    // would fail in either branch.
    if (*c.Due) EXPECT_NE(r.Xml.find(std::string("<Termin>") + c.Due + "</Termin>"), std::string::npos) << c.Terms;
    else EXPECT_EQ(r.Xml.find("<TerminPlatnosci>"), std::string::npos) << c.Terms;
  }
  // A stale text from long ago states a date the schema does not take: refused, not replaced.
  InvoiceDocumentRecord d = BaseInvoice();
  // Here the date can be read but lies out of range, which refuses the whole invoice. An
  // unreadable date, as in the table above, only leaves the due date out.
  d.Buyer.PaymentTerms = "przelewem bankowym w ciągu 14 dni, termin zapłaty 3.4.01"_mz;
  d.Lines[1] = Line("Papier", "", 1, 23, 8.13, 10.0);
  d.LineCount = 1;
  ComputeInvoiceTotals(d);
  const KsefResult r = BuildKsefInvoice(d, Context());
  EXPECT_FALSE(r.Written);
  EXPECT_EQ(MazoviaToUtf8(r.Refusal), "  KSeF: termin płatności poza zakresem.");
}

// The seller's account field is the one the printout shows after "Rach. bank.:", which
// usually begins with the bank's name: the number written is the account alone, the
// name goes where the schema keeps it.
TEST(KsefDocument, TheAccountNumberLeavesTheBanksNameOut) {
  // Spaces inside the number are dropped and a country prefix such as PL61 stays part of it; the
  // text in front becomes the bank's name. Where no account is recognised the name is left out
  // too, as for "PKO BP" alone.
  const struct {
    const char* Account;
    const char* Number;  // "": no account written
    const char* Bank;    // "": no bank name written
  } cases[] = {
      {"12 1020 1026 0000 1502 0123 4567", "12102010260000150201234567", ""},
      {"PKO BP 12 1020 1013 0000 0102 0304 0506", "12102010130000010203040506", "PKO BP"},
      {"Bank Śląski 44 1050 0000 1111 2222 3333 4444", "44105000001111222233334444", "Bank Śląski"},
      {"PL61 1090 1014 0000 0712 1981 2874", "PL61109010140000071219812874", ""},
      {"mBank PL61 1090 1014 0000 0712 1981 2874", "PL61109010140000071219812874", "mBank"},
      {"GB29 NWBK 6016 1331 9268 19", "GB29NWBK60161331926819", ""},
      {"-", "", ""},
      {"PKO BP", "", ""},
      {"PKO BP 12 1020 (stary)", "", ""},
  };
  for (const auto& c : cases) {
    InvoiceDocumentRecord d = BaseInvoice();
    d.Seller.BankAccount = Utf8ToMazovia(c.Account);
    d.Buyer.PaymentTerms = "przelewem bankowym w ciągu 14 dni, termin zapłaty 28.1.27"_mz;
    d.Lines[1] = Line("Papier", "", 1, 23, 8.13, 10.0);
    d.LineCount = 1;
    ComputeInvoiceTotals(d);
    const KsefResult r = BuildKsefInvoice(d, Context());
    ASSERT_TRUE(r.Written) << c.Account;
    EXPECT_EQ(SchemaErrors(r.Xml), "") << c.Account;
    if (*c.Number) EXPECT_NE(r.Xml.find(std::string("<NrRB>") + c.Number + "</NrRB>"), std::string::npos) << r.Xml;
    else EXPECT_EQ(r.Xml.find("<RachunekBankowy>"), std::string::npos) << r.Xml;
    if (*c.Bank)
      EXPECT_NE(r.Xml.find(std::string("<NazwaBanku>") + c.Bank + "</NazwaBanku>"), std::string::npos) << r.Xml;
    else EXPECT_EQ(r.Xml.find("<NazwaBanku>"), std::string::npos) << r.Xml;
  }
}
