// tarvo-cli png: the screen view of a case's sheet as a PNG image.
#include "cli/Console.h"
#include "cli/RenderOutput.h"
#include "render/ScreenView.h"

#include <QBuffer>
#include <QImage>

namespace {

// At 96 dpi the image is the screen's 1000 x 2500 pixel scroll area. It grows in proportion, for
// example to 2000 x 5000 at 192 dpi.
constexpr int kScreenDpi = 96;
constexpr int kMaxDpi = 600; // 6250 x 15625 pixels

} // namespace

int DrawPng(const CCommandLine& line) {
    int dpi = 0;
    const std::optional<std::string> out = OutputPath(line);
    if (!out || !ReadDpi(line, kScreenDpi, kMaxDpi, dpi))
        return kExitError;
    CaseDocument document;
    CRTData* record = LoadChosenCase(line, document);
    if (record == nullptr)
        return kExitError;

    CGuiSession gui;
    const QImage image = RenderScreenView(*record, document.bars, document.settings.nFontSize, dpi);
    QByteArray png;
    QBuffer buffer(&png);
    // An empty image, a buffer that will not open and a failed PNG encoding all give the same
    // message.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        PrintError("画像を作れません / the image cannot be made");
        return kExitError;
    }
    // The PNG is complete in memory before the file is touched.
    return WriteOutput(*out, png) ? kExitOk : kExitError;
}
