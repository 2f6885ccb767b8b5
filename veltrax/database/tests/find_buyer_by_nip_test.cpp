/*
 * Checks how FindBuyerByNip looks up the NIP typed on the invoice among the buyers of the data
 * file and copies the match into InvoiceDocument.Buyer. One match is taken silently; none or
 * several bring up a box that waits for a key. SetUp writes the records that the tests search, and
 * each case starts with a fresh screen, key script and typed buyer.
 */
#include "veltrax/database/pickers.h"
#include "veltrax/database/tests/database_fixture.h"

namespace {

struct FindByNipTest : DatabaseTest {
  void SetUp() override {
    DatabaseTest::SetUp();
    EnterTextMode();
    PutData(Party('@', "Dashed", "a", "p", "123-456-78-90") + Party('#', "Seller", "a", "b", "1234567890") +
            Party('@', "Letters", "a", "p", "PL111") + Party('@', "Placeholder", "a", "p", "-") +
            Party('@', "Plain", "a", "p", "555") + Party('@', "Empty", "a", "p", "") +
            Party('@', "Again", "a", "p", "55-5"));
    // Set by hand to the six '@' records above, since SetUp runs no load; the seller is not
    // counted.
    Database.BuyerCount = 6;
  }
};

}  // namespace

TEST_F(FindByNipTest, TheNipMatchesWithoutDashesAndWithoutSmallLetters) {
  struct Case {
    const char* Typed;
    const char* Found;  // nullptr: none
    int Matches;
  } cases[] = {
      {"1234567890", "Dashed", 1},     // stored with dashes, the seller's NIP is no buyer's
      {"12-34-56-78-90", "Dashed", 1},  // dashes in other places
      {"pl-111", "Letters", 1},
      {"PL111", "Letters", 1},
      {"555", "Plain", 2},  // the first of two stays
      {"", "Placeholder", 2},  // an empty NIP: the "-" placeholder and the empty one
      {"999", nullptr, 0},
      {"PL 111", nullptr, 0},  // a blank is a character
  };
  for (const auto& c : cases) {
    Backend.Script.clear();
    ClearKeyBuffer();
    EnterTextMode();
    InvoiceDocument.Buyer = {"Typed", "", "", c.Typed};
    // The key is scripted only where a box is due. A missing box would leave it in the script, an
    // unexpected one would end the run with -1.
    if (c.Matches != 1) Backend.Keys("\r");
    EXPECT_EQ(Run(FindBuyerByNip), -2) << c.Typed;
    EXPECT_TRUE(Backend.Script.empty()) << c.Typed << ": a key only for a box";
    EXPECT_EQ(InvoiceDocument.Buyer.Name, c.Found ? c.Found : "Typed") << c.Typed;
    if (c.Found) {
      EXPECT_EQ(InvoiceDocument.Buyer.PaymentTerms, "p") << c.Typed;
    }
    if (c.Matches == 0) {
      EXPECT_EQ(Text(18, 15, 57), "│  W bazie nie ma zapisów zawierających ten numer NIP!  │") << c.Typed;
      EXPECT_EQ(ScreenAttr(17, 15), 0x4C);
      EXPECT_EQ(ScreenAttr(18, 17), 0x4F);
    } else if (c.Matches > 1) {
      EXPECT_EQ(Text(18, 10, 66),
                "│  W bazie jest kilka zapisów (2) zawierających ten numer NIP!   │")
          << c.Typed;
      EXPECT_EQ(ScreenAttr(19, 75), 0x4C);
    } else {
      EXPECT_EQ(ScreenText(18, 1, 80), std::string(80, ' ')) << c.Typed;
    }
  }
}

// Typed "55-5" matches "555", and the stored spelling replaces the typed one along with the other
// fields.
TEST_F(FindByNipTest, TheFirstMatchIsTakenWhole) {
  InvoiceDocument.Buyer = {"Typed", "x", "y", "55-5"};
  Backend.Keys("\r");
  EXPECT_EQ(Run(FindBuyerByNip), -2);
  EXPECT_EQ(InvoiceDocument.Buyer.Name, "Plain");
  EXPECT_EQ(InvoiceDocument.Buyer.Address, "a");
  EXPECT_EQ(InvoiceDocument.Buyer.Nip, "555");
}
