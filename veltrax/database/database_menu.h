// The drop-down of " Baza danych ": the record counts and the run of SELEKCJA.
#pragma once

// The highlighted line is entry 3 of MenuCursor, kept between openings. The result is
// true when SELEKCJA ran, so that the caller reads the file again and reopens the menu.
bool DatabaseMenu();
