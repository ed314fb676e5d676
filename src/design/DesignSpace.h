// The grid of the automatic design expanded for one case: every shape of the wall (T1, T2, D2,
// D1, L1, L2 in the grid's order) and every bar and pitch each member may take. A shape is
// numbered by its place in the grid, so that the order of the grid breaks ties.
#pragma once

#include "design/DesignGrid.h"
#include "model/BarTable.h"
#include "model/RTData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One bar and pitch a member may take.
struct CMemberOption {
    std::wstring bar;
    int pitch = 0;
    double steelPerLength = 0; // kg per m run of wall and per m of member length
    int order = 0;             // place in the grid: bar after bar, each bar's pitches in turn
};

class CDesignSpace {
public:
    // The grid expanded for the case c; nothing, with the fault, when the grid has a fault of
    // CheckDesignGrid, holds too many shapes or holds no section at all.
    static std::optional<CDesignSpace> Build(const CRTData& c, const CDesignGrid& grid,
                                             const CBarTable& bars, CGridFault& fault);

    // Shapes are numbered 0 to ShapeCount() - 1; a shape without any slab (L1 and L2 both 0)
    // is no section of the grid.
    std::size_t ShapeCount() const { return m_heads.size() * m_l1.size() * m_l2.size(); }
    bool IsSection(std::size_t shape) const;
    // Sections of the grid: shapes times the bar and pitch choices of the three members.
    std::uint64_t SectionCount() const { return m_sections; }

    // The shapes of one head (T1, T2, D2 and D1) follow each other: shape / ShapesPerHead() is
    // the head's number.
    std::size_t HeadCount() const { return m_heads.size(); }
    std::size_t ShapesPerHead() const { return m_l1.size() * m_l2.size(); }

    // Writes the shape's dimensions into c.
    void ApplyShape(std::size_t shape, CRTData& c) const;
    // Writes a member's bar and pitch into c.
    static void ApplyOption(int member, const CMemberOption& option, CRTData& c);

    // A member's choices in the grid's order, and their indices ordered by steel per length
    // (the grid's order among equals).
    const std::vector<CMemberOption>& Options(int member) const { return m_options[member]; }
    const std::vector<int>& ByMass(int member) const { return m_byMass[member]; }

    // The least steel any choice of bars gives a shape written into c (kg/m), summed as
    // SteelMass sums it; with the stem's choice when it is not -1.
    double LeastSteel(const CRTData& c, int stemChoice = -1) const;

private:
    struct CShapeHead {
        double T1, T2, D2, D1;
    };

    std::vector<CShapeHead> m_heads;
    std::vector<double> m_l1, m_l2;
    std::vector<CMemberOption> m_options[kDesignMembers];
    std::vector<int> m_byMass[kDesignMembers];
    std::uint64_t m_sections = 0;
};
