// What start-up says about VELTRAX.CFG, as plain lines before the screen is set up.
#pragma once

// The file was missing and is being made with the defaults ...
void ReportConfigCreated();
// ... and once it is there, the user is asked for a key.
void AwaitKeyAfterConfigCreated();
// Unreadable options or rates: the program ends with exit code 1.
[[noreturn]] void ReportDamagedConfig();
// A printer line that names no known model: the program ends with exit code 1.
[[noreturn]] void ReportUnknownPrinter();
