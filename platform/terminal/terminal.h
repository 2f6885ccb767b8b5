// The real terminal as the display of a program: line output on standard output, keys
// from the controlling terminal (or standard input when that is a pipe), the full screen
// on the alternate screen, and the terminal put back on every way out of the process.
#pragma once

// Installs the terminal backend for this process (once; later calls do nothing): the
// terminal's modes are noted, the restore is registered with RegisterExitRestore and
// runs at exit, and the fatal, stop and resize signals are caught.
void InstallTerminal();
