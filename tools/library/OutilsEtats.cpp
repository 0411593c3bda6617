/*
 * Wraps calls on a tool assembly in plain functions and registers them with the machine layer,
 * five through one table and the nose centre on its own.
 */
#include "tools/library/OutilsEtats.h"

#include "machine/exec/NCExecCorrection.h"
#include "machine/state/NCAttributHead.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

NCObjetGraphique* Graphique(NCOutilLibElement* outil) { return outil; }

// The slot order is fixed: tool, extension, attachment, accessory. The caller's array must hold
// four pointers.
void Objets(NCOutilLibElement* outil, NCObjetGraphique* objets[4])
{
    objets[0] = outil->GetObjetGraphiqueOutil(true);
    objets[1] = outil->GetObjetGraphiqueRallonge(true);
    objets[2] = outil->GetObjetGraphiqueAttachement(true);
    objets[3] = outil->GetObjetGraphiqueAccessoire(true);
}

bool Boite(NCOutilLibElement* outil, NCVecteur3D& min, NCVecteur3D& max) { return outil->GetBoite(min, max); }

// An assembly without a cutting tool reports family 0.
int Famille(NCOutilLibElement* outil) { return outil->GetOutil() ? outil->GetOutil()->GetFamille() : 0; }

NCVecteur3D Vecteur(NCOutilLibElement* outil) { return outil->GetVecteurOutil(); }

// Unlike the table's functions, this one accepts a null assembly; that case and a missing tool
// both give a zero centre.
NCVecteur3D CentreBecAssemblage(const NCOutilLibElement* assemblage)
{
    const NCOutil* outil = assemblage ? assemblage->GetOutil() : nullptr;
    return outil ? outil->GetCentreBec() : NCVecteur3D(0.0f, 0.0f, 0.0f);
}

} // namespace

void InstalleOutilsEtats()
{
    NCFonctionsOutilEtat f;
    f.graphique = Graphique;
    f.objets = Objets;
    f.boite = Boite;
    f.famille = Famille;
    f.vecteur = Vecteur;
    NCAttributHead::SetFonctionsOutil(f);
    NCExecCorrection::SetCentreBec(CentreBecAssemblage);
}
