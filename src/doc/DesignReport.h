// The outcome of an automatic design written out: aligned text for the terminal and JSON for
// programs. Both name the section's dimensions, bars and pitches, its cost, volume and steel,
// the utilisation of every check the sheet prints with the governing one, the counts of the
// search and the front; when nothing passes, the section that came closest and the check it
// fails.
#pragma once

#include "design/AutoDesign.h"
#include "design/DesignGrid.h"
#include "model/BarTable.h"

#include <string>

std::wstring DesignReportText(const CDesignOutcome& outcome, const CBarTable& bars,
                              const CDesignGrid& grid);
std::string DesignReportJson(const CDesignOutcome& outcome, const CBarTable& bars,
                             const CDesignGrid& grid);

// The members' names in the order of the bar slots: stem, toe slab, heel slab.
const wchar_t* MemberLabel(int member);
