// An item of the seller and buyer forms that shows and edits one field of its record.
#pragma once
#include <string>
#include <string_view>

template <class Record>
struct FormField {
  int Row;
  std::string_view Label;
  std::string Record::*Field;
};
