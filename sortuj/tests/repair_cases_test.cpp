// Damaged files and what the tool makes of them: the messages of the check pass, the
// data file after the run and the backup it leaves.
#include <gtest/gtest.h>

#include <optional>

#include "platform/codepage.h"
#include "sortuj/screen_messages.h"
#include "sortuj/texts.h"
#include "tests/support/case_table.h"
#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"
#include "tests/support/tool_process.h"

namespace {

using Lines = std::vector<std::string>;

Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Functions rather than constants: clang 14 fails on Mazovia literals that build a
// std::string in a namespace-scope initializer.
Lines SellerA() { return {"#", "Alfa", "ul. Polna 1", "PKO 1", "111"}; }
Lines SellerZ() { return {"#", "Zeta", std::string("ul. Leśna 2"_mz), "PKO 2", "222"}; }
Lines BuyerZ() { return {"@", std::string("Żuraw"_mz), "Rynek 5", std::string("gotówką"_mz), "333"}; }
Lines BuyerB() { return {"@", "Bocian", std::string("ul. Krótka 8"_mz), "przelew 14 dni", "444"}; }
Lines GoodsP() { return {"&", "Papier", "21.12.14", "22"}; }
Lines GoodsA() { return {"&", "Atrament", "24.66", "7"}; }
Lines CreditorK() { return {"$", "Kredytor", std::string("ul. Długa 3"_mz), "BPH 5", "555"}; }

struct Report {
  RecordReport Kind;
  int Number;
};

std::string ReportText(const Report& r) {
  std::string t = "\n";
  t += r.Kind == RecordReport::DeletedGoods ? BadGoodsRecordText : BadRecordText;
  t += "DANE.DAT";
  t += InRecordText;
  t += std::to_string(r.Number) + ".\n";
  t += r.Kind == RecordReport::Repaired ? RecordRepairedText : RecordDeletedText;
  t += "\n";
  t += BackupKeptText;
  t += "\n";
  t += PressAnyKeyText;
  t += "\n";
  return t;
}

std::string Progress(std::string_view label, std::initializer_list<int> firsts, int count) {
  std::string t;
  for (int f : firsts) t += std::string(label) + std::to_string(f) + "/" + std::to_string(count) + "\r";
  return t + "\n";
}

std::string Table(std::string_view label, int count) {
  return std::string(label) + std::to_string(count) + "/" + std::to_string(count) + "\n";
}

struct RepairCase {
  const char* Name;
  Lines Input;
  std::vector<Report> Reports;
  std::optional<Lines> Output;  // nullopt: the run ends at the check, nothing written
  std::string CountLines;       // the screen lines of the sorted rewrite
  int ProgressGroups = 0;       // buyer and goods groups, each ends with a line also when silent
};

std::vector<RepairCase> Cases() {
  const Lines damagedBuyerFirst = Join({GoodsP(), {"@", "Nabywca", "#", "Firma", "ul. B", "konto", "NIP"}, BuyerB()});
  const Lines damagedGoodsFirst = Join({{"&", "Towar", "@", "Nabywca", "adr", "got", "nip"}, SellerA()});
  const Lines nabywca = {"@", "Nabywca", "adr", "got", "nip"};
  return {
      {"well-formed, in any order", Join({BuyerZ(), GoodsP(), CreditorK(), SellerZ(), BuyerB(), SellerA(), GoodsA()}), {},
       Join({SellerA(), SellerZ(), BuyerB(), BuyerZ(), GoodsA(), GoodsP(), CreditorK()}),
       Table(SellersLabel, 2) + Progress(BuyersLabel, {1, 1}, 2) + Progress(GoodsLabel, {1, 1}, 2) +
           Table(CreditorsLabel, 1),
       2},
      {"a line before the first record", Join({{std::string("nagłówek"_mz)}, SellerA(), BuyerB()}),
       {{RecordReport::Repaired, 0}}, Join({SellerA(), BuyerB()}), Table(SellersLabel, 1) + Progress(BuyersLabel, {1}, 1),
       1},
      {"blank lines between records and at the end", Join({SellerA(), {""}, BuyerB(), {""}}),
       {{RecordReport::Repaired, 1}, {RecordReport::Repaired, 2}}, Join({SellerA(), BuyerB()}),
       Table(SellersLabel, 1) + Progress(BuyersLabel, {1}, 1), 1},
      {"a buyer whose field line is #", damagedBuyerFirst, {{RecordReport::DeletedParty, 2}},
       Join({{"#", "Firma", "ul. B", "konto", "NIP"}, BuyerB(), GoodsP()}),
       Table(SellersLabel, 1) + Progress(BuyersLabel, {1}, 1) + Progress(GoodsLabel, {1}, 1), 2},
      {"goods with a code line among their fields", damagedGoodsFirst, {{RecordReport::DeletedGoods, 1}},
       Join({SellerA(), nabywca}), Table(SellersLabel, 1) + Progress(BuyersLabel, {1}, 1), 1},
      {"a buyer cut short at the end", Join({SellerA(), {"@", "Nabywca"}}), {},
       Join({SellerA(), {"@", "Nabywca", "", "", ""}}), Table(SellersLabel, 1) + Progress(BuyersLabel, {1}, 1), 1},
      {"the only code line is the last line", {"notatka", "druga", "@"}, {}, std::nullopt, "", 0},
      {"no code line at all", {"a", "b"}, {}, std::nullopt, "", 0},
      {"an empty file", {}, {}, std::nullopt, "", 0},
      {"goods only", Join({GoodsP(), GoodsA()}), {}, Join({GoodsA(), GoodsP()}), Progress(GoodsLabel, {1, 1}, 2), 1},
      {"the only seller is dropped", Join({{"#", "Firma"}, nabywca}), {{RecordReport::DeletedParty, 1}}, nabywca,
       Progress(BuyersLabel, {1}, 1), 1},
      {"a file of one code line", {"@"}, {}, Lines{"@", "", "", "", ""}, Progress(BuyersLabel, {1}, 1), 1},
      {"a seller whose last field line begins the next seller", Join({{"#", "a", "b", "c"}, SellerZ()}),
       {{RecordReport::DeletedParty, 1}}, SellerZ(), Table(SellersLabel, 1), 0},
      // The buyer pass that found damage leaves out a code line that ends the file.
      {"a damaged buyer and a code line at the very end", Join({{"@", "x"}, SellerA(), {"@"}}),
       {{RecordReport::DeletedParty, 1}}, SellerA(), Table(SellersLabel, 1), 0},
      // Damage that the repairs themselves uncover: the buyer pass leaves a buyer whose
      // third field is "&", and the goods record behind it must survive.
      {"a buyer inside a damaged buyer", {"@", "@", "x", "y", "&", "g1", "g2", "g3"},
       {{RecordReport::DeletedParty, 1}}, Lines{"&", "g1", "g2", "g3"}, Progress(GoodsLabel, {1}, 1), 1},
      // A damaged seller in front of a good one: the good one is kept.
      {"a seller inside a damaged seller", Join({{"#", "X", "#", "Nowak", "ul. 1", "konto", "nip"}, BuyerB()}),
       {{RecordReport::DeletedParty, 1}}, Join({{"#", "Nowak", "ul. 1", "konto", "nip"}, BuyerB()}),
       Table(SellersLabel, 1) + Progress(BuyersLabel, {1}, 1), 1},
  };
}

class SortujRepairs : public ::testing::TestWithParam<RepairCase> {};

// The backup, whenever the data file is replaced, is the file as the run found it: the
// records the repairs dropped are in it.
TEST_P(SortujRepairs, DamagedFilesGiveTheirMessagesFilesAndBackups) {
  const RepairCase& c = GetParam();
  for (bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "not silent");
    std::string dir = ScratchDir("sortuj-repair");
    const std::string input = Crlf(c.Input);
    WriteFileBytes(dir + "/DANE.DAT", input);
    std::vector<std::string> args{"DANE"};
    if (silent) args.push_back("/s");
    ToolRun run = RunTool("sortuj", dir, args, std::string(c.Reports.size(), 'x'));
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    std::string screen;
    if (!silent) {
      screen = std::string(CheckingText) + "\n";
      for (const Report& r : c.Reports) screen += ReportText(r);
      if (c.Output) screen += std::string(SortingText) + "\n\n" + c.CountLines;
    } else if (c.Output) {
      screen = "\n" + std::string(static_cast<std::size_t>(c.ProgressGroups), '\n');
    }
    EXPECT_EQ(run.Out, ShownOnTerminal(screen));
    if (c.Output) {
      EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Crlf(*c.Output));
      EXPECT_EQ(ReadFileBytes(dir + "/DANE.BAK"), input);
    } else {
      EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), input);
      EXPECT_FALSE(FileExists(dir + "/DANE.BAK"));
    }
    EXPECT_FALSE(FileExists(dir + "/@#$.@#$"));
  }
}

INSTANTIATE_TEST_SUITE_P(Damage, SortujRepairs, ::testing::ValuesIn(Cases()), CaseName());

}  // namespace

TEST(SortujRepairs, LineEndsAndTheEndOfFileMarkAreReadAsDosDid) {
  struct Case {
    const char* Name;
    std::string Input;
    Lines Output;
  } cases[] = {
      {"LF alone, no line end at the last line", "@\nBeta\na\nb\nc", {"@", "Beta", "a", "b", "c"}},
      {"0x1A ends the file", "@\r\nBeta\r\na\r\nb\r\nc\r\n\x1a@\r\nGamma\r\n", {"@", "Beta", "a", "b", "c"}},
      {"a lone CR stays in its line", "@\r\nBe\rta\r\na\r\nb\r\nc\r\n", {"@", "Be\rta", "a", "b", "c"}},
      {"fields over 100 and lines over 255 characters are cut",
       "@\r\n" + std::string(150, 'N') + "\r\n" + std::string(300, 'a') + "\r\nb\r\nc\r\n",
       {"@", std::string(100, 'N'), std::string(100, 'a'), "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string dir = ScratchDir("sortuj-lines");
    WriteFileBytes(dir + "/DANE.DAT", c.Input);
    ToolRun run = RunTool("sortuj", dir, {"DANE", "/s"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Crlf(c.Output));
    EXPECT_EQ(ReadFileBytes(dir + "/DANE.BAK"), c.Input);
  }
}

TEST(SortujRepairs, EachMessageWaitsForAKeyAndSilentRunsNeverWait) {
  std::string dir = ScratchDir("sortuj-keys");
  const std::string input = Crlf(Join({{"junk"}, SellerA(), {"junk"}, BuyerB()}));
  WriteFileBytes(dir + "/DANE.DAT", input);
  ToolProcess tool = StartTool("sortuj", dir, {"DANE"});
  const std::string wait = ShownOnTerminal(PressAnyKeyText);
  ASSERT_TRUE(ReadOutputUntil(tool, wait, 5000));
  // Blocked in its key wait: nothing more comes, and the file is as it was.
  EXPECT_FALSE(ReadOutputUntil(tool, ShownOnTerminal(InRecordText) + "1.", 300));
  EXPECT_TRUE(StillRunning(tool));
  SendKeys(tool, "\r");
  ASSERT_TRUE(ReadOutputUntil(tool, ShownOnTerminal(InRecordText) + "1.", 5000));
  EXPECT_FALSE(ReadOutputUntil(tool, ShownOnTerminal(SortingText), 300));
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), input);
  SendKeys(tool, " ");
  EXPECT_EQ(FinishTool(tool).ExitCode, 0);
  EXPECT_EQ(ReadFileBytes(dir + "/DANE.DAT"), Crlf(Join({SellerA(), BuyerB()})));

  // The same file in silent mode: stdin stays open and unread, and the run still ends.
  WriteFileBytes(dir + "/DANE.DAT", input);
  ToolProcess silent = StartTool("sortuj", dir, {"DANE", "/s"});
  EXPECT_TRUE(ReadOutputToEnd(silent, 5000));
  EXPECT_EQ(FinishTool(silent).ExitCode, 0);
  EXPECT_EQ(silent.Out, "\n\n");
}
