// What ORDAN2 says on the screen (line output); the data file's name is Ordan2's.
#pragma once
#include <cstddef>
#include <string_view>

void ShowUsage();
void ShowMissingFile();
void ShowUnreadableFile();
void ShowCheckStart();
void ShowCodeLineDamaged(long recordNumber, std::string_view line);   // error type A
void ShowFieldLineDamaged(long recordNumber, std::string_view line);  // error type B
void ShowValidRecordCount(std::size_t count);
void ShowSortStart();
void ShowRecordCount(std::size_t count);
