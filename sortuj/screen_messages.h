// What SORTUJ writes on the screen, line by line, and its key waits.
#pragma once
#include <cstdint>

void ShowUsage();
// Shown in silent mode too.
void ShowBadName();
void ShowChecking();

// The check pass's reports: a record outside the records (R), a deleted party record
// (D1) and a deleted goods record (D2).
enum class RecordReport { Repaired, DeletedParty, DeletedGoods };
// Five lines and a key wait; nothing in silent mode.
void ShowRecordReport(RecordReport report, int64_t number);

// "Sortuję plik z danymi ..." unless silent, and an empty line in every mode.
void ShowSortStart();
