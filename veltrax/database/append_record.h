// Storing a record of the document being edited at the end of the data file: empty
// fields become "-", an exact duplicate is refused, the file is reloaded, and message
// boxes on rows 21-23 say what happened.
#pragma once
#include <string>

// The invoice's Seller as a "#" record (refused when the table holds 15 sellers).
void AppendSeller(const std::string& fileName);
// The invoice's Buyer as a "@" record.
void AppendBuyer(const std::string& fileName);
// Invoice line lineNumber (1..LineCount) as a "&" record; other numbers store nothing.
void AppendGoods(const std::string& fileName, int lineNumber);
// The transfer order's Creditor as a "$" record (refused when the table holds 90).
void AppendCreditor(const std::string& fileName);
