// Drawing a printout as a PDF in memory, the way the pdf targets of LPT1 and wydruk2pdf
// do before they write it: the VAT invoice of an EPSON model (condensed names, the
// biggest of the printouts), a STAR bill and the two pages of a transfer order.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "platform/pdf/printout_pdf.h"
#include "platform/pdf/tests/printout_streams.h"

namespace {

void Render(benchmark::State& state, const Printout& printout) {
  std::string pdf;
  for (auto _ : state) {
    RenderPrintoutPdf(printout.Bytes, pdf);
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(pdf.size());
}

void BM_VatInvoiceEpson(benchmark::State& state) { Render(state, VatInvoicePrintout(EpsonModel)); }
void BM_BillStar(benchmark::State& state) { Render(state, BillPrintout(StarModel)); }
void BM_TransferOrderEpson(benchmark::State& state) { Render(state, TransferOrderPrintout(EpsonModel)); }

BENCHMARK(BM_VatInvoiceEpson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillStar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferOrderEpson)->Unit(benchmark::kMillisecond);

double MillisecondsPerInvoice(int rounds) {
  const Printout invoice = VatInvoicePrintout(EpsonModel);
  std::string pdf;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) RenderPrintoutPdf(invoice.Bytes, pdf);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return took.count() / rounds;
}

}  // namespace

int main(int argc, char** argv) {
  // The first printout of a process also finds the font (fontconfig's start): what
  // wydruk2pdf pays, and the program once for all its printouts.
  const double first = MillisecondsPerInvoice(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("PDF of a VAT invoice printout: %.2f ms, the first of a process %.2f ms (target < 50 ms)\n",
              MillisecondsPerInvoice(50), first);
  return 0;
}
