// The loader's tests: a load run headless, and data files made of many records.
#pragma once
#include <string>

#include "veltrax/database/load_data_file.h"
#include "veltrax/database/tests/database_fixture.h"

struct LoadFixture : DatabaseTest {
  int Load(bool runSorter = false, bool silent = true, const std::string& name = DataName) {
    return Run([&] { LoadDataFile(name, runSorter, silent); });
  }
  std::string Parties(char code, int n, const std::string& prefix) {
    std::string out;
    for (int i = 1; i <= n; ++i) out += Party(code, prefix + std::to_string(i));
    return out;
  }
  // A sorter that notes its arguments, one a line, and says something.
  void PutNotingSorter(const std::string& name) {
    PutScript(name, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + name +
                        "-args.txt\n[ \"$2\" = /s ] && printf '\\nBłędna nazwa pliku X.\\n'\nexit 0\n");
  }
};
