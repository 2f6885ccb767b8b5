// A picture as a PNG file in the palette's colours, for looking at what a test drew.
#pragma once
#include <string>

#include "platform/graphics/framebuffer.h"

// False when the file can't be written.
bool WritePicturePng(const Framebuffer& picture, const std::string& path);
