// The automatic section design: the cheapest section of a wall on the engineer's grid that
// passes every check the sheet judges, long-term and seismic, found by a search that is
// exhaustive by construction. It starts from a case whose requirements (heights, soil, loads,
// materials, options, seismic values) it keeps, and never changes that case.
#pragma once

#include "calc/DesignResult.h"
#include "design/DesignFront.h"
#include "design/DesignGrid.h"
#include "design/SectionCost.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A section of the grid: the starting case with the section's dimensions, bars and pitches.
struct CDesignedSection {
    CRTData c;
    CSectionCost cost;
};

// The section closest to passing when none passes: the check that fails in it by the most and
// its utilisation (none when only the overall verdict fails).
struct CNearestMiss {
    CRTData c;
    std::optional<CheckId> check;
    double utilisation = 0;
};

struct CDesignOutcome {
    enum class Status {
        Designed,        // best holds the cheapest section
        NothingFeasible, // no section of the grid passes; nearestMiss says how close one came
        Refused,         // the grid or the case has a fault, said in fault; nothing was searched
        Cancelled,
    };
    Status status = Status::Refused;
    CGridFault fault;

    // The cheapest section of each of the ten best shapes, best first.
    std::vector<CDesignedSection> best;
    // The front of volume against steel among the sections that cost at most 5 % more than
    // the best (no section of the grid beats one of them), by increasing volume, at most 50
    // sections, and the place of the best section on it (none when a section of equal cost
    // beats it, which only a price of 0 allows).
    std::vector<CDesignedSection> front;
    std::optional<std::size_t> chosenOnFront;
    std::optional<CNearestMiss> nearestMiss;

    std::uint64_t sections = 0;   // sections on the grid
    std::uint64_t calculated = 0; // sections calculated; every other one was ruled out by a bound
    std::uint64_t feasible = 0;   // shapes found with a passing section
};

// Called between steps of the search with the share of the grid decided so far (0 to 1);
// returning false cancels the search.
using DesignProgress = std::function<bool(double share)>;

// The search with the given number of threads (at least 1); the outcome does not depend on it.
CDesignOutcome AutoDesign(const CRTData& start, const CDesignGrid& grid, const CBarTable& bars,
                          int threads, const DesignProgress& progress = {});

// The printed check of highest utilisation (the first of equals); none when no check is
// printed.
std::optional<CheckId> GoverningCheck(const CDesignResult& r);

// The title of a designed case: the starting case's title marked as designed.
std::wstring DesignedTitle(const std::wstring& original);
