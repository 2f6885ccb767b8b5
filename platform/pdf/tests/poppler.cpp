/*
 * Runs poppler's command-line tools on a PDF and turns what they print into pages of text, words
 * with positions, fonts and a page count that tests can compare. Each reader takes the tool's
 * output as one string and walks it line by line, so it depends on how that tool lays out its
 * lines. A tool that prints nothing leads to an empty result, or to -1 for the page count.
 */
#include "platform/pdf/tests/poppler.h"

#include <sstream>

#include "tests/support/tool_process.h"

namespace {

std::string Output(const std::string& tool, const std::vector<std::string>& args) {
  return RunTool("/usr/bin/" + tool, "/", args).Out;
}

// An attribute's value in a line of pdftotext's -bbox output.
double Attribute(const std::string& line, const std::string& name) {
  // Gives -1 when the attribute is absent. The 2 skips the equals sign and the opening quote, and
  // stod stops at the closing one.
  const auto at = line.find(name + "=\"");
  return at == std::string::npos ? -1 : std::stod(line.substr(at + name.size() + 2));
}

// The ampersand is replaced last, so that "&amp;lt;" ends as the text "&lt;" and not as "<".
std::string Unescaped(std::string s) {
  for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                          {"&amp;", "&"}})
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
  return s;
}

}  // namespace

std::vector<std::vector<std::string>> PdfTextPages(const std::string& pdfPath) {
  const std::string text = Output("pdftotext", {"-layout", "-enc", "UTF-8", pdfPath, "-"});
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // pdftotext ends a page with a form feed and no newline, so the feed heads the next page's
    // first line. The last feed opens a page with nothing on it, which the loop at the end
    // removes.
    for (auto ff = line.find('\f'); ff != std::string::npos; ff = line.find('\f')) {
      pages.emplace_back();
      line.erase(0, ff + 1);
    }
    // For a line of blanks only, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    if (!line.empty()) pages.back().push_back(line);
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

std::string SqueezeBlanks(const std::string& line) {
  // A blank is kept only after a non-blank, so at most one is left at the end to remove: "  a   b
  // " gives "a b".
  std::string out;
  for (char c : line)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::vector<std::string>> SqueezeBlanks(const std::vector<std::vector<std::string>>& pages) {
  auto out = pages;
  for (auto& page : out)
    for (auto& line : page) line = SqueezeBlanks(line);
  return out;
}

int PdfPageCount(const std::string& pdfPath) {
  std::istringstream lines(Output("pdfinfo", {pdfPath}));
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("Pages:")) return std::stoi(line.substr(6));
  return -1;
}

std::vector<PdfFontRow> PdfFonts(const std::string& pdfPath) {
  std::vector<PdfFontRow> fonts;
  std::istringstream lines(Output("pdffonts", {pdfPath}));
  std::string line;
  std::getline(lines, line);  // the heading
  std::getline(lines, line);  // its rule
  while (std::getline(lines, line)) {
    // name type [type2] encoding emb sub uni object ID: read from both ends.
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    // The embedded flag is fifth from the end, however many words the type takes: "X CID TrueType
    // Identity-H yes yes yes 12 0" has nine words, and index 4 is the first "yes". Type then holds
    // just "CID". Seven words at least keep that index past the name and type.
    if (words.size() < 7) continue;
    fonts.push_back({words[0], words[1], words[words.size() - 5] == "yes"});
  }
  return fonts;
}

std::string FontFaults(const std::string& pdfPath, const std::string& face) {
  const std::vector<PdfFontRow> fonts = PdfFonts(pdfPath);
  if (fonts.empty()) return "no font";
  std::string faults;
  for (const PdfFontRow& font : fonts) {
    // Searched for inside the name, because an embedded subset carries a tag before the face's
    // name.
    if (font.Name.find(face) == std::string::npos) faults += font.Name + " is another face; ";
    if (!font.Embedded) faults += font.Name + " is not embedded; ";
  }
  return faults;
}

std::vector<PdfWord> PdfWords(const std::string& pdfPath) {
  std::vector<PdfWord> words;
  std::istringstream lines(Output("pdftotext", {"-bbox", "-enc", "UTF-8", pdfPath, "-"}));
  int page = 0;
  for (std::string line; std::getline(lines, line);) {
    // A page's tag comes before its words, so the count is already right when they are read.
    if (line.find("<page ") != std::string::npos) ++page;
    const auto open = line.find("<word ");
    if (open == std::string::npos) continue;
    const auto textStart = line.find('>', open) + 1;
    const auto textEnd = line.find("</word>", textStart);
    words.push_back({page, Attribute(line, "xMin"), Attribute(line, "yMin"),
                     Unescaped(line.substr(textStart, textEnd - textStart))});
  }
  return words;
}
