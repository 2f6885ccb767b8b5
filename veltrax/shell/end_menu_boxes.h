// The three information boxes of the end menu; each waits for a key and clears the work
// area after it.
#pragma once

// " Sprzęt ": the machines and printers the program was tried on.
void HardwareBox();
// " Info  ": the keys of the database lists.
void KeyHelpBox();
// " Autor ": what this program is and where its help is.
void AuthorBox();
