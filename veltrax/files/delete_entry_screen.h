// F8 and Del of the file manager: the question, and the removal of the entry it names.
#pragma once
#include <string>

// Asks whether to remove the entry (by its real name); "t" or "T" removes it: a file or
// a link is erased, a directory removed when it is empty. A failure is shown in the
// error box. True when the user said yes.
bool DeleteEntryScreen(const std::string& name);
