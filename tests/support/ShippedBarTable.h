// The bar table shipped with the program (res/reinf.txt), loaded once: the table every
// calculation test computes with unless it names its own.
#pragma once

#include "model/BarTable.h"

const CBarTable& ShippedBarTable();
