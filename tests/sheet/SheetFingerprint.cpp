/*
 * Reduces a case to fingerprints: the result is calculated once, its clipboard text is hashed
 * whole and line by line, and the screen and each printed page are drawn onto a recording surface
 * whose calls are hashed in order. ColumnsOf writes these as the stored hexadecimal columns, and
 * LinesOf reads the lines column back for a line diff. Every hash goes through one FNV-1a
 * accumulator, so any change of a call's kind, point, text, font, alignment or brush changes the
 * value.
 */
#include "SheetFingerprint.h"

#include "RecordingSurface.h"
#include "ShippedBarTable.h"
#include "calc/Calculate.h"
#include "sheet/Sheet.h"

#include <cstdio>

namespace {

// FNV-1a over 64 bits.
class Hash {
public:
    // Feeds all eight bytes, lowest first, so every value counts as the same width whatever its
    // type.
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            m_h ^= (v >> (8 * i)) & 0xFF;
            m_h *= 0x100000001b3ULL;
        }
    }
    void Add(const std::wstring& s) {
        // The length goes in first so that different splits of the same characters, such as
        // "ab"+"c" and "a"+"bc", hash differently.
        Add(s.size());
        for (wchar_t c : s)
            Add(static_cast<std::uint64_t>(c));
    }
    std::uint64_t Value() const { return m_h; }

private:
    std::uint64_t m_h = 0xcbf29ce484222325ULL;
};

// Hashes every recorded call in drawing order, so reordering calls also changes the value.
std::uint64_t Drawn(const CRTData& c, const CDesignResult& r, int dpi, int fh, int x0, int y0,
                    SheetPart part) {
    CRecordingSurface s(dpi, dpi);
    DrawSheet(s, c, r, fh, x0, y0, part);
    Hash h;
    for (const RecordedOp& op : s.Ops()) {
        h.Add(op.kind);
        h.Add(op.points.size());
        for (const SurfacePoint& p : op.points) {
            h.Add(static_cast<std::uint64_t>(p.x));
            h.Add(static_cast<std::uint64_t>(p.y));
        }
        h.Add(op.text);
        h.Add(static_cast<std::uint64_t>(op.font.height));
        h.Add(static_cast<std::uint64_t>(op.font.escapement));
        h.Add(static_cast<std::uint64_t>(op.font.pitch));
        h.Add(op.font.face);
        h.Add(op.align);
        h.Add(op.brush.kind);
        h.Add(op.brush.color);
        h.Add(static_cast<std::uint64_t>(op.brush.hatchStyle));
    }
    return h.Value();
}

std::string Hex(std::uint64_t v) {
    // Sixteen hexadecimal digits plus the terminator fit in the buffer.
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

} // namespace

SheetFingerprint FingerprintOf(const CRTData& c) {
    SheetFingerprint f;
    const CDesignResult r = Calculate(c, ShippedBarTable());
    const std::wstring text = SheetText(c, r);
    Hash h;
    h.Add(text);
    f.text = h.Value();
    for (const std::wstring& line : TextLines(text))
        f.lines.push_back(LineFingerprint(line));
    f.screen = Drawn(c, r, 96, 15, 30, 0, SheetPart::Whole);
    f.page1 = Drawn(c, r, 600, 83, 200, 300, SheetPart::FirstPage);
    f.page2 = Drawn(c, r, 600, 83, 200, 300, SheetPart::SecondPage);
    // page3 stays 0 when no seismic check is asked; ColumnsOf then writes "-".
    if (c.SeismicAsked())
        f.page3 = Drawn(c, r, 600, 83, 200, 300, SheetPart::SeismicPage);
    return f;
}

std::map<std::string, std::string> ColumnsOf(const SheetFingerprint& f) {
    std::string lines;
    for (std::uint16_t line : f.lines) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(line));
        lines += digits;
    }
    return {{"text", Hex(f.text)},     {"lines", lines},
            {"screen", Hex(f.screen)}, {"page1", Hex(f.page1)},
            {"page2", Hex(f.page2)},   {"page3", f.page3 ? Hex(f.page3) : "-"}};
}

std::vector<std::uint16_t> LinesOf(const std::string& column) {
    std::vector<std::uint16_t> lines;
    // A trailing group of fewer than four digits is dropped.
    for (std::size_t i = 0; i + 4 <= column.size(); i += 4)
        lines.push_back(static_cast<std::uint16_t>(std::stoul(column.substr(i, 4), nullptr, 16)));
    return lines;
}

std::vector<std::wstring> TextLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::size_t stop = end;
        // Strips one '\r' before the '\n', so "a\r\nb\r\n" gives {"a", "b"} with no empty last
        // line; empty text gives no lines.
        if (stop > start && text[stop - 1] == L'\r')
            --stop;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

std::uint16_t LineFingerprint(const std::wstring& line) {
    Hash h;
    h.Add(line);
    const std::uint64_t v = h.Value();
    // Folds the 64-bit hash to 16 bits by XOR of its four 16-bit quarters.
    return static_cast<std::uint16_t>(v ^ (v >> 16) ^ (v >> 32) ^ (v >> 48));
}
