/*
 * Fills the shared information box with a fixed table of processors, display adapters and
 * printers.
 */
#include "platform/codepage.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/shell/end_menu_boxes.h"
#include "veltrax/shell/info_box.h"

void HardwareBox() {
  // An empty text fills the unused half of a line; two of them make a blank row.
  const BoxText none{};
  // Rows 6 to 16 leave nine between the borders, one for each line below, so another line needs a
  // taller box.
  ShowInfoBox({13, 6, 62, 16, Green, Black},
              {
                  {{"  Procesor: ", White}, {" od XT do Pentium III", LightGreen}},
                  {none, none},
                  {{"  Karta graficzna: ", White}, {"  MGA, EGA, VGA, SVGA", LightGreen}},
                  {none, none},
                  {{"  Przetestowane drukarki: ", White}, {"  EPSON FX-1170", LightGreen}},
                  {{"                            EPSON LX-300", LightGreen}, none},
                  {{"                            STAR LC-15", LightGreen}, none},
                  {{"                            STAR LC-20", LightGreen}, none},
                  {{"                            PANASONIC KX P2130", LightGreen}, none},
              });
}
