// The time to print the help text: from the help window's Print command until the PDF that
// the print queue writes is complete on disk.  Runs against the print server of
// scripts/private-cups.sh (CUPS_SERVER set by the caller), whose default queue writes PDF.
//
//   print_bench QUEUE_PDF DIRECT_PDF [RUNS]
//
// Prints "print cups_first 1 MS MS" for the first job of the fresh server, "print cups COUNT
// MEDIAN_MS WORST_MS" for the jobs after it, the whole way through the queue, and
// "print qprinter COUNT MEDIAN_MS WORST_MS" for the same document written by Qt straight to
// a PDF file, which leaves out the print server.
#include <QApplication>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/help/help_printing.h"
#include "core/help/how_to_play_text.h"
#include "print/qt_printer_device.h"
#include "ui/look/program_fonts.h"
#include "ui/look/widget_look.h"

namespace {

using Clock = std::chrono::steady_clock;

// A PDF is whole once it ends with its end-of-file marker.  The queue's PDF driver wraps it
// in printer job language, which then ends the file with the job's closing escape.
bool wholePdf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string jobEnd = "\x1b%-12345X";
    const auto end = bytes.find_last_not_of("\r\n");
    if (end == std::string::npos)
        return false;
    const std::string_view kept(bytes.data(), end + 1);
    return kept.ends_with("%%EOF")
           || (kept.ends_with(jobEnd) && kept.find("%%EOF") != std::string_view::npos);
}

double printOnce(QtPrinterDevice& printer, const std::filesystem::path& pdf)
{
    std::filesystem::remove(pdf);
    const std::string text = howToPlayText();
    const auto start = Clock::now();
    if (const auto failure = printHelpText(printer, text)) {
        std::fprintf(stderr, "print_bench: %s\n", failure->c_str());
        std::exit(1);
    }
    while (!wholePdf(pdf)) {
        if (Clock::now() - start > std::chrono::seconds(60)) {
            std::fprintf(stderr, "print_bench: no whole PDF at %s after 60 s\n", pdf.c_str());
            std::exit(1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char* way, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    std::printf("print %s %zu %.1f %.1f\n", way, samples.size(), samples[samples.size() / 2],
                samples.back());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: print_bench QUEUE_PDF DIRECT_PDF [RUNS]\n");
        return 2;
    }
    const std::filesystem::path queuePdf = argv[1], directPdf = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // With the fonts the game starts with (ui/look/program_fonts.h).
    std::thread fonts = chooseProgramFonts(programFaces());
    QApplication app(argc, argv);
    if (fonts.joinable())
        fonts.join();

    QtPrinterDevice queue;
    QtPrinterDevice direct([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(directPdf.string()));
    });
    // The first job of a fresh print server also starts its filters for the first time.
    const double first = printOnce(queue, queuePdf);
    std::vector<double> throughQueue, straight;
    for (int i = 0; i < runs; ++i) {
        throughQueue.push_back(printOnce(queue, queuePdf));
        straight.push_back(printOnce(direct, directPdf));
    }
    report("cups_first", {first});
    report("cups", throughQueue);
    report("qprinter", straight);
    return 0;
}
