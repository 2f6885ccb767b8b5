/*
 * Writes a framebuffer as an 8-bit palette PNG, one byte a pixel: WritePicturePng owns the file
 * and the libpng structures, while WriteImage sends header, palette and rows in that order.
 */
#include "platform/graphics/png_file.h"

#include <png.h>

#include <cstdio>

#include "platform/vga_palette.h"

namespace {

// libpng reports its errors by a long jump back to here.
bool WriteImage(png_structp png, png_infop info, const Framebuffer& picture, std::FILE* file) {
  // An error in any libpng call below returns here with a nonzero value, so cleanup stays with the
  // caller.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, GraphWidth, GraphHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = {VgaPalette[i].R, VgaPalette[i].G, VgaPalette[i].B};
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < GraphHeight; ++y) png_write_row(png, picture.Pixels[y]);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool WritePicturePng(const Framebuffer& picture, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info && WriteImage(png, info, picture, file);
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // fclose runs even when ok is false, and its failure counts because buffered bytes may be
  // written only then.
  return std::fclose(file) == 0 && ok;
}
