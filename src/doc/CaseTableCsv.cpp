#include "doc/CaseTableWriters.h"

#include "model/TextCodec.h"

#include <algorithm>
#include <cstdint>

namespace {

bool NeedsQuotes(const std::wstring& text) {
    for (wchar_t ch : text) {
        if (ch == L',' || ch == L'"' || ch == L'\r' || ch == L'\n')
            return true;
    }
    return false;
}

// The characters that make a field quoted, all below 64: the comma, the quote, CR and LF.
constexpr std::uint64_t kQuotedCharacters = std::uint64_t{1} << ',' | std::uint64_t{1} << '"' |
                                            std::uint64_t{1} << '\r' | std::uint64_t{1} << '\n';

// Most fields of a row, a number or a verdict, are short and plain ASCII: copied as they are
// in one pass. False, with nothing appended, for any other field.
bool AppendPlainField(std::string& out, const std::wstring& text) {
    char plain[32];
    if (text.size() > sizeof plain)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<std::uint32_t>(text[i]);
        if (c >= 0x80 || (c < 64 && (kQuotedCharacters >> c & 1) != 0))
            return false;
        plain[i] = static_cast<char>(c);
    }
    out.append(plain, text.size());
    return true;
}

// A CSV field in UTF-8: quoted, with its quotes doubled, when it holds a comma, a quote or a
// line break.
void AppendCsvField(std::string& out, const std::wstring& text) {
    if (AppendPlainField(out, text))
        return;
    if (!NeedsQuotes(text)) {
        AppendUtf8(out, text);
        return;
    }
    std::wstring quoted = L"\"";
    for (wchar_t ch : text) {
        if (ch == L'"')
            quoted += L'"';
        quoted += ch;
    }
    quoted += L'"';
    AppendUtf8(out, quoted);
}

void AppendTabField(std::wstring& out, const std::wstring& text) {
    out += SingleLineText(text);
}

// Appends one line of the columns, each text passed through field, ending in CR LF.
template <typename Out, typename TextFn, typename FieldFn>
void AppendLine(Out& out, const std::vector<int>& columns, char delimiter, TextFn textOf,
                FieldFn field) {
    using Char = typename Out::value_type;
    bool first = true;
    for (int column : columns) {
        if (!first)
            out += static_cast<Char>(delimiter);
        first = false;
        field(out, textOf(column));
    }
    out += static_cast<Char>('\r');
    out += static_cast<Char>('\n');
}

template <typename Out, typename FieldFn>
void AppendHeading(Out& out, const std::vector<CTableColumn>& columns,
                   const std::vector<int>& selected, char delimiter, FieldFn field) {
    AppendLine(
        out, selected, delimiter,
        [&](int column) -> const std::wstring& { return columns[column].header; }, field);
}

template <typename Out, typename FieldFn>
void AppendRow(Out& out, const CTableRow& row, const std::vector<int>& selected, char delimiter,
               FieldFn field) {
    static const std::wstring kEmpty;
    AppendLine(
        out, selected, delimiter,
        [&](int column) -> const std::wstring& {
            const CTableCell& cell = row.cells[column];
            return cell.empty ? kEmpty : cell.text;
        },
        field);
}

class CCsvFormat : public CTableFormat {
public:
    explicit CCsvFormat(std::vector<CTableColumn> columns) : m_columns(std::move(columns)) {
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            m_all.push_back(static_cast<int>(i));
    }
    std::string Heading() override {
        std::string out = "\xEF\xBB\xBF";
        AppendHeading(out, m_columns, m_all, ',', AppendCsvField);
        return out;
    }
    std::string Row(const CTableRow& row) override {
        std::string out;
        out.reserve(m_longest);
        AppendRow(out, row, m_all, ',', AppendCsvField);
        m_longest = std::max(m_longest, out.size());
        return out;
    }

private:
    std::vector<CTableColumn> m_columns;
    std::vector<int> m_all;
    std::size_t m_longest = 0; // the longest row so far: room enough for most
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
    AppendHeading(out, table.columns, selection.columns, '\t', AppendTabField);
    for (int row : selection.rows)
        AppendRow(out, table.rows[row], selection.columns, '\t', AppendTabField);
    return out;
}
