// A fresh VELTRAX in a fresh directory, on the headless display with a controlled clock.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "tests/support/tmux_session.h"
#include "veltrax/kit/program_state.h"

struct ShellTest : ::testing::Test {
  HeadlessBackend Backend;
  std::string Dir;
  std::string OldDir;

  void SetUp() override {
    char buf[4096];
    OldDir = getcwd(buf, sizeof buf) ? buf : "/";
    Dir = ScratchDir("shell");
    ASSERT_EQ(chdir(Dir.c_str()), 0);
    ResetProgramState();
    ResetConsole();
    ClearKeyBuffer();
    RecordedTones().clear();
  }
  void TearDown() override {
    if (chdir(OldDir.c_str()) != 0) ADD_FAILURE() << "chdir back";
  }

  // Runs the procedure until the program ends (its exit code) or the key script runs
  // out (-1): the screen and the files are then as the program left them.
  int Run(const std::function<void()>& procedure) {
    try {
      procedure();
    } catch (const ProgramEnded& e) {
      return e.Code;
    } catch (const ScriptExhausted&) {
      return -1;
    }
    return -2;
  }

  std::string File(const std::string& name) { return ReadFileBytes(Dir + "/" + name); }
  void PutFile(const std::string& name, const std::string& bytes) { WriteFileBytes(Dir + "/" + name, bytes); }
  std::string Row(int row) { return ScreenRowUtf8(row); }
};

inline const std::string DefaultConfig = "110011111100\r\n0\r\n7\r\n22\r\n";
