/*
 * Creates the snapshot directory if needed, writes the picture there as PNG and returns the file's
 * path.
 */
#include "tests/support/snapshot.h"

#include <sys/stat.h>

#include "platform/graphics/png_file.h"

std::string SaveSnapshot(const Framebuffer& picture, const std::string& name) {
  const std::string dir = VELTRAX_SNAPSHOT_DIR;
  mkdir(dir.c_str(), 0755);
  const std::string path = dir + "/" + name + ".png";
  return WritePicturePng(picture, path) ? path : std::string();
}
