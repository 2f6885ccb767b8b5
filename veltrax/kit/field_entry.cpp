#include "veltrax/kit/field_entry.h"

#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/speaker.h"
#include "veltrax/kit/screen_kit.h"

std::string EnterField(int column, int row, int blanks, std::size_t maxLength) {
  ColourOnBlack(Yellow);
  GotoXY(column, row);
  Write(std::string(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' '));
  GotoXY(column, row);
  SetCursorVisible(true);
  std::string typed = ReadLn(maxLength);
  SetCursorVisible(false);
  return typed;
}

std::string CapitaliseFirst(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

void RefusedNumberTone() { PlayTone(200, 100); }
