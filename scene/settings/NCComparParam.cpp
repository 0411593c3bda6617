/*
 * Turns a deviation into a band and the band into a colour. The constructor builds eleven falling
 * limits and a table of ten colours; BandeEcart picks an index from the limits and GetCouleur
 * looks it up in the table. The limits are stored, not computed on demand, so a new step or
 * extreme does not move them: SetBorne, a copy or a load does. The object owns its colour table
 * and deletes it.
 */
#include "scene/settings/NCComparParam.h"

#include "core/files/NCFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/NumerosSimulateur.h"

NCComparParam::NCComparParam() : m_pCouleurs(new NCTab<NCCouleur>(NOMBRE_COULEURS, 100))
{
    // With the defaults, 0.5 - i * 0.1 runs from 0.5 at i = 0 to about -0.5 at i = 10, the lowest
    // value.
    for (int i = 0; i < NOMBRE_BORNES; ++i) m_fBornes[i] = m_fMaxi - float(i) * m_fPas;
    static const int palette[NOMBRE_COULEURS] = {42, 41, 40, 39, 38, 43, 44, 45, 46, 47};
    for (int p : palette) *m_pCouleurs->AjouteElement() = NCCouleur::CouleurPalette(p);
}

// The default constructor runs first because the assignment tests m_pCouleurs, which must already
// hold a valid pointer.
NCComparParam::NCComparParam(const NCComparParam& autre) : NCComparParam() { *this = autre; }

NCComparParam& NCComparParam::operator=(const NCComparParam& autre)
{
    if (&autre == this) return *this;
    m_fPas = autre.m_fPas;
    m_fMini = autre.m_fMini;
    m_fMaxi = autre.m_fMaxi;
    for (int i = 0; i < NOMBRE_BORNES; ++i) m_fBornes[i] = autre.m_fBornes[i];
    m_bSens = autre.m_bSens;
    m_nMode = autre.m_nMode;
    m_bAffichagePlus = autre.m_bAffichagePlus;
    m_bAffichageMoins = autre.m_bAffichageMoins;
    m_bDegrade = autre.m_bDegrade;
    m_bExecution = autre.m_bExecution;
    // The table is assigned, not the pointer, so that two objects do not delete the same table. A
    // source without a table leaves this object's colours as they are.
    if (m_pCouleurs != autre.m_pCouleurs && autre.m_pCouleurs) {
        if (!m_pCouleurs) m_pCouleurs = new NCTab<NCCouleur>(NOMBRE_COULEURS, 100);
        *m_pCouleurs = *autre.m_pCouleurs;
    }
    return *this;
}

NCComparParam::~NCComparParam() { delete m_pCouleurs; }

float NCComparParam::GetBorne(int i) const { return i >= 0 && i < NOMBRE_BORNES ? m_fBornes[i] : 0.0f; }

void NCComparParam::SetBorne(int i, float valeur)
{
    if (i >= 0 && i < NOMBRE_BORNES) m_fBornes[i] = valeur;
}

NCCouleur NCComparParam::GetCouleur(int i)
{
    // A negative index is refused before the conversion to UINT, which would turn it into a huge
    // one.
    if (i < 0 || !m_pCouleurs) return NCCouleur();
    if (m_pCouleurs->GetPas() == 0) m_pCouleurs->SetPas(100);
    NCCouleur* c = m_pCouleurs->Element(UINT(i));
    return c ? *c : NCCouleur();
}

int NCComparParam::BandeEcart(const float* bornes, float ecart)
{
    // Searching from the lowest limit up makes the first hit the tightest band. With the default
    // limits, 0.25 fails limits 9 (-0.4) to 3 (0.2), passes limit 2 (0.3) and gives 2; 0.45 passes
    // none and gives 0. Limits 0 and 10 are not read.
    for (int n = 9; n >= 1; --n)
        if (ecart <= bornes[n]) return n;
    return 0;
}

NCCouleur NCComparParam::GetCouleurEcart(float ecart) { return GetCouleur(BandeEcart(m_fBornes, ecart)); }

int NCComparParam::Echange(NCFile& fichier)
{
    fichier.SautLignes(1);
    fichier.EchangeReel("pas", m_fPas);
    fichier.EchangeReel("maxi", m_fMaxi);
    fichier.EchangeReel("mini", m_fMini);
    fichier.EchangeBooleen("affichage plus", m_bAffichagePlus);
    fichier.EchangeBooleen("affichage moins", m_bAffichageMoins);
    fichier.EchangeBooleen("degrade", m_bDegrade);
    fichier.EchangeEntier("mode", m_nMode);
    // The count is not exchanged, so a load covers just the colours already in the table, ten
    // after construction.
    const UINT n = m_pCouleurs ? m_pCouleurs->GetNombre() : 0;
    CString cle;
    for (UINT i = 0; i < n; ++i) {
        cle.Format("%s %d", "Couleur_comparaison_v8", int(i));
        fichier.EchangeCouleur(cle, *m_pCouleurs->Element(i));
    }
    fichier.EchangeTabReels("Borne", NOMBRE_BORNES, m_fBornes);
    fichier.EchangeBooleen("Execution apres modification", m_bExecution);
    return 4;
}

CString GetNomTypeComparaison(int type)
{
    switch (type) {
    case 1:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_DISTANCE);
    case 2:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_ANGLE);
    case 3:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_RAYON);
    case 4:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_EPAISSEUR);
    case 5:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_VOLUME);
    case 6:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_HAUTEUR);
    // Type 0 has no case of its own and takes this name too.
    default:
        return CatalogueMessages.GetMessage(8, MsgBarreMesure::GROUPE, MsgBarreMesure::RUBRIQUE_TYPES_MESURE,
                                            MsgBarreMesure::TYPE_AUCUN);
    }
}
