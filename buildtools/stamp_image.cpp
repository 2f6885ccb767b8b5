// Writes an executable's fingerprint into its stamp (the zeros after the marker), so that
// the program can tell at start-up whether the file was changed since the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "veltrax/shell/self_stamp.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stamp_image EXECUTABLE\n");
    return 2;
  }
  std::string bytes;
  {
    std::ifstream in(argv[1], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::size_t at = FindSelfStamp(bytes);
  const std::string digits = at == std::string::npos ? std::string() : SelfStampFor(bytes, at);
  if (digits.empty()) {
    std::fprintf(stderr, "stamp_image: no stamp to fill in %s\n", argv[1]);
    return 1;
  }
  bytes.replace(at, digits.size(), digits);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
