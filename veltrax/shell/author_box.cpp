/*
 * Shows the program's version, its edition and where to find help in an info box, each row being a
 * light green label followed by a white value.
 */
#include <string>

#include "platform/codepage.h"
#include "veltrax/kit/program_state.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/shell/end_menu_boxes.h"
#include "veltrax/shell/info_box.h"

void AuthorBox() {
  // A row takes two parts, so a blank row needs the empty one twice.
  const BoxText none{};
  const std::string program = "VELTRAX " + VersionText();
  ShowInfoBox({15, 11, 64, 18, LightGreen, Green},
              {
                  {{"  Program:  ", LightGreen}, {program, White}},
                  {{"  Wydanie:  ", LightGreen}, {"dla systemu Linux, w terminalu", White}},
                  {none, none},
                  {{"  Pomoc:    ", LightGreen}, {"veltrax /h  - składnia wywołania"_mz, White}},
                  {{"            ", LightGreen}, {"README.md   - opis programu", White}},
                  {none, none},
              });
}
