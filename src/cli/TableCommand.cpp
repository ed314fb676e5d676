// tarvo-cli table: every case of one file or several with its inputs, results and judgements,
// one row per case, as aligned text, CSV or JSON. The rows are written as they are made, so
// that the table of any number of cases takes no more memory than its documents.
#include "cli/CaseInput.h"
#include "cli/Command.h"
#include "cli/Console.h"
#include "doc/CaseTableWriters.h"
#include "model/FileBytes.h"
#include "model/TextCodec.h"

namespace {

const CliOption kFormatOption = {"format", "csv|json|text", "出力の形式。既定: text",
                                 "output format; default text"};
const CliOption kTableOutputOption = {"output", "OUT", "書き出すファイル。既定: 標準出力",
                                      "the file to write; default standard output", 'o'};

// The first column when the table holds the cases of several files.
const CTableColumn kFileColumn = {"file", L"ファイル", CellKind::Text, false};

struct TableFormat {
    const char* name;
    std::unique_ptr<CTableFormat> (*make)(std::vector<CTableColumn> columns);
};
const TableFormat kFormats[] = {
    {"text", TextFormat},
    {"csv", CsvFormat},
    {"json", JsonFormat},
};

struct NamedDocument {
    std::string file;
    CaseDocument document;
};

// Where the table goes: standard output, or the file of -o, which replaces the old one only
// once the table is complete.
class CTableOutput {
public:
    explicit CTableOutput(std::optional<std::string> path) : m_path(std::move(path)) {}

    bool Open() { return !m_path || m_file.Open(*m_path, m_error) || Failed(); }
    void Write(const std::string& bytes) {
        if (m_path)
            m_file.Write(bytes.data(), bytes.size());
        else
            PrintOut(bytes);
    }
    // Whether the rest of the table would be written in vain.
    bool Broken() const { return m_path ? m_file.WriteFailed() : OutputFailed(); }
    bool Close() { return !m_path || m_file.Commit(m_error) || Failed(); }

private:
    bool Failed() const {
        PrintError(*m_path + ": 書き込めません / cannot be written (" + m_error + ")");
        return false;
    }

    std::optional<std::string> m_path;
    CAtomicFileWriter m_file;
    std::string m_error;
};

// Calls `each` with the row of every case of the documents in order, the file's name first
// when there are several; stops early when the output is broken.
template <typename RowFn>
void ForEachRow(const std::vector<NamedDocument>& documents, const CBarTable& bars,
                const CTableOutput& output, RowFn each) {
    const bool several = documents.size() > 1;
    CCaseTableRowMaker maker(bars);
    CTableRow row;
    for (const NamedDocument& named : documents) {
        const std::vector<CRTData>& cases = named.document.cases;
        if (several) {
            row.cells.resize(1);
            row.cells[0].empty = false;
            row.cells[0].text = DecodeUtf8(named.file);
        }
        for (std::size_t i = 0; i < cases.size() && !output.Broken(); ++i) {
            maker.Make(static_cast<int>(i) + 1, cases[i], row, several ? 1 : 0);
            each(row);
        }
    }
}

int RunTable(const CCommandLine& line) {
    const std::string formatName = line.Value(kFormatOption.name).value_or("text");
    const TableFormat* chosen = nullptr;
    for (const TableFormat& f : kFormats) {
        if (formatName == f.name)
            chosen = &f;
    }
    if (chosen == nullptr) {
        PrintError("--format " + formatName +
                   ": csv, json, text のどれかです / must be csv, json or text");
        return kExitError;
    }
    int status = kExitOk;
    std::vector<NamedDocument> documents;
    for (const std::string& file : line.Operands()) {
        NamedDocument named{file, {}};
        if (LoadCaseDocument(file, named.document))
            documents.push_back(std::move(named));
        else
            status = kExitError;
    }
    if (documents.empty())
        return kExitError;
    const CBarTable bars = LoadBarTableFor(line);

    std::vector<CTableColumn> columns = CaseTableColumns();
    if (documents.size() > 1)
        columns.insert(columns.begin(), kFileColumn);
    const std::unique_ptr<CTableFormat> format = chosen->make(std::move(columns));
    CTableOutput output(line.Value(kTableOutputOption.name));
    if (!output.Open())
        return kExitError;
    if (format->Measures())
        ForEachRow(documents, bars, output, [&](const CTableRow& row) { format->Measure(row); });
    output.Write(format->Heading());
    ForEachRow(documents, bars, output,
               [&](const CTableRow& row) { output.Write(format->Row(row)); });
    output.Write(format->End());
    return output.Close() ? status : kExitError;
}

} // namespace

const CliCommand kTableCommand = {
    "table",
    "FILE.tarvo ... [--format csv|json|text] [-o OUT] [--reinf PATH]",
    "ファイルの全ケースを 1 ケース 1 行の一覧表にします：入力値（入力パネルと詳細設定の\n"
    "単位と桁）、計算書が印字する結果（計算書と同じ桁）、各判定と総合判定。csv は UTF-8\n"
    "（BOM 付き）、json は全計算値を完全な精度で書きます。-o のファイルは一時ファイルに\n"
    "書いてから置き換えます。FILE を複数指定すると全ファイルのケースを 1 つの表にし、\n"
    "先頭の列 file にファイル名を書きます。読めないファイルはメッセージを出して飛ばします。\n",
    "Lists every case of the file, one row per case: the inputs (units and decimals of the\n"
    "input panel and the detail settings), the results the sheet prints (with its decimals),\n"
    "each judgement and the overall verdict. csv is UTF-8 with a byte-order mark; json holds\n"
    "every calculated value at full precision. The -o file is written to a temporary file and\n"
    "then renamed. With several files, one table holds the cases of all, the file's name in a\n"
    "first column \"file\"; a file that cannot be read is reported and skipped.\n",
    {kFormatOption, kTableOutputOption, kReinfOption},
    1,
    kAnyNumber,
    RunTable,
};
