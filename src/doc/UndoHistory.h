// The document's undo and redo: each change of the document keeps the state before it, so that
// 元に戻す returns to it and やり直し goes forward again. A state is the whole case list with the
// current index and the page settings, kept by value: cases are small, and a state restored
// is then exactly the state left, byte for byte in the file.
#pragma once

#include "model/CaseFile.h"
#include "model/RTData.h"

#include <cstddef>
#include <vector>

struct CDocState {
    std::vector<CRTData> cases;
    CDocSettings settings; // nCurrent is the current index

    bool operator==(const CDocState& other) const;
    bool operator!=(const CDocState& other) const { return !(*this == other); }
};

class CUndoHistory {
public:
    // Keeps the state before a change; a new change ends what could be redone. The oldest
    // states are dropped beyond the limit.
    void Record(CDocState before);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }

    // The state to return to, given the state now (kept for the way back). Only when the
    // matching Can... is true.
    CDocState Undo(CDocState now);
    CDocState Redo(CDocState now);

    // A new or opened document starts without history.
    void Clear();

    static constexpr std::size_t kLimit = 100;

private:
    std::vector<CDocState> m_undo;
    std::vector<CDocState> m_redo;
};
