// Pictures that tests drew, written as PNG files into the build tree for looking at.
#pragma once
#include <string>

#include "platform/graphics/framebuffer.h"

// Writes <build>/snapshots/<name>.png; its path, or empty when it couldn't be written.
std::string SaveSnapshot(const Framebuffer& picture, const std::string& name);
