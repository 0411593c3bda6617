#pragma once
// The solid engine of element validation provided by the kit layer: bodies of the kit from
// an element's facets, the kit's check of them, their facets. The approximate bodies of the
// silhouettes need the silhouette grids of the parts, which this program does not have: an
// element that only validates through them fails.
class NCMoteurSolide;

NCMoteurSolide& GetMoteurSolideKit();
// Gives element validation the kit's engine (at start-up).
void InstalleMoteurSolideKit();
