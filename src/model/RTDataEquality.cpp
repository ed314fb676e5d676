// Value equality of two case records, field by field. Doubles are compared by their bits: a
// record compares equal to its copy also when a field holds a NaN, and 0.0 differs from -0.0
// as it does in the file.
#include "model/CaseFields.h"
#include "model/RTData.h"

#include <cstring>

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

bool CRTData::operator==(const CRTData& other) const {
    if (m_strTitle != other.m_strTitle || m_nOptions != other.m_nOptions)
        return false;
    for (double CRTData::*field : kCaseDoubles)
        if (!SameBits(this->*field, other.*field))
            return false;
    for (double CRTData::*field : kSeismicValues)
        if (!SameBits(this->*field, other.*field))
            return false;
    for (int CRTData::*field : kCaseInts)
        if (this->*field != other.*field)
            return false;
    for (int slot = 0; slot < BAR_SLOTS; ++slot) {
        if (m_strBar[slot] != other.m_strBar[slot] || m_nPitch[slot] != other.m_nPitch[slot] ||
            !SameBits(m_dBarSpare[slot], other.m_dBarSpare[slot]))
            return false;
    }
    return true;
}
