// A case of a document changed in place, as a test sets up a document: the case is copied,
// changed and put back through the document's own SetCase (header only, for the tests of the
// document and of the desktop program).
#pragma once

#include "doc/TARVODoc.h"

template <typename Change> void ChangeCase(CTARVODoc& doc, int index, Change change) {
    CRTData rt = *doc.GetCase(index);
    change(rt);
    doc.SetCase(index, rt);
}

// The document's page settings changed in place.
template <typename Change> void ChangeSettings(CTARVODoc& doc, Change change) {
    CDocSettings settings = doc.GetSettings();
    change(settings);
    doc.ApplySettings(settings);
}
