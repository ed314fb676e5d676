/*
 * Loads the shipped bar table once into a function-local static; a failed load prints its reason
 * and aborts the test run.
 */
#include "ShippedBarTable.h"

#include <cstdio>
#include <cstdlib>

const CBarTable& ShippedBarTable() {
    static const CBarTable table = [] {
        BarTableLoad load = LoadBarTable(TARVO_SHIPPED_BAR_TABLE);
        if (!load) {
            std::fprintf(stderr, "cannot load %s: %s\n", TARVO_SHIPPED_BAR_TABLE,
                         load.reason.c_str());
            std::abort();
        }
        return load.table;
    }();
    return table;
}
