/*
 * Lays out the overview as aligned columns for a fixed-pitch terminal. A column is as wide as the
 * widest of its heading and every measured cell, counted in terminal cells, with wide East Asian
 * characters counting two. Widths only grow while rows are measured, so every row must be measured
 * before Heading or Row is called. CTextFormat adapts CTextTable to the row-by-row writer and
 * encodes its lines as UTF-8, while CaseTableText makes both passes over a whole table itself.
 */
#include "doc/CaseTableWriters.h"

#include "model/TextCodec.h"

#include <algorithm>

namespace {

// Terminal cells of a character: two for the wide East Asian forms (kanji, kana, full-width
// forms), one for the rest, half-width katakana included.
int CharWidth(wchar_t ch) {
    const auto c = static_cast<char32_t>(ch);
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

int TextWidth(const std::wstring& text) {
    int width = 0;
    for (wchar_t ch : text)
        width += CharWidth(ch);
    return width;
}

std::wstring Pad(const std::wstring& text, int width, bool right) {
    // The max with zero keeps an overlong text unpadded rather than asking for a negative count.
    // "KA" padded to 5 gets three blanks.
    const std::wstring blanks(static_cast<std::size_t>(std::max(0, width - TextWidth(text))), L' ');
    return right ? blanks + text : text + blanks;
}

std::wstring CellText(const CTableCell& cell) {
    // Empty cells print as blanks, and tabs or line breaks become spaces so that each row stays on
    // one line.
    return cell.empty ? std::wstring() : SingleLineText(cell.text);
}

// The columns as wide as their heading and the widest cell of the rows measured.
class CTextTable {
public:
    explicit CTextTable(std::vector<CTableColumn> columns) : m_columns(std::move(columns)) {
        for (const CTableColumn& column : m_columns)
            m_widths.push_back(TextWidth(column.header));
    }

    void Measure(const CTableRow& row) {
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            m_widths[i] = std::max(m_widths[i], TextWidth(CellText(row.cells[i])));
    }

    // The heading row and the rule under it.
    std::wstring Heading() const {
        // The rule under the heading is one dash for each cell of a column's width.
        return Line([&](std::size_t i) { return m_columns[i].header; }) + Line([&](std::size_t i) {
                   return std::wstring(static_cast<std::size_t>(m_widths[i]), L'-');
               });
    }

    std::wstring Row(const CTableRow& row) const {
        return Line([&](std::size_t i) { return CellText(row.cells[i]); });
    }

private:
    template <typename TextFn> std::wstring Line(TextFn textOf) const {
        std::wstring out;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (i > 0)
                out += L"  ";
            // Number columns are right-aligned and all others are left-aligned. Columns are
            // separated by two spaces.
            out += Pad(textOf(i), m_widths[i], m_columns[i].kind == CellKind::Number);
        }
        // Trailing blanks are cut. On an all-blank line find_last_not_of gives npos, npos + 1
        // wraps to 0, and the whole line is erased.
        out.erase(out.find_last_not_of(L' ') + 1);
        return out + L"\n";
    }

    std::vector<CTableColumn> m_columns;
    std::vector<int> m_widths;
};

class CTextFormat : public CTableFormat {
public:
    explicit CTextFormat(std::vector<CTableColumn> columns) : m_table(std::move(columns)) {}
    // Returning true makes WriteTable measure every row before asking for the heading.
    bool Measures() const override { return true; }
    void Measure(const CTableRow& row) override { m_table.Measure(row); }
    std::string Heading() override { return EncodeUtf8(m_table.Heading()); }
    std::string Row(const CTableRow& row) override { return EncodeUtf8(m_table.Row(row)); }

private:
    CTextTable m_table;
};

} // namespace

std::unique_ptr<CTableFormat> TextFormat(std::vector<CTableColumn> columns) {
    return std::make_unique<CTextFormat>(std::move(columns));
}

std::wstring CaseTableText(const CCaseTable& table) {
    CTextTable text(table.columns);
    for (const CTableRow& row : table.rows)
        text.Measure(row);
    std::wstring out = text.Heading();
    for (const CTableRow& row : table.rows)
        out += text.Row(row);
    return out;
}
