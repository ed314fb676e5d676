// The case overview written out: CSV for spreadsheets, JSON for programs, aligned text for the
// terminal, and tab-separated text for the clipboard. CSV, JSON and text are also written row by
// row (CTableFormat), so that a table of any length is written holding one row at a time.
#pragma once

#include "doc/CaseTable.h"

#include <memory>
#include <string>
#include <vector>

// Which columns and rows are written, in which order (indices into the table).
struct CTableSelection {
    std::vector<int> columns;
    std::vector<int> rows;
};

// The text with tabs and line breaks turned into spaces, for formats of one line per case.
std::wstring SingleLineText(std::wstring text);

// Every column, every row in list order.
CTableSelection WholeTable(const CCaseTable& table);

// A format written row by row, as UTF-8: the heading, each row as it is made, then the end.
// The rows given must have the cells of the format's columns. A format whose layout depends on
// every row (the aligned text) is shown every row through Measure before the heading; the
// others ignore Measure.
class CTableFormat {
public:
    virtual ~CTableFormat() = default;
    // Whether Write needs every row to have been measured first.
    virtual bool Measures() const { return false; }
    virtual void Measure(const CTableRow&) {}
    virtual std::string Heading() = 0;
    virtual std::string Row(const CTableRow& row) = 0;
    virtual std::string End() { return std::string(); }
};

// RFC 4180: UTF-8 with a byte-order mark, a heading row, fields quoted when they hold a comma,
// a quote or a line break, lines ending in CR LF. Numbers with the decimals they are shown
// with; an empty cell is an empty field.
std::unique_ptr<CTableFormat> CsvFormat(std::vector<CTableColumn> columns);

// An array with one object per case (UTF-8): each column's value under its key (numbers at
// full precision, a text as a string, a judgement as "OK" or "NG", null where the sheet
// prints nothing), the overall verdict, and under "result" every value of the design
// calculation. A number that is not finite is null, with "<key>_nonfinite" beside it holding
// "nan", "inf" or "-inf".
std::unique_ptr<CTableFormat> JsonFormat(std::vector<CTableColumn> columns);

// Columns aligned for a terminal with a fixed-pitch font (wide characters take two cells),
// numbers right-aligned, a heading row and a rule; lines end in a line feed.
std::unique_ptr<CTableFormat> TextFormat(std::vector<CTableColumn> columns);

// The whole table in a format.
std::string WriteTable(CTableFormat& format, const CCaseTable& table);

std::string CaseTableCsv(const CCaseTable& table);
std::string CaseTableJson(const CCaseTable& table);
std::wstring CaseTableText(const CCaseTable& table);

// Tab-separated text as a spreadsheet pastes it into cells: a heading row, then the rows;
// tabs and line breaks inside a text become spaces. Lines end in CR LF.
std::wstring CaseTableTabText(const CCaseTable& table, const CTableSelection& selection);
