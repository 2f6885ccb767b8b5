// What stripping leaves of an ELF executable as it was: the bytes the system loads (its
// loadable segments, the ELF header's notes of the section table aside) and an end that
// nothing follows. Tells whether an executable was changed after its build, stripped or not.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A 64-bit FNV-1a hash of the loaded bytes, those from skipFrom on for skipLength bytes
// taken as '0' (a stamp written there after the build). nullopt when the bytes are no ELF
// file of this machine's byte order, or when bytes follow the end the file describes.
std::optional<uint64_t> LoadedImageHash(std::string_view bytes, std::size_t skipFrom, std::size_t skipLength);
