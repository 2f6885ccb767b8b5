#include "veltrax/files/delete_entry_screen.h"

#include <string>

#include "platform/codepage.h"
#include "platform/console.h"
#include "platform/directory.h"
#include "platform/keyboard.h"
#include "veltrax/files/dir_listing.h"
#include "veltrax/files/manager_boxes.h"
#include "veltrax/kit/screen_kit.h"

namespace {

// The question is one line of the box: a longer name is cut so that " [Tak/Nie]?" stays
// in view and the line doesn't run into the box's last cell, which would scroll it.
constexpr std::size_t ShownNameCells = 14;

}  // namespace

bool DeleteEntryScreen(const std::string& name) {
  QuestionTone();
  DrawFrame(BoxLeft, BoxTop, BoxRight, BoxBottom, LightRed, Black);
  TextColor(LightRed);
  Write(" Czy skasować "_mz);
  TextColor(White);
  std::string shown = ShownName(name);
  if (shown.size() > ShownNameCells) shown.resize(ShownNameCells);
  Write(shown);
  TextColor(LightRed);
  Write(" [Tak/Nie]?");
  uint8_t k = ReadKey();
  if (k == 0) {
    ReadKey();  // a cursor or function key is a no as a whole
  }
  if (k != 't' && k != 'T') return false;
  if (RemoveEntry(name) != 0) ShowFileError("       Skasowanie niemożliwe !"_mz);
  return true;
}
