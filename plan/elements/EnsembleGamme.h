#pragma once
// The load and save that the stock and fixture elements share: their object set is read
// from the element's file and written back under its own name.
#include "platform/mfc/CString.h"

class NCObjetElement;
class NCObjetSet;

// The files an element's geometry is read from (its part's model, its profile) checked as
// the plan's own names are; false with the refusal when one lies outside the user's folders.
bool ControleLectureGeometrie(NCObjetElement& element, CString& raison);

// An empty name changes nothing and answers true. Otherwise the set is emptied and read from
// the name resolved in the user's folder; false when it, or a file its elements are built
// from, lies outside the user's folders (charge cleared, nothing of it read), false when it
// cannot be read (charge unchanged),
// and false with the set emptied and charge cleared when the file holds values that cannot
// be right (a value that does not read, a box upside down, a count of elements it does not
// hold); raison then says why, naming the file and line.
// When used, every element of the set builds its geometry; the set takes the name; charge
// is cleared when the set's first element has an empty collision object, set otherwise.
bool ChargeEnsembleGamme(NCObjetSet& ensemble, const CString& nom, int repertoire, bool utilise, bool& charge,
                         CString& raison);

// The set's file written again under its own name when that lies in the user's folders;
// false (and reported) when the write is refused or fails.
bool SauveEnsembleGamme(NCObjetSet& ensemble);
