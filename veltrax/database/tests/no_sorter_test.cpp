// The loader where no sorter is to be found: this test program lives in a directory of its
// own, since beside the other tests (and the programs) a sortuj always stands.
#include "platform/child.h"
#include "veltrax/database/tests/load_fixture.h"

namespace {

struct LoadTest : LoadFixture {};

}  // namespace

TEST_F(LoadTest, NoSorterAnywhereRingsTheBell) {
  if (FindProgram("sortuj", {ExecutableDir()})) GTEST_SKIP() << "a sortuj is installed beside the tests";
  PutData(Party('#', "S"));
  EXPECT_EQ(Load(true, false), -2);
  EXPECT_EQ(Backend.LineOutput, "\x07");
  EXPECT_EQ(Database.SellerCount, 1);
}
