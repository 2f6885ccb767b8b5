/*
 * Turns an invoice into the XML text of a structured invoice, or into a refusal that says what is
 * wrong. BuildKsefInvoice first makes all its checks and only then starts writing, so a refused
 * invoice never yields partial XML. The Write helpers rely on those checks: they look up rates
 * without testing the result again. They all append to one XmlOut, in the order the elements must
 * appear, and share its depth for the indentation. Texts stay in Mazovia while they are compared
 * and pass through KsefText when they are written.
 */
#include "veltrax/ksef/ksef_document.h"

#include <cmath>
#include <string_view>

#include "platform/codepage.h"
#include "platform/numbers.h"
#include "veltrax/kit/invoice_totals.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/ksef/ksef_rules.h"

namespace {

constexpr const char* Namespace = "http://crd.gov.pl/wzor/2025/06/25/13775/";

// The schema's fields for the sums per rate, in the order the schema lists them.
const char* const SumFieldOrder[] = {"P_13_1", "P_14_1", "P_13_2", "P_14_2", "P_13_3", "P_14_3",
                                     "P_13_6_1", "P_13_7"};
// Taken from the list itself, so the arrays for sums and marks keep its length when a field is
// added.
constexpr int SumFieldCount = sizeof SumFieldOrder / sizeof SumFieldOrder[0];

// Collects the document as text, two blanks of indentation per level. Nothing checks the nesting:
// each Open needs a Close with the same name, or the XML is malformed.
struct XmlOut {
  std::string Text;
  int Depth = 0;
  void Open(std::string_view name) {
    Indent();
    Text += "<" + std::string(name) + ">\n";
    ++Depth;
  }
  void Close(std::string_view name) {
    // Lowered before indenting, so the closing tag lines up with its opening one.
    --Depth;
    Indent();
    Text += "</" + std::string(name) + ">\n";
  }
  // value: already escaped UTF-8
  void Leaf(std::string_view name, std::string_view value) {
    Indent();
    Text += "<" + std::string(name) + ">" + std::string(value) + "</" + std::string(name) + ">\n";
  }
  void Indent() { Text.append(static_cast<std::size_t>(Depth) * 2, ' '); }
};

// Written keeps its default of false, which is how the caller tells a refusal from a document.
KsefResult Refuse(std::string_view why) {
  KsefResult r;
  r.Refusal = "  KSeF: "_mz;
  r.Refusal += why;
  return r;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The seller's account field as the printout shows it: often the bank's name and then the
// number ("PKO BP 12 1020 ..."). The number starts at the first digit, or at the country
// code standing right before it ("PL61 ..."); blanks and dashes in it are dropped. Number
// empty when what is left is no account number.
struct BankAccountParts {
  std::string Number;
  std::string BankName;  // Mazovia, as typed before the number
};

// For "PKO BP 12 1020 ..." the first digit is at index 7, the bank's name is "PKO BP " and the
// number starts "121020". Both parts come back empty when there is no digit, when a sign other
// than a letter, digit, blank or dash follows it, or when the length is wrong.
BankAccountParts SplitBankAccount(std::string_view account) {
  std::size_t start = 0;
  while (start < account.size() && !IsDigit(account[start])) ++start;
  if (start == account.size()) return {};
  // Two letters count as a country code only at the start of the field or after a blank. "Bank
  // PL61" steps back to the P, while "ABCD12" keeps its letters in the name.
  if (start >= 2 && IsAsciiLetter(account[start - 1]) && IsAsciiLetter(account[start - 2]) &&
      (start == 2 || account[start - 3] == ' '))
    start -= 2;
  BankAccountParts parts;
  for (char c : account.substr(start)) {
    if (c == ' ' || c == '-') continue;
    if (!IsDigit(c) && !IsAsciiLetter(c)) return {};
    parts.Number += c;
  }
  // Measured after blanks and dashes are dropped, so the way the number was grouped doesn't
  // matter.
  if (parts.Number.size() < 10 || parts.Number.size() > 34) return {};
  parts.BankName = std::string(account.substr(0, start));
  return parts;
}

void WriteHeader(XmlOut& x, const KsefContext& context) {
  x.Open("Naglowek");
  // Written by hand because Leaf repeats its name in the closing tag, where attributes aren't
  // allowed.
  x.Indent();
  x.Text += "<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\">FA</KodFormularza>\n";
  x.Leaf("WariantFormularza", "3");
  x.Leaf("DataWytworzeniaFa", KsefDateTime(context.CreatedUtc));
  x.Leaf("SystemInfo", "VELTRAX " + VersionText() + " (Linux)");
  x.Close("Naglowek");
}

// Takes the number already reduced to its ten digits. Name and address are written
// unconditionally, since BuildKsefInvoice has refused an invoice where either is blank.
void WriteSeller(XmlOut& x, const PartyRecord& seller, const std::string& nip) {
  x.Open("Podmiot1");
  x.Open("DaneIdentyfikacyjne");
  x.Leaf("NIP", nip);
  x.Leaf("Nazwa", KsefText(seller.Name));
  x.Close("DaneIdentyfikacyjne");
  x.Open("Adres");
  x.Leaf("KodKraju", "PL");
  x.Leaf("AdresL1", KsefText(seller.Address));
  x.Close("Adres");
  x.Close("Podmiot1");
}

void WriteBuyer(XmlOut& x, const BuyerRecord& buyer) {
  x.Open("Podmiot2");
  x.Open("DaneIdentyfikacyjne");
  // Unlike the seller's, a buyer's number that is missing or wrong doesn't refuse the invoice; the
  // buyer is then marked as having no identifier.
  if (auto nip = KsefNip(buyer.Nip)) x.Leaf("NIP", *nip);
  else x.Leaf("BrakID", "1");
  const std::string name = KsefText(buyer.Name);
  if (!name.empty()) x.Leaf("Nazwa", name);
  x.Close("DaneIdentyfikacyjne");
  const std::string address = KsefText(buyer.Address);
  // The whole group is left out for a blank address, so no country code stands there without an
  // address line.
  if (!address.empty()) {
    x.Open("Adres");
    x.Leaf("KodKraju", "PL");
    x.Leaf("AdresL1", address);
    x.Close("Adres");
  }
  x.Leaf("JST", "2");  // not a subordinate unit of a local government
  x.Leaf("GV", "2");   // not a member of a VAT group
  x.Close("Podmiot2");
}

// The sums per schema field: each rate's sums rounded as the printout shows them, rates
// that share a field (22 and 23, all the exempt ones) added.
void SumsPerField(const InvoiceDocumentRecord& d, double (&sums)[SumFieldCount], bool (&used)[SumFieldCount]) {
  bool rateDone[256] = {};
  // Lines count from 1, and the second bound keeps a too large LineCount from reading past the
  // array.
  for (int k = 1; k <= d.LineCount && k <= MaxInvoiceLines; ++k) {
    const uint8_t rate = d.Lines[k].VatRate;
    // SumLinesAtRate covers all lines of a rate at once, so a second line with that rate must not
    // add the sums again.
    if (rateDone[rate]) continue;
    rateDone[rate] = true;
    const KsefRate field = *KsefRateOf(rate);
    const RateSums s = SumLinesAtRate(d, rate);
    for (int i = 0; i < SumFieldCount; ++i) {
      const std::string_view name = SumFieldOrder[i];
      // Rounded per rate, before adding: nets of 10.004 at 22 and 10.004 at 23 give 20.00, where
      // rounding their sum would give 20.01.
      if (name == field.NetField) sums[i] += RoundHalfAway(s.Net, 2);
      else if (name == field.VatField) sums[i] += RoundHalfAway(s.Vat, 2);
      else continue;
      // Marks the field even when its sum is zero, so a rate that occurs on the invoice is still
      // reported.
      used[i] = true;
    }
  }
}

// Only the exemption part depends on the invoice: an exempt line brings P_19 with its legal basis,
// otherwise P_19N stands alone. The other values are the same for every document.
void WriteAnnotations(XmlOut& x, bool exempt, const std::string& basis) {
  x.Open("Adnotacje");
  x.Leaf("P_16", "2");
  x.Leaf("P_17", "2");
  x.Leaf("P_18", "2");
  x.Leaf("P_18A", "2");
  x.Open("Zwolnienie");
  if (exempt) {
    x.Leaf("P_19", "1");
    x.Leaf("P_19A", KsefText(basis));
  } else {
    x.Leaf("P_19N", "1");
  }
  x.Close("Zwolnienie");
  x.Open("NoweSrodkiTransportu");
  x.Leaf("P_22N", "1");
  x.Close("NoweSrodkiTransportu");
  x.Leaf("P_23", "2");
  x.Open("PMarzy");
  x.Leaf("P_PMarzyN", "1");
  x.Close("PMarzy");
  x.Close("Adnotacje");
}

void WriteLines(XmlOut& x, const InvoiceDocumentRecord& d) {
  for (int k = 1; k <= d.LineCount && k <= MaxInvoiceLines; ++k) {
    const InvoiceLine& line = d.Lines[k];
    x.Open("FaWiersz");
    x.Leaf("NrWierszaFa", std::to_string(k));
    const std::string name = KsefText(line.Name);
    if (!name.empty()) x.Leaf("P_7", name);
    const std::string code = KsefText(line.Code);
    // A code that is blank, a lone dash or too long is left out, not cut. The length is that of
    // the escaped UTF-8 text, so "&" counts as five.
    if (!code.empty() && code != "-" && code.size() <= 50) x.Leaf("PKWiU", code);
    x.Leaf("P_8A", "szt.");
    x.Leaf("P_8B", std::to_string(line.Quantity));
    x.Leaf("P_9A", KsefAmount(line.NetUnitPrice));
    x.Leaf("P_11", KsefAmount(LineNetValue(line)));
    // Safe to dereference only because BuildKsefInvoice has looked up the rate of each of these
    // lines before.
    x.Leaf("P_12", KsefRateOf(line.VatRate)->LineRate);
    x.Close("FaWiersz");
  }
}

// Compares the terms as stored, in Mazovia, because the literals are Mazovia too; the converted
// text serves only for the blank test and the free description. Blank terms give no payment
// element at all.
void WritePayment(XmlOut& x, const InvoiceDocumentRecord& d) {
  const std::string& terms = d.Buyer.PaymentTerms;
  const std::string text = KsefText(terms);
  if (text.empty()) return;
  x.Open("Platnosc");
  if (terms == "gotówką"_mz) {
    x.Leaf("FormaPlatnosci", "1");
  } else if (StartsWith(terms, "przelewem bankowym"_mz)) {
    // Terms without a readable date still count as a transfer; only the due date is missing. The
    // account below is treated the same way.
    if (const auto due = KsefStatedDueDate(terms, d.SaleDate)) {
      x.Open("TerminPlatnosci");
      x.Leaf("Termin", KsefDate(*due));
      x.Close("TerminPlatnosci");
    }
    x.Leaf("FormaPlatnosci", "6");
    const BankAccountParts account = SplitBankAccount(d.Seller.BankAccount);
    if (!account.Number.empty()) {
      x.Open("RachunekBankowy");
      x.Leaf("NrRB", account.Number);
      const std::string bank = KsefText(account.BankName);
      if (!bank.empty()) x.Leaf("NazwaBanku", bank);
      x.Close("RachunekBankowy");
    }
  } else {
    x.Leaf("PlatnoscInna", "1");
    x.Leaf("OpisPlatnosci", text);  // a terms text holds at most 100 characters
  }
  x.Close("Platnosc");
}

}  // namespace

// Checks come first and return at the first failure, so the user sees one reason at a time.
// Whatever is added to the Write helpers that can fail needs its check here, before any text is
// produced.
KsefResult BuildKsefInvoice(const InvoiceDocumentRecord& d, const KsefContext& context) {
  const auto sellerNip = KsefNip(d.Seller.Nip);
  if (!sellerNip) return Refuse("NIP sprzedawcy jest błędny."_mz);
  if (KsefText(d.Seller.Name).empty()) return Refuse("brak nazwy sprzedawcy."_mz);
  if (KsefText(d.Seller.Address).empty()) return Refuse("brak adresu sprzedawcy."_mz);
  if (KsefText(d.Number).empty()) return Refuse("brak numeru faktury."_mz);
  if (!KsefInvoiceDateInRange(d.IssueDate) || !KsefInvoiceDateInRange(d.SaleDate))
    return Refuse("data faktury poza zakresem schematu."_mz);
  if (!KsefCreationTimeInRange(context.CreatedUtc)) return Refuse("data wytworzenia poza zakresem."_mz);
  bool exempt = false;
  // The schema's amounts hold at most 14 digits before the point.
  constexpr double AmountLimit = 1e13;
  // A value below 1e13 has at most 13 digits before the point, and 14 if rounding lifts it to the
  // limit. The negated form also refuses a NaN, for which every comparison is false.
  if (!(std::fabs(d.GrossTotal) < AmountLimit && std::fabs(d.NetTotal) < AmountLimit))
    return Refuse("kwota poza zakresem schematu."_mz);
  for (int k = 1; k <= d.LineCount && k <= MaxInvoiceLines; ++k) {
    if (!KsefRateOf(d.Lines[k].VatRate)) return Refuse("stawki VAT nie ma w schemacie."_mz);
    if (!(std::fabs(LineNetValue(d.Lines[k])) < AmountLimit && std::fabs(LineGrossValue(d.Lines[k])) < AmountLimit))
      return Refuse("kwota poza zakresem schematu."_mz);
    // The same threshold as in KsefRateOf, so the exemption note appears exactly when a line is
    // reported as exempt.
    exempt = exempt || d.Lines[k].VatRate >= 100;
  }
  if (exempt && KsefText(context.ExemptionBasis).empty()) return Refuse("brak podstawy zwolnienia z VAT."_mz);
  // Uses the same prefix and date reading as WritePayment, so a due date written there has passed
  // this range. Terms that state no date pass.
  if (StartsWith(d.Buyer.PaymentTerms, "przelewem bankowym"_mz)) {
    const auto due = KsefStatedDueDate(d.Buyer.PaymentTerms, d.SaleDate);
    if (due && !KsefPaymentDateInRange(*due)) return Refuse("termin płatności poza zakresem."_mz);
  }

  XmlOut x;
  x.Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  x.Text += std::string("<Faktura xmlns=\"") + Namespace + "\">\n";
  // The root carries an attribute and is written without Open, so its level is set here; its
  // closing tag is plain text too.
  x.Depth = 1;
  WriteHeader(x, context);
  WriteSeller(x, d.Seller, *sellerNip);
  WriteBuyer(x, d.Buyer);
  x.Open("Fa");
  x.Leaf("KodWaluty", "PLN");
  x.Leaf("P_1", KsefDate(d.IssueDate));
  const std::string place = KsefText(d.Place);
  if (!place.empty()) x.Leaf("P_1M", place);
  x.Leaf("P_2", KsefText(d.Number));
  x.Leaf("P_6", KsefDate(d.SaleDate));
  double sums[SumFieldCount] = {};
  bool used[SumFieldCount] = {};
  SumsPerField(d, sums, used);
  // Goes by the field list, not by the invoice's lines, so the order holds whichever rate comes
  // first.
  for (int i = 0; i < SumFieldCount; ++i)
    if (used[i]) x.Leaf(SumFieldOrder[i], KsefAmount(sums[i]));
  x.Leaf("P_15", KsefAmount(d.GrossTotal));
  WriteAnnotations(x, exempt, context.ExemptionBasis);
  x.Leaf("RodzajFaktury", "VAT");
  WriteLines(x, d);
  WritePayment(x, d);
  x.Close("Fa");
  x.Text += "</Faktura>\n";
  KsefResult r;
  r.Written = true;
  r.Xml = std::move(x.Text);
  return r;
}
