// The texts SORTUJ shows, as Mazovia bytes.
#pragma once
#include <string_view>

#include "platform/codepage.h"

inline constexpr int UsageLineCount = 8;
inline constexpr std::string_view UsageLines[UsageLineCount + 1] = {
    {},
    "SORTUJ (12.01.2000)"_mz,
    "Sortowanie bazy danych programu VELTRAX zapisanej w pliku o podanej nazwie"_mz,
    "w kolejności alfabetycznej nazw firm lub nazw towarow."_mz,
    "Sprawdzanie i naprawianie zapisow w tym pliku."_mz,
    ""_mz,
    "Składnia:  SORTUJ nazwa_pliku_z_danymi[.dat]"_mz,
    "Przykład:  SORTUJ VELTRAX.DAT"_mz,
    ""_mz,
};

inline constexpr std::string_view CheckingText = "Sprawdzam plik z danymi ..."_mz;
inline constexpr std::string_view SortingText = "Sortuję plik z danymi ..."_mz;
inline constexpr std::string_view BadNameText = "Błędna nazwa pliku "_mz;

// The repaired and the deleted buyer or party record share the spelling without
// Polish letters; the deleted goods record has its own.
inline constexpr std::string_view BadRecordText = "Bledny zapis w pliku bazy danych "_mz;
inline constexpr std::string_view BadGoodsRecordText = "Błędny zapis w pliku bazy danych "_mz;
inline constexpr std::string_view InRecordText = " w rekordzie nr. "_mz;
inline constexpr std::string_view RecordRepairedText = "Rekord zostanie naprawiony."_mz;
inline constexpr std::string_view RecordDeletedText = "Rekord zostanie skasowany."_mz;
inline constexpr std::string_view BackupKeptText =
    "Dawna wersja pliku zostanie zachowana w pliku z rozszerzeniem .BAK."_mz;
inline constexpr std::string_view PressAnyKeyText = "Naciśnij jakiś klawisz ..."_mz;

// Each label is 18 characters wide, so that the numbers line up.
inline constexpr std::string_view SellersLabel = "Baza sprzedawców: "_mz;
inline constexpr std::string_view BuyersLabel = "Baza nabywców:    "_mz;
inline constexpr std::string_view GoodsLabel = "Baza towarów:     "_mz;
inline constexpr std::string_view CreditorsLabel = "Baza wierzycieli: "_mz;
