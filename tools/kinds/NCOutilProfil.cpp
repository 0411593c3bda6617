/*
 * Fills the cutter's outline from the named file, trying the current profile format first and the
 * older text format second. Both paths end by setting the attach points that place the tool along
 * its axis. Copying and comparing add just the file name and the type check to what the bases do.
 */
#include "tools/kinds/NCOutilProfil.h"

#include "geometry/profiles/NCProfilEvolue.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/kinds/CNcprofilDoc.h"

NCOutilProfil::NCOutilProfil() { m_nType = 10; }

bool NCOutilProfil::ConstruitProfil()
{
    NCProfilEvolue* profil = NouveauProfil();
    if (m_sNomFichier.IsEmpty()) return false;
    const CString chemin = GetCheminUtilisateur(REPERTOIRE_OUTILS, m_sNomFichier);
    if (profil->Charge(chemin) != 0) {
        // Clears whatever the failed load may have left before the older reader fills the same
        // profile.
        profil->RAZ();
        return LitAncienProfil(chemin);
    }
    // Two zero attach points count as unset, and the outline's own height range replaces them.
    if (profil->m_point_accroche0 == 0.0f && profil->m_point_accroche1 == 0.0f) {
        profil->m_point_accroche0 = profil->GetYMin();
        profil->m_point_accroche1 = profil->GetYMax();
    }
    return true;
}

bool NCOutilProfil::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilProfil*>(autre);
    return o && NCOutilFraisageFichier::IsEgal(autre);
}

void NCOutilProfil::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    if (const auto* o = dynamic_cast<const NCOutilProfil*>(autre)) m_sNomFichier = o->m_sNomFichier;
}

bool NCOutilProfil::LitAncienProfil(const CString& chemin)
{
    const int n = m_sNomFichier.GetLength();
    if (n < 4 || m_sNomFichier.Right(4) != ".ncp") return false;
    // A file that cannot be opened is no older profile either: the length stays.
    CNcprofilDoc document;
    if (!document.LitFichier(chemin)) return false;
    document.CalculeProfil();
    document.Exporte(*m_pProfil, 1);
    NCVecteur2D min, max;
    m_pProfil->GetBoite(min, max);
    m_fHauteurBas = min.y;
    m_fHauteurHaut = max.y;
    // An inverted box means there is no usable height, so the length becomes 0.
    if (m_fHauteurHaut < m_fHauteurBas) m_fHauteurBas = m_fHauteurHaut = 0.0f;
    // The length is set without a rebuild so that the outline is read and moved only once.
    SetLongueurTotale(m_fHauteurHaut - m_fHauteurBas, false);
    // Heights are taken before this move: an outline from -5 to 95 gives length 100 and is raised
    // by 5.
    m_pProfil->TranslateY(-m_fHauteurBas);
    m_pProfil->m_point_accroche0 = 0.0f;
    m_pProfil->m_point_accroche1 = m_pProfil->GetYMax();
    return false;
}
