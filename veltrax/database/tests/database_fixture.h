// A fresh VELTRAX state in a fresh directory with a data file, on the headless display.
#pragma once
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "veltrax/kit/database_state.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/settings.h"
#include "veltrax/kit/tests/kit_fixture.h"

// Record text as the file holds it (UTF-8 in the test, Mazovia bytes in the file).
inline std::string Record(char code, const std::vector<std::string>& fields) {
  std::string out(1, code);
  out += "\r\n";
  for (const std::string& f : fields) out += Utf8ToMazovia(f) + "\r\n";
  return out;
}
inline std::string Party(char code, const std::string& name, const std::string& address = "a",
                         const std::string& third = "b", const std::string& nip = "n") {
  return Record(code, {name, address, third, nip});
}
inline std::string Goods(const std::string& name, const std::string& code, const std::string& rate) {
  return Record('&', {name, code, rate});
}

struct DatabaseTest : ShellTest {
  static constexpr const char* DataName = "DANE.DAT";

  void SetUp() override {
    ShellTest::SetUp();
    Shell.HomeDir = HostToDosPath(Dir);
    // No sorter unless a test asks for one: an installed one beside the tests would run.
    Settings.Options[SortOnFirstLoadOnly] = true;
    Database.DataFileName = DataName;
  }

  void PutData(const std::string& bytes) { PutFile(DataName, bytes); }
  std::string Data() { return File(DataName); }

  // An executable script in the directory (the child programs are found by name).
  void PutScript(const std::string& name, const std::string& body) {
    PutFile(name, body);
    chmod((Dir + "/" + name).c_str(), 0755);
  }
  // A program that is there but can't be started.
  void PutUnstartable(const std::string& name) { PutScript(name, "#!/nonexistent/interpreter\n"); }

  // Screen text as UTF-8.
  std::string Text(int row, int column, int length) { return MazoviaToUtf8(ScreenText(row, column, length)); }
  // A removed box: black on black, whatever characters stay in the cells.
  static bool Blacked(int row, int column, int width) {
    for (int x = column; x < column + width; ++x)
      if (ScreenAttr(row, x) != 0x00) return false;
    return true;
  }
  // A mended edge: a run of white '─'.
  static bool Edge(int row, int column, int width) {
    for (int x = column; x < column + width; ++x)
      if (ScreenText(row, x, 1) != "\xC4" || ScreenAttr(row, x) != 0x0F) return false;
    return true;
  }
  static std::string Keys(std::initializer_list<uint8_t> scanCodes) {
    std::string out;
    for (uint8_t c : scanCodes) out += HeadlessBackend::Ext(c);
    return out;
  }
};

enum : uint8_t { Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81 };
