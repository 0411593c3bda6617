#pragma once
// Filling the kernel tool table from tool libraries, as the Z-buffer engine does at the start
// of a simulation: the libraries in plan order, each library's tools in its order, a tool's
// row being the number of tools of the earlier libraries plus its index in its own.
#include <vector>

class NCOutilLib;
struct ZBEtatNoyau;

// Empties the table, defines a row for every milling tool, drill on a lathe, turning tool,
// holder, extension and probe and names it; the correction modes come from the first library.
// A tool whose row would pass the table's 2000 rows is refused with a line in the log.
// Returns the number of rows defined.
int ZBDefinitOutilsLibrairies(ZBEtatNoyau& k, const std::vector<const NCOutilLib*>& librairies);
