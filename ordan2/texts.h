// What ORDAN2 says on the screen (line output). Names are given as Mazovia bytes.
#pragma once
#include <cstddef>
#include <string_view>

void PrintHelp();
void PrintMissingFile();
void PrintUnreadableFile(std::string_view name);
void PrintCheckStart(std::string_view name);
void PrintCodeLineDamaged(long recordNumber, std::string_view line);  // error type A
void PrintFieldLineDamaged(long recordNumber, std::string_view line);  // error type B
void PrintValidRecordCount(std::size_t count);
void PrintSortStart(std::string_view name);
void PrintRecordCount(std::size_t count);
