// The texts ORDAN2 shows, as Mazovia bytes.
#pragma once
#include <string_view>

#include "platform/codepage.h"

// The help text; the bell follows its last line.
inline constexpr int UsageLineCount = 8;
inline constexpr std::string_view UsageLines[UsageLineCount + 1] = {
    {},
    "ORDAN2 (23.07.2001)"_mz,
    "Sortowanie bazy danych programu VELTRAX zapisanej w pliku o podanej nazwie"_mz,
    "w kolejności alfabetycznej nazw firm lub nazw towarow (algorytm QuickSort)."_mz,
    "Sprawdzanie i naprawianie zapisow w tym pliku."_mz,
    ""_mz,
    "Składnia:  SORTUJ nazwa_pliku_z_danymi"_mz,
    "Przykład:  SORTUJ VELTRAX.DAT"_mz,
    ""_mz,
};

inline constexpr std::string_view MissingFileText = "Blad: Wskazany plik nie istnieje.";
inline constexpr std::string_view UnreadableFileText = "Blad: Nie mozna odczytac pliku: ";
inline constexpr std::string_view CheckStartText = "Sprawdzanie danych w pliku: ";
inline constexpr std::string_view SortStartText = "Sortowanie danych w pliku: ";
inline constexpr std::string_view NameEndText = " ...";
inline constexpr std::string_view RecordText = "Rekord ";
inline constexpr std::string_view RepairedText = " jest uszkodzony i zostanie naprawiony.";
// The tool was built with this one text in the Windows code page: its ę is 0xEA.
inline constexpr std::string_view RemovedText = " jest uszkodzony i zostanie usuni" "\xEA" "ty.";
inline constexpr std::string_view ErrorTypeAText = " Typ bledu A (kod rekordu: ";
inline constexpr std::string_view ErrorTypeBText = " Typ bledu B (kod: ";
inline constexpr std::string_view ValidCountText = "Ilosc poprawnych rekordow w pliku: ";
inline constexpr std::string_view RecordCountText = "Ilosc rekordow w pliku: ";
