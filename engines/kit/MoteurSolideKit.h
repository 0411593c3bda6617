#pragma once
// The solid engine of element validation provided by the kit layer: bodies, checks and
// solids of the kit. Without a kit linked into the program every body is refused, so only
// boxes and cylinders validate.
class NCMoteurSolide;

NCMoteurSolide& GetMoteurSolideKit();
// Gives element validation the kit's engine (at start-up).
void InstalleMoteurSolideKit();
