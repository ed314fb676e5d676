// Repaint request to every view of the document. The views decide at each repaint what to
// show, from the document's current case and its picture flag.
#pragma once

#include <string>

class IViewUpdate {
public:
    virtual ~IViewUpdate() = default;

    virtual void UpdateAllViews() = 0;
    // A short message in the status bar, e.g. the verdict after a recalculation.
    virtual void ShowStatus(const std::wstring& text) = 0;
};
