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
    return m_sNom.IsEmpty() ? CString() : GetCheminUtilisateur(REPERTOIRE_BRIDES, m_sNom.c_str());
}

int NCBride::Echange(NCFile& fichier)
{
    NCObjetSet::Echange(fichier);
    fichier.EchangeSection("Specifique_Bride");
    // The last line of a fixture file: without it, the file was cut short.
    if (fichier.EchangeBooleen("calcul_bride_revo", m_bCalculBrideRevo) != 4 && fichier.IsLecture() && &fichier == this)
        fichier.SignaleErreurLecture("calcul_bride_revo", "the fixture file is cut short");
    return 4;
}
