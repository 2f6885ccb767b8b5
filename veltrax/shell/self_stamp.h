// The stamp the build writes into VELTRAX and the start-up compares with its own file: a
// fingerprint of what the system loads, which stripping leaves as it is.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view SelfStampMarker = "VELTRAX-SELF-STAMP:";
inline constexpr std::size_t SelfStampDigits = 16;

// Where the stamp's digits are in the executable's bytes (npos: it holds none).
std::size_t FindSelfStamp(std::string_view bytes);
// The digits the stamp must hold for these bytes; empty when they can hold none (no ELF
// file, bytes added after its end).
std::string SelfStampFor(std::string_view bytes, std::size_t stampAt);
