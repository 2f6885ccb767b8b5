// The graphics screen in a terminal: what the terminal backend asks of a presenter, which
// turns the picture into the terminal's bytes. A terminal without a presenter has no
// graphics, so the programs that never draw a picture link none.
#pragma once
#include <string>

#include "platform/graphics/framebuffer.h"
#include "platform/terminal/colours.h"

struct TerminalGeometry {
  int Columns = 80, Rows = 25;
  int CellWidthPx = 0, CellHeightPx = 0;  // 0: the terminal doesn't say
};

struct PicturePresenter {
  virtual ~PicturePresenter() = default;
  // A cleared terminal of that size: nothing of the picture is shown yet.
  virtual void Begin(const TerminalGeometry& geometry, PaletteMode palette) = 0;
  // Bytes that bring the terminal to the picture; picture.Changed bounds what changed
  // since the last frame.
  virtual std::string Frame(const Framebuffer& picture) = 0;
  // Bytes that take away what a terminal keeps of the pictures apart from its cells.
  virtual std::string End() = 0;
};

// Installed by the graphics presenter (terminal_graphics.h); nullptr: no graphics.
void SetPicturePresenter(PicturePresenter* presenter);
