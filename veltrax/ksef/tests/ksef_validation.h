// Checking a generated document against the FA(3) schema with xmllint, offline.
#pragma once
#include <string>

// Empty when the document is valid, else what xmllint said.
std::string SchemaErrors(const std::string& xml);
