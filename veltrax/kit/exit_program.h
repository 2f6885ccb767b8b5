// The end of every run that the user asks for.
#pragma once

// Saves VELTRAX.CFG when the save-on-exit option is on, gives the terminal back with the
// program's name and version on it, returns to StartDir and ends with exit code 0.
[[noreturn]] void ExitProgram();
