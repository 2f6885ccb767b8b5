// Every text SELEKCJA shows, as the program's own Mazovia bytes.
#pragma once
#include <string_view>

#include "platform/codepage.h"

inline constexpr int UsageLineCount = 6;
inline constexpr std::string_view UsageLines[UsageLineCount + 1] = {
    {},
    "SELEKCJA (12.01.2000)"_mz,
    "Selekcja bazy danych programu VELTRAX zapisanej w pliku o podanej nazwie"_mz,
    ""_mz,
    "Składnia:  SELEKCJA nazwa_pliku_z_danymi[.dat]"_mz,
    "Przykład:  SELEKCJA VELTRAX.DAT"_mz,
    ""_mz,
};

inline constexpr std::string_view BadNameText = "Bledna nazwa pliku "_mz;

inline constexpr std::string_view TotalLabel = "  Ilość zapisów:     "_mz;
// In the order of the record kinds: sellers, buyers, goods, creditors.
inline constexpr std::string_view CountLabels[5] = {
    {},
    "  w tym sprzedawców: "_mz,
    "        nabywców:    "_mz,
    "        towarów:     "_mz,
    "        wierzycieli: "_mz,
};

// The key help: the keys in white, what they do in light grey.
inline constexpr std::string_view HelpDelKey = "Del"_mz;
inline constexpr std::string_view HelpDelDoes = " - skasuj rekord, "_mz;
inline constexpr std::string_view HelpNextKeys = "Enter, Space"_mz;
inline constexpr std::string_view HelpNextDoes = " - dalej, "_mz;
inline constexpr std::string_view HelpEscKey = "Esc"_mz;
inline constexpr std::string_view HelpEscDoes = " - zachowaj pozostałe"_mz;
inline constexpr std::string_view HelpLastKeys = "Enter, Space, Esc"_mz;
inline constexpr std::string_view HelpLastDoes = " - koniec - "_mz;
inline constexpr std::string_view HelpLastRecord = "ostatni zapis"_mz;

inline constexpr std::string_view SeparatorLine = "  ─────────────────────────────────-"_mz;

// The window's frame, one row at a time (columns 3 to 76).
inline constexpr std::string_view FrameTop = "┌────────────────────────────────────────────────────────────────────────┐"_mz;
inline constexpr std::string_view FrameSide = "│"_mz;
inline constexpr std::string_view FrameBottom = "└────────────────────────────────────────────────────────────────────────┘"_mz;
