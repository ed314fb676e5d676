// tarvo-cli pdf: the printed pages of every case marked for printing, as a PDF on A4.
#include "cli/Console.h"
#include "cli/RenderOutput.h"
#include "render/PrintPage.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace {

constexpr int kPrinterDpi = 600;
constexpr int kMaxDpi = 2400;

} // namespace

int DrawPdf(const CCommandLine& line) {
    int dpi = 0;
    const std::optional<std::string> out = OutputPath(line);
    if (!out || !ReadDpi(line, kPrinterDpi, kMaxDpi, dpi))
        return kExitError;
    CaseDocument document;
    if (!LoadDocumentOrDefault(line, document))
        return kExitError;
    document.bars = LoadBarTableFor(line);

    CGuiSession gui;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) {
        PrintError("PDF を作れません / the PDF cannot be made");
        return kExitError;
    }
    int pages = 0;
    {
        // The whole sheet of paper is the printable area: the margins are the document's.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(dpi);
        pages = PrintMarkedCases(writer, document.settings, document.bars, document.cases);
    }
    if (pages == 0) {
        PrintError("印刷するケースがありません / no case is marked for printing");
        return kExitError;
    }
    if (pages < 0) {
        PrintError("PDF を作れません / the PDF cannot be made");
        return kExitError;
    }
    return WriteOutput(*out, pdf) ? kExitOk : kExitError;
}
