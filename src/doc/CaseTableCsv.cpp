#include "doc/CaseTableWriters.h"

#include "model/TextCodec.h"

#include <cstdint>

namespace {

// The characters that make a field quoted, all below 64: the comma, the quote, CR and LF.
constexpr std::uint64_t kQuotedCharacters = std::uint64_t{1} << ',' | std::uint64_t{1} << '"' |
                                            std::uint64_t{1} << '\r' | std::uint64_t{1} << '\n';

// The most bytes a field of the text takes: 4 per character (a doubled quote takes 2) and the
// quotes around.
std::size_t CsvFieldRoom(const std::wstring& text) {
    return 4 * text.size() + 2;
}

char* WriteQuotedCsvField(char* out, const std::wstring& text) {
    *out++ = '"';
    for (wchar_t ch : text) {
        if (ch == L'"')
            *out++ = '"';
        out = WriteUtf8(out, ch);
    }
    *out++ = '"';
    return out;
}

// A CSV field in UTF-8 written at out: quoted, with its quotes doubled, when it holds a comma,
// a quote or a line break. Returns its end.
char* WriteCsvField(char* out, const std::wstring& text) {
    char* const start = out;
    for (wchar_t ch : text) {
        const auto c = static_cast<std::uint32_t>(ch);
        if (c < 64 && (kQuotedCharacters >> c & 1) != 0)
            return WriteQuotedCsvField(start, text);
        out = WriteUtf8(out, ch);
    }
    return out;
}

// One CSV line of the columns' texts, ending in CR LF: written into room enough for every
// field, then cut to its length.
template <typename TextFn> std::string CsvLine(const std::vector<int>& columns, TextFn textOf) {
    std::size_t room = 2;
    for (int column : columns)
        room += 1 + CsvFieldRoom(textOf(column));
    std::string line(room, '\0');
    char* out = line.data();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            *out++ = ',';
        out = WriteCsvField(out, textOf(columns[i]));
    }
    *out++ = '\r';
    *out++ = '\n';
    line.resize(static_cast<std::size_t>(out - line.data()));
    return line;
}

// Tab-separated text: each text on one line, the fields separated by tabs, ending in CR LF.
template <typename TextFn>
void AppendTabLine(std::wstring& out, const std::vector<int>& columns, TextFn textOf) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += L'\t';
        out += SingleLineText(textOf(columns[i]));
    }
    out += L"\r\n";
}

const std::wstring& CellText(const CTableRow& row, int column) {
    static const std::wstring kEmpty;
    const CTableCell& cell = row.cells[column];
    return cell.empty ? kEmpty : cell.text;
}

class CCsvFormat : public CTableFormat {
public:
    explicit CCsvFormat(std::vector<CTableColumn> columns) : m_columns(std::move(columns)) {
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            m_all.push_back(static_cast<int>(i));
    }
    std::string Heading() override {
        return "\xEF\xBB\xBF" + CsvLine(m_all, [&](int column) -> const std::wstring& {
                   return m_columns[column].header;
               });
    }
    std::string Row(const CTableRow& row) override {
        return CsvLine(m_all,
                       [&](int column) -> const std::wstring& { return CellText(row, column); });
    }

private:
    std::vector<CTableColumn> m_columns;
    std::vector<int> m_all;
};

} // namespace

std::unique_ptr<CTableFormat> CsvFormat(std::vector<CTableColumn> columns) {
    return std::make_unique<CCsvFormat>(std::move(columns));
}

std::string CaseTableCsv(const CCaseTable& table) {
    return WriteTable(*CsvFormat(table.columns), table);
}

std::wstring CaseTableTabText(const CCaseTable& table, const CTableSelection& selection) {
    std::wstring out;
    AppendTabLine(out, selection.columns,
                  [&](int column) -> const std::wstring& { return table.columns[column].header; });
    for (int row : selection.rows)
        AppendTabLine(out, selection.columns, [&](int column) -> const std::wstring& {
            return CellText(table.rows[row], column);
        });
    return out;
}
