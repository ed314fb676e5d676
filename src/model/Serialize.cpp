#include "model/Archive.h"
#include "model/CaseFields.h"
#include "model/RTData.h"

namespace {

// One layout for both directions: Record is const CRTData with the writer and CRTData with
// the reader.
template <class Archive, class Record> void TransferBody(Archive& ar, Record& c) {
    ar.Transfer(c.m_strTitle);
    for (double CRTData::*field : kCaseDoubles)
        ar.Transfer(c.*field);
    for (int slot = 0; slot < BAR_SLOTS; ++slot) {
        ar.Transfer(c.m_strBar[slot]);
        ar.Transfer(c.m_nPitch[slot]);
        ar.Transfer(c.m_dBarSpare[slot]);
    }
    for (int CRTData::*field : kCaseInts)
        ar.Transfer(c.*field);
}

} // namespace

void CRTData::Serialize(CArchiveWriter& ar) const {
    TransferBody(ar, *this);
}

void CRTData::Serialize(CArchiveReader& ar) {
    TransferBody(ar, *this);
}
