#pragma once
// A deep copy of an object that has no copy of its own but reads and writes itself: the
// source writes its keys into memory and the target reads them back, as a file would carry
// them.
class NCObjetFile;

// True when the source wrote its keys and the target read them.
bool CopieParEchange(NCObjetFile& source, NCObjetFile& cible);
