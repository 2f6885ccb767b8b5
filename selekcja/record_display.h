// What the selection shows: usage, the bad-name message, the counts, each record with
// its key help, and the lines that end a step.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "selekcja/record_kinds.h"

void ShowUsage();
void ShowBadName(std::string_view dataFileName);
void ShowCounts();
// kind 0: the step found no record (nothing but its empty line is shown).
void ShowRecord(int32_t step, int kind, const std::string (&fields)[MaxFieldCount + 1]);
void ShowKeyHelp(bool lastStep);
void ShowStepEnd(bool lastStep, bool escPressed);
