/*
 * Turns a printer byte stream into a PDF held in memory, sent to a descriptor or put in a file, or
 * turns one of its pages into a PNG. Both ways of drawing start with the same reading and checking
 * step, which yields the pages and the font or sets a failure that ends the call. PaintPage then
 * draws on a cairo surface whose output is gathered in a string, and that string is written out
 * only after cairo has reported no error. The outcome travels in one PdfResult, whose Failure
 * tells which of its other fields count.
 */
#include "platform/pdf/printout_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>


#include "platform/pdf/page_painter.h"
#include "platform/whole_file.h"

namespace {

// The stream read and checked; Failure set when there is nothing to draw.
PrintedDocument ReadChecked(std::string_view stream, PdfResult& result, const MonoFont*& font) {
  PrintedDocument document;
  if (stream.empty()) {
    result.Failure = PdfFailure::EmptyStream;
    return document;
  }
  document = ReadPrinterStream(stream);
  // The order matters: binary data is refused even if some of its bytes would print. The font is
  // looked up last, so callers may dereference it only while Failure is None.
  if (document.ForeignByteAt >= 0) {
    result.Failure = PdfFailure::NotPrinterStream;
    result.ForeignByteAt = document.ForeignByteAt;
  } else if (document.Pages.empty()) {
    result.Failure = PdfFailure::NothingPrinted;
  } else if (!(font = PrintoutFont())) {
    result.Failure = PdfFailure::NoFont;
  }
  return document;
}

bool CairoFailed(cairo_status_t status, PdfResult& result) {
  if (status == CAIRO_STATUS_SUCCESS) return false;
  result.Failure = PdfFailure::Drawing;
  result.CairoStatus = cairo_status_to_string(status);
  return true;
}

// Cairo calls this for each piece of output; closure is the std::string to extend, which must
// outlive the surface.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PdfResult RenderPrintoutPdf(std::string_view stream, std::string& pdf) {
  // Cleared before the checks, so a refused stream doesn't leave the caller's old contents looking
  // like a result.
  pdf.clear();
  PdfResult result;
  const MonoFont* font = nullptr;
  const PrintedDocument document = ReadChecked(stream, result, font);
  if (result.Failure != PdfFailure::None) return result;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendToString, &pdf, A4WidthPoints, A4HeightPoints);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "VELTRAX");
  cairo_t* cr = cairo_create(surface);
  for (const PrintedPage& page : document.Pages) {
    PaintPage(cr, page, *font);
    cairo_show_page(cr);
    ++result.Pages;
  }
  // The status has to be read while the context still exists. Finishing the surface writes the end
  // of the PDF, so its own status is final only after that and must be read before the surface is
  // destroyed.
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t finished = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  // The first error is the one reported, and a partly written PDF is dropped.
  if (CairoFailed(drawn, result) || CairoFailed(finished, result)) pdf.clear();
  return result;
}

PdfResult WritePrintoutPdfToFd(std::string_view stream, int fd) {
  std::string pdf;
  PdfResult result = RenderPrintoutPdf(stream, pdf);
  // Errno is assigned inside the condition, and only when rendering succeeded; 0 means that all
  // went out.
  if (result.Failure == PdfFailure::None && (result.Errno = WriteAllBytes(fd, pdf)) != 0)
    result.Failure = PdfFailure::Writing;
  return result;
}

PdfResult WritePrintoutPdfFile(std::string_view stream, const std::string& hostPath) {
  std::string pdf;
  PdfResult result = RenderPrintoutPdf(stream, pdf);
  if (result.Failure == PdfFailure::None && (result.Errno = ReplaceFileBytes(hostPath, pdf)) != 0)
    result.Failure = PdfFailure::Writing;
  return result;
}

PdfResult WritePrintoutPng(std::string_view stream, int page, double dotsPerInch, const std::string& hostPath) {
  PdfResult result;
  const MonoFont* font = nullptr;
  const PrintedDocument document = ReadChecked(stream, result, font);
  if (result.Failure != PdfFailure::None) return result;
  // Pages are counted among the sheets with ink, as blank ones never enter the document.
  if (page < 1 || page > static_cast<int>(document.Pages.size())) {
    result.Failure = PdfFailure::NoSuchPage;
    return result;
  }
  // Points to pixels: at 100 dots an inch the scale is 1.389, and 595.2756 points become 826.8,
  // cut to 826.
  const double scale = dotsPerInch / 72.0;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(A4WidthPoints * scale),
                                                        static_cast<int>(A4HeightPoints * scale));
  cairo_t* cr = cairo_create(surface);
  // An RGB24 image starts out black, so black letters would not show without this white ground.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  PaintPage(cr, document.Pages[static_cast<std::size_t>(page - 1)], *font);
  result.Pages = 1;
  std::string png;
  // The picture is encoded only if drawing went well; a failure of either step is left in result,
  // which the write below checks.
  if (!CairoFailed(cairo_status(cr), result))
    CairoFailed(cairo_surface_write_to_png_stream(surface, AppendToString, &png), result);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  if (result.Failure == PdfFailure::None && (result.Errno = ReplaceFileBytes(hostPath, png)) != 0)
    result.Failure = PdfFailure::Writing;
  return result;
}

std::string PdfFailureText(const PdfResult& result) {
  switch (result.Failure) {
    case PdfFailure::None: return {};
    case PdfFailure::EmptyStream: return "wydruk jest pusty: nie ma w nim ani jednego bajtu dla drukarki";
    case PdfFailure::NotPrinterStream:
      return "to nie jest wydruk dla drukarki (dane binarne: bajt 0 na pozycji " +
             std::to_string(result.ForeignByteAt) + ")";
    case PdfFailure::NothingPrinted: return "wydruk nie zawiera żadnego znaku do wydrukowania";
    case PdfFailure::NoSuchPage: return "wydruk nie ma takiej strony";
    case PdfFailure::NoFont:
      return "brak czcionki o stałej szerokości z polskimi literami (DejaVu Sans Mono, pakiet fonts-dejavu-core)";
    case PdfFailure::Drawing: return "nie udało się narysować stron: " + result.CairoStatus;
    case PdfFailure::Writing: return "nie udało się zapisać pliku: " + FileErrorText(result.Errno);
  }
  return {};
}
