#include "scene/sets/NCBride.h"

#include "services/paths/CheminsUtilisateur.h"

NCBride::NCBride() : NCObjetSet(8)
{
    SetVersionObjet("1.0");
    SetNomEnTete("bride");
    SetCouleur(NCCouleur::CouleurPalette(7));
    SetToleranceDefaut(9);
    SetToleranceRevolDefaut(10);
}

NCBride::~NCBride() = default;

CString NCBride::GetNomComplet()
{
    // A set without a name has no file, hence no cache files either.
    return m_sNom.IsEmpty() ? CString() : GetCheminUtilisateur(4, m_sNom.c_str());
}

int NCBride::Echange(NCFile& fichier)
{
    NCObjetSet::Echange(fichier);
    fichier.EchangeSection("Specifique_Bride");
    fichier.EchangeBooleen("calcul_bride_revo", m_bCalculBrideRevo);
    return 4;
}
