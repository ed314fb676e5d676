// The grid of the automatic section design: the values each design variable of a wall takes
// (thicknesses and slab lengths in whole centimetres, the bar and the pitch of each member) and
// the prices that make a section's cost. Every other value of the case is a requirement and
// stays as the case holds it.
#pragma once

#include "model/BarTable.h"
#include "model/RTData.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The dimensions the search varies, in the order of the grid (the last one varies fastest).
enum class DesignDimension { T1, T2, D2, D1, L1, L2 };
constexpr int kDesignDimensions = 6;

// The members whose bar and pitch the search chooses: the slots of the stem, the toe slab and
// the heel slab.
constexpr int kDesignMembers = 3;

// The values from, from + step, ... up to to (cm); a fixed dimension keeps the case's value.
struct CDimensionRange {
    bool fixed = false;
    int from = 0;
    int to = 0;
    int step = 5;
};

struct CMemberGrid {
    bool barFixed = false;   // the case's bar; otherwise every bar the table resolves
    bool pitchFixed = false; // the case's pitch; otherwise the pitches below (mm)
    std::vector<int> pitches = {100, 125, 150, 200, 250, 300};
};

struct CDesignGrid {
    std::array<CDimensionRange, kDesignDimensions> dimensions;
    // T2's from and to count from T1, and T2 stays at least T1 + T3 (a front face that leans
    // back or stands vertical); otherwise they are thicknesses of their own.
    bool t2AboveT1 = true;
    // D1 equals D2 (a base of uniform thickness); otherwise its range, kept at most D2.
    bool d1EqualsD2 = true;
    std::array<CMemberGrid, kDesignMembers> members;
    double priceConcrete = 30000; // yen per m^3, placed with its formwork
    double priceSteel = 200;      // yen per kg, placed

    CDimensionRange& operator[](DesignDimension d) { return dimensions[static_cast<int>(d)]; }
    const CDimensionRange& operator[](DesignDimension d) const {
        return dimensions[static_cast<int>(d)];
    }
};

// The default grid of a case: T1 from Tmin to 50, T2 from T1 to T1 + 60, D2 from Dmin to
// min(H2, 120), D1 = D2, L1 up to the wall height, L2 up to 1.5 times the wall height, each by
// 5 cm, where Tmin and Dmin are the least thicknesses of residential walls (15 and 20 cm up to
// a height H1 of 2.0 m, 20 and 25 cm above); every bar at 100 to 300 mm.
CDesignGrid DefaultDesignGrid(const CRTData& c);

// Names of the design variables as the command line and the messages write them: the
// dimensions (T1 ...), then per member the pitch ("pitch_wall" ...) and the bar ("bar_wall" ...).
const char* DimensionName(DesignDimension d);
const char* PitchName(int member);
const char* BarName(int member);

// What is wrong with a grid, in Japanese and in English, naming the variable.
struct CGridFault {
    std::wstring ja;
    std::string en;
};

// The faults a grid can have without looking at its sections: a range whose step is not
// above 0 or whose end lies before its start, a thickness not above 0, a length below 0, a
// pitch not above 0, a price below 0 or not a number, too many values.
std::optional<CGridFault> CheckDesignGrid(const CDesignGrid& grid);
