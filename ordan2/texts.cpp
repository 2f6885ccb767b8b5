/*
 * Prints the tool's messages piece by piece on the console. Literals with Polish letters carry the
 * _mz suffix for their Mazovia bytes, except the one that holds 0xEA; the rest are plain ASCII.
 */
#include "ordan2/texts.h"

#include "platform/codepage.h"
#include "platform/console.h"

void PrintHelp() {
  WriteLn("ORDAN2 (23.07.2001)");
  WriteLn("Sortowanie bazy danych programu VELTRAX zapisanej w pliku o podanej nazwie");
  WriteLn("w kolejności alfabetycznej nazw firm lub nazw towarow (algorytm QuickSort)."_mz);
  WriteLn("Sprawdzanie i naprawianie zapisow w tym pliku.");
  WriteLn();
  WriteLn("Składnia:  SORTUJ nazwa_pliku_z_danymi"_mz);
  WriteLn("Przykład:  SORTUJ VELTRAX.DAT"_mz);
  WriteLn();
  Write("\a");
}

void PrintMissingFile() {
  WriteLn("Blad: Wskazany plik nie istnieje.");
  WriteLn();
}

void PrintUnreadableFile(std::string_view name) {
  Write("Blad: Nie mozna odczytac pliku: ");
  WriteLn(name);
}

void PrintCheckStart(std::string_view name) {
  Write("Sprawdzanie danych w pliku: ");
  Write(name);
  WriteLn(" ...");
}

// The offending line stands where the code is expected: record 1 with the line "stray" ends in
// "(kod rekordu: stray)".
void PrintCodeLineDamaged(long recordNumber, std::string_view line) {
  Write("Rekord ");
  Write(recordNumber);
  Write(" jest uszkodzony i zostanie naprawiony.");
  Write(" Typ bledu A (kod rekordu: ");
  Write(line);
  WriteLn(")");
}

// Here the line shown is the one found in a field's place that looks like a code, such as "#1".
void PrintFieldLineDamaged(long recordNumber, std::string_view line) {
  Write("Rekord ");
  Write(recordNumber);
  // The tool was built with this one text in the Windows code page: its ę is 0xEA.
  Write(" jest uszkodzony i zostanie usuni" "\xEA" "ty.");
  Write(" Typ bledu B (kod: ");
  Write(line);
  WriteLn(")");
}

void PrintValidRecordCount(std::size_t count) {
  Write("Ilosc poprawnych rekordow w pliku: ");
  // Cast to long, the type in which the record numbers are written too.
  Write(static_cast<long>(count));
  WriteLn();
  WriteLn();
}

void PrintSortStart(std::string_view name) {
  Write("Sortowanie danych w pliku: ");
  Write(name);
  WriteLn(" ...");
}

void PrintRecordCount(std::size_t count) {
  Write("Ilosc rekordow w pliku: ");
  Write(static_cast<long>(count));
  WriteLn();
}
