// SELEKCJA run inside the test process on the headless display, in a fresh directory
// that is the current one for the run.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless.h"

// The headless display that also keeps the colour of each piece of line output.
struct ColourRecordingBackend : HeadlessBackend {
  struct Piece {
    std::string Text;  // Mazovia bytes
    uint8_t Attr;
  };
  std::vector<Piece> Pieces;
  void WriteLine(std::string_view mazovia, uint8_t attr) override {
    HeadlessBackend::WriteLine(mazovia, attr);
    Pieces.push_back({std::string(mazovia), attr});
  }
  // The colour the text was written in (0xFF when no piece is exactly that text).
  uint8_t AttrOf(std::string_view mazovia) const;
};

class SelekcjaFixture : public ::testing::Test {
 protected:
  ColourRecordingBackend Backend;
  std::string Dir;
  std::string OldDir;

  void SetUp() override;
  void TearDown() override;

  std::string PathOf(const std::string& name) const { return Dir + "/" + name; }
  // Runs the program to its end; its exit code, or -1 when it waited for a key after
  // the script ran out (the screen is then as it was at that wait).
  int Run(const std::vector<std::string>& args);
  // The line output as UTF-8.
  std::string Output() const;
};
