// Compact fingerprints of everything a case renders: the clipboard text, line by line and as a
// whole, and the recorded drawing calls of the screen and of each printed page. Stored
// fingerprints let a test prove that a change of the engine leaves a large set of sheets
// exactly as they were, and show which text lines a change touched.
#pragma once

#include "model/RTData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The columns of a stored fingerprint, in the order of the stored file.
inline const char* const kFingerprintColumns[] = {"text",  "lines", "screen",
                                                  "page1", "page2", "page3"};

struct SheetFingerprint {
    std::uint64_t text = 0;           // clipboard text
    std::vector<std::uint16_t> lines; // each line of the clipboard text, for a line diff
    std::uint64_t screen = 0;         // whole sheet on a 96 dpi surface
    std::uint64_t page1 = 0;          // first printed page on a 600 dpi surface
    std::uint64_t page2 = 0;          // second printed page
    std::uint64_t page3 = 0;          // seismic page, 0 when the case asks for no seismic check
};

SheetFingerprint FingerprintOf(const CRTData& c);

// The fingerprint's columns as the stored file writes them, by column name: hexadecimal
// numbers, the lines as four hexadecimal digits each, "-" for a page the case does not print.
std::map<std::string, std::string> ColumnsOf(const SheetFingerprint& f);

// The lines column split back into its line fingerprints.
std::vector<std::uint16_t> LinesOf(const std::string& column);

// The clipboard text split into lines, and the fingerprint of one line.
std::vector<std::wstring> TextLines(const std::wstring& text);
std::uint16_t LineFingerprint(const std::wstring& line);
