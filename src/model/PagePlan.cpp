/*
 * Walks the cases in list order, giving each case marked for printing the page count PagesOf
 * decides, so PrintPageCount and PlannedPage always agree on where each case's pages fall.
 */
#include "model/PagePlan.h"

namespace {

int PagesOf(const CRTData& rt) {
    return rt.SeismicAsked() ? 3 : 2;
}

} // namespace

int PrintPageCount(const std::vector<CRTData>& cases) {
    int pages = 0;
    for (const CRTData& rt : cases) {
        if (rt.m_bPrint != 0)
            pages += PagesOf(rt);
    }
    return pages;
}

CPlannedPage PlannedPage(const std::vector<CRTData>& cases, int page) {
    if (page < 1)
        return {};
    int first = 1; // first page of the next marked case
    for (const CRTData& rt : cases) {
        if (rt.m_bPrint == 0)
            continue;
        const int pages = PagesOf(rt);
        // A first marked case with seismic checks takes pages 1 to 3, so page 3 yields part 3 of
        // it and page 4 goes to the next marked case.
        if (page < first + pages)
            return {&rt, static_cast<SheetPart>(page - first + 1)};
        first += pages;
    }
    // Pages past the last marked case get no case.
    return {};
}
