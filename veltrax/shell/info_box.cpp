#include "veltrax/shell/info_box.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "veltrax/kit/screen_kit.h"

void ShowInfoBox(const BoxFrame& frame, std::initializer_list<BoxLine> lines) {
  DrawFrame(frame.X1, frame.Y1, frame.X2, frame.Y2, frame.Foreground, frame.Background);
  int row = 1;
  // Each line by its place: a line end on the last row would scroll the box.
  for (const BoxLine& line : lines) {
    GotoXY(1, row++);
    for (const BoxText& part : {line.First, line.Second}) {
      TextColor(part.Colour);
      Write(part.Text);
    }
  }
  WaitAndDropKey();
  ClearWorkArea();
}
