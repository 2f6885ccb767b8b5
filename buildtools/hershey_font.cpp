// Turns a Hershey font file (.jhf, one glyph per line for the characters 32 to 126) into the
// program's stroked font table, indexed by Mazovia byte. The Polish letters, which the
// Hershey sets lack, are their base letters with an acute, a dot, an ogonek or a stroke.
//
//   hershey_font INPUT.jhf OUTPUT.cpp
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Point {
  int X, Y;
  bool Draw;
};

struct Glyph {
  int Left = 0, Right = 0;
  std::vector<Point> Points;
};

// A .jhf record: number (5), vertex count (3), then that many coordinate pairs, the first
// being the left and right margins; " R" lifts the pen. Long records may go on over the
// following lines.
bool ReadGlyphs(const char* path, std::vector<Glyph>& glyphs) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 10) continue;
    const int count = std::stoi(line.substr(5, 3));
    std::string pairs = line.substr(8);
    while (static_cast<int>(pairs.size()) < 2 * count && std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      pairs += line;
    }
    if (static_cast<int>(pairs.size()) < 2 * count) return false;
    Glyph g;
    g.Left = pairs[0] - 'R';
    g.Right = pairs[1] - 'R';
    bool penDown = false;
    for (int i = 1; i < count; ++i) {
      const char a = pairs[static_cast<std::size_t>(2 * i)];
      const char b = pairs[static_cast<std::size_t>(2 * i + 1)];
      if (a == ' ' && b == 'R') {
        penDown = false;
        continue;
      }
      g.Points.push_back({a - 'R', b - 'R', penDown});
      penDown = true;
    }
    glyphs.push_back(g);
  }
  return glyphs.size() >= 95;
}

struct Box {
  int MinX = 127, MaxX = -128, MinY = 127, MaxY = -128;
};

Box BoxOf(const Glyph& g) {
  Box b;
  for (const Point& p : g.Points) {
    b.MinX = std::min(b.MinX, p.X);
    b.MaxX = std::max(b.MaxX, p.X);
    b.MinY = std::min(b.MinY, p.Y);
    b.MaxY = std::max(b.MaxY, p.Y);
  }
  return b;
}

void AddStroke(Glyph& g, std::initializer_list<Point> points) {
  bool first = true;
  for (Point p : points) {
    p.Draw = !first;
    g.Points.push_back(p);
    first = false;
  }
}

enum class Mark { Acute, Dot, Ogonek, Stroke };

// The marks are drawn twice, one unit apart, to match the weight of the doubled strokes
// of the serif faces.
Glyph Compose(const Glyph& base, Mark mark, bool capital) {
  Glyph g = base;
  const Box b = BoxOf(base);
  const int cx = (b.MinX + b.MaxX) / 2;
  const int top = b.MinY;
  switch (mark) {
    case Mark::Acute: {
      const int low = top - 2, high = capital ? top - 6 : top - 7;
      AddStroke(g, {{cx - 1, low, false}, {cx + 3, high, false}});
      AddStroke(g, {{cx, low, false}, {cx + 4, high, false}});
      break;
    }
    case Mark::Dot: {
      const int y = top - 4;
      for (int dy = -1; dy <= 1; ++dy) AddStroke(g, {{cx - 1, y + dy, false}, {cx + 1, y + dy, false}});
      break;
    }
    case Mark::Ogonek: {
      const int x = b.MaxX - 2, y = b.MaxY;
      AddStroke(g, {{x, y, false}, {x - 2, y + 2, false}, {x - 2, y + 4, false}, {x, y + 5, false},
                    {x + 2, y + 4, false}});
      AddStroke(g, {{x + 1, y, false}, {x - 1, y + 2, false}, {x - 1, y + 4, false}});
      break;
    }
    case Mark::Stroke: {
      // Across the stem: for the capital its left-hand stem, for the small letter its middle.
      const int stem = capital ? b.MinX + 4 : cx;
      const int mid = (b.MinY + b.MaxY) / 2 + (capital ? 1 : 0);
      AddStroke(g, {{stem - 4, mid + 2, false}, {stem + 4, mid - 3, false}});
      AddStroke(g, {{stem - 4, mid + 3, false}, {stem + 4, mid - 2, false}});
      break;
    }
  }
  return g;
}

struct Polish {
  unsigned char Byte;
  char Base;
  Mark Kind;
};

// The Polish letters at their Mazovia codes.
const Polish PolishLetters[] = {
    {0x86, 'a', Mark::Ogonek}, {0x8D, 'c', Mark::Acute}, {0x91, 'e', Mark::Ogonek},
    {0x92, 'l', Mark::Stroke}, {0xA4, 'n', Mark::Acute}, {0xA2, 'o', Mark::Acute},
    {0x9E, 's', Mark::Acute},  {0xA6, 'z', Mark::Acute}, {0xA7, 'z', Mark::Dot},
    {0x8F, 'A', Mark::Ogonek}, {0x95, 'C', Mark::Acute}, {0x90, 'E', Mark::Ogonek},
    {0x9C, 'L', Mark::Stroke}, {0xA5, 'N', Mark::Acute}, {0xA3, 'O', Mark::Acute},
    {0x98, 'S', Mark::Acute},  {0xA0, 'Z', Mark::Acute}, {0xA1, 'Z', Mark::Dot},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hershey_font INPUT.jhf OUTPUT.cpp\n");
    return 2;
  }
  std::vector<Glyph> ascii;
  if (!ReadGlyphs(argv[1], ascii)) {
    std::fprintf(stderr, "hershey_font: %s is not a Hershey font file\n", argv[1]);
    return 1;
  }
  std::map<int, Glyph> table;
  for (int c = 32; c <= 126; ++c) table[c] = ascii[static_cast<std::size_t>(c - 32)];
  for (const Polish& p : PolishLetters)
    table[p.Byte] = Compose(table[p.Base], p.Kind, p.Base >= 'A' && p.Base <= 'Z');

  std::string out;
  out += "// Generated by buildtools/hershey_font.cpp from the Hershey font data; do not edit.\n";
  out += "#include \"platform/graphics/stroke_font.h\"\n\n";
  out += "const StrokePoint StrokeFontPoints[] = {\n";
  std::map<int, std::pair<int, int>> ranges;
  int at = 0;
  for (const auto& [byte, g] : table) {
    ranges[byte] = {at, static_cast<int>(g.Points.size())};
    for (const Point& p : g.Points) {
      out += "  {" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ", " +
             (p.Draw ? "true" : "false") + "},\n";
    }
    at += static_cast<int>(g.Points.size());
  }
  out += "  {0, 0, false},\n};\n\n";
  out += "const StrokeGlyph StrokeFontGlyphs[256] = {\n";
  for (int byte = 0; byte < 256; ++byte) {
    auto it = table.find(byte);
    if (it == table.end()) {
      out += "  {},\n";
      continue;
    }
    out += "  {" + std::to_string(it->second.Left) + ", " + std::to_string(it->second.Right) + ", " +
           std::to_string(ranges[byte].first) + ", " + std::to_string(ranges[byte].second) + "},\n";
  }
  out += "};\n\n";
  const Box h = BoxOf(table['H']);
  out += "const int StrokeFontCapTop = " + std::to_string(h.MinY) + ";\n";
  out += "const int StrokeFontBaseline = " + std::to_string(h.MaxY) + ";\n";

  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out;
  return file ? 0 : 1;
}
