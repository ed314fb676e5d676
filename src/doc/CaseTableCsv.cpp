#include "doc/CaseTableWriters.h"

#include "model/TextCodec.h"

namespace {

std::wstring CsvField(const std::wstring& text) {
    if (text.find_first_of(L",\"\r\n") == std::wstring::npos)
        return text;
    std::wstring quoted = L"\"";
    for (wchar_t ch : text) {
        if (ch == L'"')
            quoted += L'"';
        quoted += ch;
    }
    return quoted + L"\"";
}

// One line of the columns, each text passed through field, ending in CR LF.
template <typename TextFn, typename FieldFn>
std::wstring DelimitedLine(const std::vector<int>& columns, wchar_t delimiter, TextFn textOf,
                           FieldFn field) {
    std::wstring out;
    bool first = true;
    for (int column : columns) {
        if (!first)
            out += delimiter;
        first = false;
        out += field(textOf(column));
    }
    return out + L"\r\n";
}

template <typename FieldFn>
std::wstring HeadingLine(const std::vector<CTableColumn>& columns,
                         const std::vector<int>& selected, wchar_t delimiter, FieldFn field) {
    return DelimitedLine(
        selected, delimiter, [&](int column) { return columns[column].header; }, field);
}

template <typename FieldFn>
std::wstring RowLine(const CTableRow& row, const std::vector<int>& selected, wchar_t delimiter,
                     FieldFn field) {
    return DelimitedLine(
        selected, delimiter,
        [&](int column) {
            const CTableCell& cell = row.cells[column];
            return cell.empty ? std::wstring() : cell.text;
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
        return "\xEF\xBB\xBF" + EncodeUtf8(HeadingLine(m_columns, m_all, L',', CsvField));
    }
    std::string Row(const CTableRow& row) override {
        return EncodeUtf8(RowLine(row, m_all, L',', CsvField));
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
    std::wstring out = HeadingLine(table.columns, selection.columns, L'\t', SingleLineText);
    for (int row : selection.rows)
        out += RowLine(table.rows[row], selection.columns, L'\t', SingleLineText);
    return out;
}
