// NIP numbers are compared as typed would be read: dashes dropped, a-z as capitals.
#pragma once
#include <string>
#include <string_view>

std::string NormalizeNip(std::string_view nip);
