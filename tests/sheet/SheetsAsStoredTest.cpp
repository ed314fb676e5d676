// Every sheet of a broad set of walls is written and drawn exactly as stored: the golden cases,
// the default case, 600 generated walls and a seismic variant of every sixth of them, each in its
// clipboard text and in every drawing call of the screen and of each printed page.
// golden/sheet_fingerprints.txt holds the fingerprints in named columns. A wall that renders
// otherwise fails with the columns that differ and, for the text, the lines that changed.
//
// A change meant to alter sheets is checked by hand first (the golden texts, a look at the drawn
// pages); then TARVO_UPDATE_GOLDEN=1 rewrites the stored file, and the diff of that file shows
// which walls the change touched.
#include "CaseSheet.h"
#include "GeneratedWalls.h"
#include "GoldenCases.h"
#include "SheetFingerprint.h"
#include "model/RTData.h"
#include "model/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kStoredFile[] = TARVO_TEST_DATA "/golden/sheet_fingerprints.txt";

// Walls whose changed text lines are shown; the others name their columns only.
constexpr int kDiffsShown = 10;

struct NamedWall {
    std::string name;
    CRTData wall;
};

// Every sixth generated wall again with both seismic levels asked for, so that the seismic
// sections and the third page are guarded too.
CRTData SeismicVariant(CRTData c) {
    c.m_kh1 = 0.15;
    c.m_kh2 = 0.3;
    return c;
}

std::vector<NamedWall> GuardedWalls() {
    std::vector<NamedWall> walls;
    for (const GoldenCase& g : kGoldenCases)
        walls.push_back({std::string("golden/") + g.file, g.wall});
    walls.push_back({"default", CRTData()});
    const std::vector<CRTData> generated = GeneratedWalls(600);
    for (std::size_t i = 0; i < generated.size(); ++i)
        walls.push_back({"generated/" + std::to_string(i + 1), generated[i]});
    for (std::size_t i = 0; i < generated.size(); i += 6)
        walls.push_back({"seismic/" + std::to_string(i + 1), SeismicVariant(generated[i])});
    return walls;
}

using Columns = std::map<std::string, std::string>;

// The stored file: comment lines, a heading line naming the columns ("wall" first), then one
// line per wall.
std::map<std::string, Columns> ReadStored() {
    std::ifstream in(kStoredFile);
    std::map<std::string, Columns> stored;
    std::vector<std::string> heading;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::vector<std::string> values;
        for (std::string value; fields >> value;)
            values.push_back(value);
        if (heading.empty()) {
            heading = values;
            continue;
        }
        Columns& columns = stored[values.at(0)];
        for (std::size_t i = 1; i < values.size() && i < heading.size(); ++i)
            columns[heading[i]] = values[i];
    }
    return stored;
}

void WriteStored(const std::vector<NamedWall>& walls) {
    std::ofstream out(kStoredFile);
    out << "# Fingerprints of the sheets of tests/sheet/SheetsAsStoredTest.cpp, written by that\n"
           "# test with TARVO_UPDATE_GOLDEN=1: FNV-1a over the clipboard text and over the "
           "drawing\n"
           "# calls of the screen (96 dpi) and of the printed pages (600 dpi); lines holds four\n"
           "# hexadecimal digits per text line; page3 is \"-\" without a seismic check.\n";
    out << "wall";
    for (const char* column : kFingerprintColumns)
        out << ' ' << column;
    out << '\n';
    for (const NamedWall& w : walls) {
        const Columns columns = ColumnsOf(FingerprintOf(w.wall));
        out << w.name;
        for (const char* column : kFingerprintColumns)
            out << ' ' << columns.at(column);
        out << '\n';
    }
}

// The lines of the current text that the stored line fingerprints do not account for, and the
// stored lines that are gone, by a longest common subsequence of the two fingerprint lists.
std::string LineDiff(const std::vector<std::uint16_t>& stored, const CRTData& c) {
    const std::vector<std::wstring> now = TextLines(SheetTextOf(c));
    const std::size_t m = stored.size(), n = now.size();
    std::vector<std::vector<int>> common(m + 1, std::vector<int>(n + 1, 0));
    for (std::size_t i = m; i-- > 0;)
        for (std::size_t j = n; j-- > 0;)
            common[i][j] = stored[i] == LineFingerprint(now[j])
                               ? common[i + 1][j + 1] + 1
                               : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream diff;
    std::size_t i = 0, j = 0;
    while (i < m || j < n) {
        if (i < m && j < n && stored[i] == LineFingerprint(now[j])) {
            ++i;
            ++j;
        } else if (j < n && (i == m || common[i][j + 1] >= common[i + 1][j])) {
            diff << "+ line " << j + 1 << ": " << EncodeUtf8(now[j]) << '\n';
            ++j;
        } else {
            diff << "- stored line " << i + 1 << '\n';
            ++i;
        }
    }
    return diff.str();
}

TEST(SheetsAsStored, EveryWallWritesAndDrawsAsStored) {
    const std::vector<NamedWall> walls = GuardedWalls();
    const char* update = std::getenv("TARVO_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        WriteStored(walls);
        GTEST_SKIP() << "fingerprints written to " << kStoredFile;
    }
    const std::map<std::string, Columns> stored = ReadStored();
    ASSERT_EQ(stored.size(), walls.size()) << "walls stored in " << kStoredFile;
    int diffsShown = 0;
    for (const NamedWall& w : walls) {
        SCOPED_TRACE(w.name);
        auto it = stored.find(w.name);
        ASSERT_NE(it, stored.end()) << "not stored";
        const Columns now = ColumnsOf(FingerprintOf(w.wall));
        for (const char* column : kFingerprintColumns) {
            if (std::string(column) == "lines")
                continue;
            EXPECT_EQ(now.at(column), it->second.at(column)) << "column " << column;
        }
        if (now.at("text") != it->second.at("text") && diffsShown++ < kDiffsShown)
            ADD_FAILURE() << "text lines changed:\n"
                          << LineDiff(LinesOf(it->second.at("lines")), w.wall);
    }
}

} // namespace
