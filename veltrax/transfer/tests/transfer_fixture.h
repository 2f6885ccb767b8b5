// A fresh VELTRAX with a transfer order to fill, on the headless display.
#pragma once
#include <cstdlib>
#include <string>

#include "veltrax/database/tests/database_fixture.h"
#include "veltrax/kit/transfer_order.h"

struct TransferTest : DatabaseTest {
  std::string Lpt1;  // the file that stands for the printer

  void SetUp() override {
    DatabaseTest::SetUp();
    EnterTextMode();
    Shell.TodayDate = {2001, 24, 12, 1};
    TransferOrder.TransferDate = Shell.TodayDate;
    Shell.MenuOpen = true;
    Shell.SelectedMenu = 6;
    Lpt1 = Dir + "/lpt1.out";
    setenv("VELTRAX_LPT1", Lpt1.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VELTRAX_LPT1");
    DatabaseTest::TearDown();
  }

  static std::string Key(uint8_t scanCode) { return HeadlessBackend::Ext(scanCode); }
};
