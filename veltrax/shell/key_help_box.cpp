/*
 * Shows the keys of the goods list and of the sender and seller lists as one fixed table, with key
 * names in yellow and their meaning in green, and leaves drawing, waiting and clearing to
 * ShowInfoBox.
 */
#include "platform/codepage.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/shell/end_menu_boxes.h"
#include "veltrax/shell/info_box.h"

void KeyHelpBox() {
  const BoxText none{};
  // Rows 5 to 23 leave 17 inside the borders, exactly the number of lines below. Columns 8 to 64
  // leave 55, and the longest line, the one for P, takes 54. The codes \x18 and \x19 are the up
  // and down arrows of the DOS character set.
  ShowInfoBox({8, 5, 64, 23, Green, Black},
              {
                  {{"  Klawisze obsługujące bazę danych towarów:"_mz, White}, none},
                  {{"     \x18,\x19  ", Yellow}, {"   uaktywnienie i poruszanie kursorem", LightGreen}},
                  {{"     Del  ", Yellow}, {"   kasowanie pozycji", LightGreen}},
                  {{"     Ins  ", Yellow}, {"   wybór z bazy"_mz, LightGreen}},
                  {{"             (także dwukrotne Enter)"_mz, LightGreen}, none},
                  {{"     Home ", Yellow}, {"   dopisywanie do bazy", LightGreen}},
                  {{"     Enter", Yellow}, {"   wybranie pozycji z bazy", LightGreen}},
                  {{"     Esc  ", Yellow}, {"   zaniechanie wyboru z bazy", LightGreen}},
                  {none, none},
                  {{"  Klawisze obsługujące wybór nadawców i sprzedawców:"_mz, White}, none},
                  {{"     Ins  ", Yellow}, {"   wybór z bazy"_mz, LightGreen}},
                  {{"             (również wpisanie pustej nazwy)"_mz, LightGreen}, none},
                  {{"     Home ", Yellow}, {"   dopisywanie do bazy", LightGreen}},
                  {{"     Enter", Yellow}, {"   wybranie pozycji z bazy", LightGreen}},
                  {{"     Esc  ", Yellow}, {"   zaniechanie wyboru z bazy", LightGreen}},
                  {{"     G  ", Yellow}, {"     regulowanie należności gotówką"_mz, LightGreen}},
                  {{"     P  ", Yellow}, {"     regulowanie należności przelewem bankowym"_mz, LightGreen}},
              });
}
