// " System " of the end menu: the user's command interpreter on the terminal's own screen,
// from StartDir, until the user types exit in it.
#pragma once

void DosShell();
