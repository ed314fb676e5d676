// The verdict of a calculation in words: which checks fail, for the status bar after a
// recalculation and for the case overview.
#pragma once

#include "calc/DesignResult.h"

#include <string>

// The labels of the failing checks in the order of the sheet, joined by "、"; the overturning
// stop when the sheet ends there although no printed check fails; empty when all is OK.
std::wstring FailingChecksText(const CDesignResult& r);

// "計算しました: すべて OK", or "NG n 件: " with the first three failing checks.
std::wstring RecalcStatusText(const CDesignResult& r);

struct CCaseTable;

// The overview's column of the failing checks of each case, after the overall verdict.
void AppendFailingChecks(CCaseTable& table);
