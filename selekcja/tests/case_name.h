// Names the instances of a table of cases by each case's Name.
#pragma once
#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& p) const {
    return p.param.Name;
  }
};

namespace {
// A failing case is reported by its name rather than as a dump of its bytes.
template <class Case>
  requires requires(const Case& c) { c.Name; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.Name;
}
}  // namespace
