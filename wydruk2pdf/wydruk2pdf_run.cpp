/*
 * Turns a saved printout into a PDF: the arguments are checked, the printout is read whole into
 * memory, and the PDF is written from there. Texts are appended to the caller's strings and not
 * printed, and a failure with a file goes through Fail, which names that file and gives 1.
 */
#include "wydruk2pdf/wydruk2pdf_run.h"

#include "platform/pdf/printout_pdf.h"
#include "platform/sysio.h"
#include "platform/whole_file.h"

namespace {

constexpr const char* Usage =
    "Użycie: wydruk2pdf WYDRUK [plik.pdf]\n"
    "Zamienia zapisany wydruk (bajty wysłane do drukarki, np. plik WYDRUK) w plik PDF\n"
    "do wydrukowania na dowolnej drukarce. Bez drugiego argumentu PDF dostaje nazwę\n"
    "wydruku z rozszerzeniem .pdf.\n";

int Fail(std::string& err, const std::string& name, const std::string& why) {
  err += "wydruk2pdf: " + name + ": " + why + "\n";
  return 1;
}

}  // namespace

std::string DefaultPdfName(const std::string& printoutName) {
  const auto slash = printoutName.rfind('/');
  const auto dot = printoutName.rfind('.');
  // The dot must come after the first character of the file's own name: in "a/.b" the slash is at
  // 1 and the dot at 2, not past 2, so the result is "a/.b.pdf".
  const bool hasExtension = dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
  return (hasExtension ? printoutName.substr(0, dot) : printoutName) + ".pdf";
}

int RunWydruk2Pdf(const std::vector<std::string>& args, std::string& out, std::string& err) {
  // Must come before the PDF is written, so that passing the limit is an error to report and not a
  // signal that ends the process.
  FailWritesPastFileSizeLimit();
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "/?" || args[0] == "/h")) {
    out += Usage;
    return 0;
  }
  // The empty list is tested first, since the later tests read args[0].
  if (args.empty() || args.size() > 2 || args[0].empty() || (args.size() == 2 && args[1].empty())) {
    err += Usage;
    return 2;
  }
  const std::string& printoutName = args[0];
  const std::string pdfName = args.size() == 2 ? args[1] : DefaultPdfName(printoutName);
  std::string stream;
  if (const int e = ReadFileBytes(printoutName, stream))
    return Fail(err, printoutName, "nie można odczytać pliku: " + FileErrorText(e));
  // Compares the files, not their names, and before writing, which would replace the printout.
  if (SameFile(printoutName, pdfName))
    return Fail(err, pdfName, "to ten sam plik co wydruk; podaj inną nazwę pliku PDF");
  const PdfResult result = WritePrintoutPdfFile(stream, pdfName);
  // Only a writing failure is laid to the PDF; the others name the printout.
  switch (result.Failure) {
    case PdfFailure::None: return 0;
    case PdfFailure::Writing: return Fail(err, pdfName, PdfFailureText(result));
    default: return Fail(err, printoutName, PdfFailureText(result));
  }
}
