/*
 * Keeps two stacks of whole document states. Record pushes the state before a change and empties
 * the redo stack. Undo and Redo each pop one stack and push the caller's current state onto the
 * other, so the caller must check CanUndo or CanRedo first.
 */
#include "doc/UndoHistory.h"

#include <utility>

namespace {

bool SameSettings(const CDocSettings& a, const CDocSettings& b) {
    for (int i = 0; i < 4; ++i)
        if (a.rcMargin[i] != b.rcMargin[i])
            return false;
    return a.nFontSize == b.nFontSize && a.nCurrent == b.nCurrent && a.bDrawFrame == b.bDrawFrame &&
           a.bPageNumber == b.bPageNumber;
}

} // namespace

bool CDocState::operator==(const CDocState& other) const {
    return cases == other.cases && SameSettings(settings, other.settings);
}

void CUndoHistory::Record(CDocState before) {
    m_undo.push_back(std::move(before));
    // The oldest state is erased at the front, so no more than 100 states are ever kept.
    if (m_undo.size() > kLimit)
        m_undo.erase(m_undo.begin());
    m_redo.clear();
}

CDocState CUndoHistory::Undo(CDocState now) {
    CDocState back = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(std::move(now));
    return back;
}

CDocState CUndoHistory::Redo(CDocState now) {
    CDocState forward = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(std::move(now));
    return forward;
}

void CUndoHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
}
