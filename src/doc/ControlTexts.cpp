/*
 * Lookups give an empty text, or unchecked, for a control id that was never set.
 */
#include "doc/ControlTexts.h"

const std::wstring& CControlTexts::Text(int id) const {
    static const std::wstring kNone;
    auto it = m_texts.find(id);
    return it == m_texts.end() ? kNone : it->second;
}

bool CControlTexts::IsChecked(int id) const {
    auto it = m_checks.find(id);
    return it != m_checks.end() && it->second;
}
