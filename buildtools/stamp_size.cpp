// Writes an executable's own size into its size stamp (the zeros after the marker), so
// that the program can tell at start-up whether the file was changed since the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: stamp_size EXECUTABLE\n");
    return 2;
  }
  std::string bytes;
  {
    std::ifstream in(argv[1], std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string marker = "VELTRAX-SIZE-STAMP:";
  std::size_t at = bytes.find(marker);
  if (at == std::string::npos) {
    std::fprintf(stderr, "stamp_size: no size stamp in %s\n", argv[1]);
    return 1;
  }
  std::string digits = std::to_string(bytes.size());
  digits.insert(0, 12 - digits.size(), '0');
  bytes.replace(at + marker.size(), 12, digits);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
