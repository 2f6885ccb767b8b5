#include "veltrax/database/sorter_run.h"

#include <string_view>
#include <vector>

#include "platform/child.h"
#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/settings.h"

namespace {

// The child writes UTF-8 lines for a Linux terminal; on VELTRAX's screen they are the
// Mazovia lines a DOS child would have shown there, through DOS and the BIOS rather than
// into the window of the form that is open.
void ShowChildOutput(std::string_view utf8) {
  const std::string text = Utf8ToMazovia(utf8);
  std::string_view rest = text;
  std::string shown;
  for (std::size_t lf; (lf = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(lf + 1)) {
    std::string_view line = rest.substr(0, lf);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    shown.append(line);
    shown += "\r\n";
  }
  shown.append(rest);
  WriteAsTeletype(shown);
}

}  // namespace

void RunSorter(const std::string& fileName, bool silent) {
  const std::string program = Settings.Options[QuickSortTool] ? "ordan2" : "sortuj";
  std::vector<std::string> dirs;
  if (auto home = DosToHostPath(Shell.HomeDir)) dirs.push_back(*home);
  dirs.push_back(ExecutableDir());

  ChildRun run;
  if (auto path = FindProgram(program, dirs)) {
    std::vector<std::string> args{fileName};
    if (silent) args.push_back("/s");
    run = RunChildProgram(*path, args, silent ? ChildScreen::Captured : ChildScreen::Terminal);
  }
  if (!run.Started) {
    Write("\x07");
    return;
  }
  if (silent) ShowChildOutput(run.Output);
}
