// tarvo-cli pdf: the printed pages of every case marked for printing, as a PDF on A4, drawn by
// the drawing program (PdfDrawing.cpp).
#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/DrawingCommands.h"

namespace {

const CliOption kPdfDpiOption = {"dpi", "D", "印刷の解像度（ドット/インチ）。既定: 600。上限: 2400",
                                 "printer resolution in dots per inch; default 600, at most 2400"};

} // namespace

const CliCommand kPdfCommand = {
    "pdf",
    "[FILE.tarvo] -o OUT.pdf [--dpi D] [--reinf PATH]",
    "印刷マークの付いた全ケースの計算書を、印刷と同じく 1 ケース 2 ページ（枠とページ番号は\n"
    "ファイルの設定どおり）で A4 の PDF に書きます。FILE を省略すると新規の既定ケースです。\n",
    "Writes the printed pages of every case marked for printing, two pages per case with the\n"
    "frame and page numbers the file asks for, to an A4 PDF. Without FILE: a new default case.\n",
    {kOutputOption, kPdfDpiOption, kReinfOption},
    0,
    1,
    nullptr,
};
