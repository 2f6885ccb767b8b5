// Pictures in the terminal through libchafa: the terminal's own pixels where it has them
// (sixel, kitty, iTerm images), coloured symbol cells elsewhere (tmux, the Linux console).
// The picture fills the terminal keeping its 4:3 shape, centred.
#pragma once
#include <memory>

#include "platform/terminal/picture.h"

enum class PictureKind { Symbols, Sixels, Kitty, Iterm };

// What the terminal described by the environment (TERM, TMUX, TERM_PROGRAM, ...) can show;
// pixels only where it also tells its cell size in pixels.
PictureKind ChoosePictureKind(char** environment, const TerminalGeometry& geometry);

// A presenter for the terminal that the environment describes.
std::unique_ptr<PicturePresenter> NewPicturePresenter(char** environment);

// Gives the process's terminal (InstallTerminal first) its graphics.
void InstallTerminalGraphics();
