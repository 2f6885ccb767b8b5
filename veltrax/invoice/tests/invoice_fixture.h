// The invoice's screens on the headless display: a fresh program state with the default
// settings, the day names, a fixed date and a data file in a fresh directory.
#pragma once
#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "veltrax/database/load_data_file.h"
#include "veltrax/database/tests/database_fixture.h"
#include "veltrax/kit/calendar.h"
#include "veltrax/kit/invoice_document.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/settings.h"

struct InvoiceTest : DatabaseTest {
  void SetUp() override {
    DatabaseTest::SetUp();
    SetDefaultSettings();
    Settings.Options[SortOnFirstLoadOnly] = true;  // no sorter beside the tests
    Backend.Clock.Set(2001, 12, 24, 10, 0, 0);
    const CalendarDate today = ReadTodayDate();
    Shell.TodayDate = today;
    InvoiceDocument.SaleDate = InvoiceDocument.IssueDate = InvoiceDocument.PaymentDate = today;
    EnterTextMode();
  }
  // The data file written and loaded as the start-up would.
  void Load(const std::string& records) {
    PutData(records);
    LoadDataFile(DataName, false, true);
  }
  void NoDataFile() { Database.DataFileName.clear(); }

  static std::string K(uint8_t scanCode) { return HeadlessBackend::Ext(scanCode); }
  // Typed text: UTF-8 in the test, Mazovia bytes as the keyboard delivers them.
  void Type(const std::string& utf8) { Backend.Keys(Utf8ToMazovia(utf8)); }
  // As much screen text as `expected` has characters (expected in UTF-8).
  std::string At(int row, int column, const std::string& expected) {
    return Text(row, column, static_cast<int>(Utf8ToMazovia(expected).size()));
  }
  ::testing::AssertionResult ShowsAt(int row, int column, const std::string& expected) {
    const std::string shown = At(row, column, expected);
    if (shown == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ", column " << column << " shows \"" << shown << "\"";
  }
  int Tones() const { return static_cast<int>(RecordedTones().size()); }
};
