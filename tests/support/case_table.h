// Tables of cases for GoogleTest. A case is a struct whose first member is its Name; a
// table is a TEST_P over ::testing::ValuesIn(cases) or ::testing::Values(...), whose
// instances CaseName names after their cases.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

// The case's Name as a test name: every character that GoogleTest does not take in a
// name (blanks, punctuation) becomes '_'.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& p) const {
    std::string name(p.param.Name);
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
  }
};

// In the test files' own unnamed namespace, where their case structs are: a failing
// case is reported by its name rather than as a dump of its bytes.
namespace {
template <class Case>
  requires requires(const Case& c) { c.Name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.Name;
}
}  // namespace
