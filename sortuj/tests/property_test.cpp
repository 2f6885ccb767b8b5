// Seeded random and damaged files through the passes: the sorted rewrite is always a
// clean sequence of records that keeps every well-formed record, no replacement ever
// loses one, and wherever the procedures as written are sound the result is theirs.
#include <gtest/gtest.h>

#include <random>

#include "platform/headless.h"
#include "sortuj/check_records.h"
#include "sortuj/repair_records.h"
#include "sortuj/sortuj_state.h"
#include "sortuj/tests/literal_rewrite_model.h"
#include "sortuj/tests/pipeline_capture.h"
#include "sortuj/tests/record_properties.h"
#include "sortuj/texts.h"
#include "tests/support/scratch_files.h"

namespace {

using Lines = std::vector<std::string>;

// Every draw comes from the one generator in the order of the calls, so a seed gives the same
// files on each run, and a draw added or moved changes the files after it.
struct FileMaker {
  std::mt19937 Rng;
  explicit FileMaker(unsigned seed) : Rng(seed) {}

  // n must be above zero, since the remainder by zero is undefined; callers with a list that may
  // be empty test it first.
  std::size_t Below(std::size_t n) { return Rng() % n; }

  std::string Text() {
    // No choice of parts gives a line of one code character alone, so a well-formed record stays
    // well formed; "#x" only begins like a code line.
    static const char* const parts[] = {"", "A", "a", "B", "\x9c", "\xa1", "Ab", "Z", "-", "#x", " "};
    std::string t;
    for (std::size_t n = Below(3); n > 0; --n) t += parts[Below(std::size(parts))];
    // One text in 40 is long: 120 characters pass the field limit of 100, and 300 also pass the
    // line limit of 255.
    if (Below(40) == 0) t += std::string(Below(2) ? 120 : 300, 'L');
    return t;
  }

  Lines Record() {
    static const char codes[] = {'#', '@', '@', '@', '&', '&', '&', '$'};
    char code = codes[Below(std::size(codes))];
    Lines r{std::string(1, code)};
    for (int f = 0; f < FieldCountOf(code); ++f) r.push_back(Text());
    return r;
  }

  Lines WellFormed(std::size_t records) {
    Lines lines;
    for (std::size_t i = 0; i < records; ++i) {
      Lines r = Record();
      lines.insert(lines.end(), r.begin(), r.end());
    }
    return lines;
  }

  std::string CodeLine() { return std::string(1, "#@&$"[Below(4)]); }

  // One damage of the kinds a data file meets: a stray line, a lost or doubled line, a
  // field that became a code line, a file cut short, a code line left at the end.
  void Damage(Lines& lines) {
    // The position may be one past the last line. Insert and resize take that, and erasing,
    // overwriting and doubling check for it.
    std::size_t at = lines.empty() ? 0 : Below(lines.size() + 1);
    switch (Below(6)) {
      case 0: lines.insert(lines.begin() + static_cast<long>(at), Below(2) ? Text() : ""); break;
      case 1: if (at < lines.size()) lines.erase(lines.begin() + static_cast<long>(at)); break;
      case 2: if (at < lines.size()) lines[at] = CodeLine(); break;
      case 3: lines.resize(at); break;
      case 4: if (at < lines.size()) lines.insert(lines.begin() + static_cast<long>(at), lines[at]); break;
      default: lines.push_back(CodeLine()); break;
    }
  }

  std::string Bytes(const Lines& lines) {
    std::string out;
    const bool lfOnly = Below(5) == 0;
    for (const std::string& l : lines) out += l + (lfOnly ? "\n" : "\r\n");
    // One non-empty file in six loses its last line end, which is one or two bytes by the kind
    // chosen above.
    if (!out.empty() && Below(6) == 0) out.resize(out.size() - (lfOnly ? 1 : 2));
    return out;
  }

  void MutateBytes(std::string& bytes) {
    // The noise can split CR LF pairs, end the file early with 0x1A, or make and break code lines.
    static const char noise[] = {'\r', '\n', '\x1a', '\0', '#', '@', '&', '$', 'x', '\x9c'};
    for (std::size_t n = Below(4); n > 0; --n) {
      std::size_t at = bytes.empty() ? 0 : Below(bytes.size() + 1);
      if (Below(2)) bytes.insert(at, 1, noise[Below(std::size(noise))]);
      else if (at < bytes.size()) bytes.erase(at, 1);
    }
  }
};

struct Tally {
  int Compared = 0, LiteralUnsound = 0;
};

void IgnoreReport(RecordReport, int64_t) {}

// The run skips the repair passes when the check reports nothing: they must then find
// nothing indeed.
void ExpectNothingToRepairWhenNothingIsReported(const std::string& path) {
  DataLines lines;
  // A failed ASSERT leaves only this function; the loops of the tests stop through HasFailure.
  ASSERT_EQ(LoadDataLines(path, lines), 0);
  CheckResult check = CheckRecords(lines, &IgnoreReport);
  if (!check.RunGoesOn || check.Reported) return;
  EXPECT_FALSE(RepairBuyerRecords(lines, nullptr));
  EXPECT_FALSE(RepairGoodsRecords(lines, nullptr));
}

// singleDamage asks for the comparison with the literal model as well; the other files are held
// only to the general properties. The display is made anew here, so LineOutput holds the text of
// this run alone.
void CheckOne(const std::string& bytes, bool singleDamage, bool silent, const std::string& dir, Tally& tally) {
  HeadlessBackend screen;
  Sortuj.SilentMode = silent;
  Sortuj.DataFileName = "DANE.DAT";
  CapturedRun run = RunPassesOnBytes(bytes, dir);
  Lines input = FileLines(dir + "/input");
  ExpectNothingToRepairWhenNothingIsReported(dir + "/input");
  if (!run.Rewritten) {
    EXPECT_TRUE(WellFormedRecords(input).empty()) << "the run ended on a file with records";
    return;
  }
  EXPECT_EQ(SortedFileProblem(input, run.Output, &run.RewriteInput), "");
  EXPECT_EQ(LostRecordProblem(input, run.RewriteInput), "") << "the repairs lost a record";
  if (!singleDamage) return;
  LiteralRewrite literal = LiteralSortedRewrite(run.RewriteInput);
  // The model is a yardstick only where its own result passes the same check as the tool's.
  // Otherwise the file is counted and not compared.
  if (!literal.GroupWritten || !SortedFileProblem(input, literal.Lines, &run.RewriteInput).empty()) {
    ++tally.LiteralUnsound;
    return;
  }
  ++tally.Compared;
  EXPECT_EQ(run.Output, literal.Lines);
  // A silent run still shows one newline, then one for each buyer or goods group: three for a file
  // with both, one for sellers alone.
  std::string expectedScreen = silent ? "\n" + literal.SilentScreen : std::string(SortingText) + "\n\n" + literal.Screen;
  EXPECT_EQ(screen.LineOutput, expectedScreen);
}

}  // namespace

TEST(SortujProperties, WellFormedFilesComeOutAsTheProceduresWriteThem) {
  std::string dir = ScratchDir("sortuj-prop");
  FileMaker make(1);
  Tally tally;
  for (int i = 0; i < 150; ++i) {
    SCOPED_TRACE("file " + std::to_string(i));
    CheckOne(make.Bytes(make.WellFormed(make.Below(30))), true, i % 2 == 0, dir, tally);
    if (HasFailure()) return;
  }
  // Zero here means that each rewritten file was also compared with the model.
  EXPECT_EQ(tally.LiteralUnsound, 0);
}

TEST(SortujProperties, SingleDamagesComeOutAsTheProceduresWriteThem) {
  std::string dir = ScratchDir("sortuj-prop");
  FileMaker make(2);
  Tally tally;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE("file " + std::to_string(i));
    Lines lines = make.WellFormed(1 + make.Below(25));
    make.Damage(lines);
    CheckOne(make.Bytes(lines), true, i % 2 == 0, dir, tally);
    if (HasFailure()) return;
  }
  // The procedures as written stay sound on most single damages.
  EXPECT_GT(tally.Compared, 300);
}

TEST(SortujProperties, RandomAndMutatedFilesComeOutClean) {
  std::string dir = ScratchDir("sortuj-prop");
  FileMaker make(3);
  Tally tally;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE("file " + std::to_string(i));
    Lines lines;
    // Every fourth file is loose lines with no record structure; the others are well-formed files
    // with two to nine damages.
    if (i % 4 == 0) {
      for (std::size_t n = make.Below(40); n > 0; --n) lines.push_back(make.Below(2) ? make.CodeLine() : make.Text());
    } else {
      lines = make.WellFormed(make.Below(25));
      for (std::size_t n = 2 + make.Below(8); n > 0; --n) make.Damage(lines);
    }
    std::string bytes = make.Bytes(lines);
    make.MutateBytes(bytes);
    CheckOne(bytes, false, i % 2 == 0, dir, tally);
    if (HasFailure()) return;
  }
}
