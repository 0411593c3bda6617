/*
 * Loads a holder's outline into a kept profile and derives the working profile from it by a
 * vertical shift. A file load and SetProfil both pass through ConstruitDepuisProfilLu, which also
 * sets the total length. The kept profile is owned here and is not shifted, so the derivation can
 * be repeated without drift.
 */
#include "tools/kinds/NCOutilProfilV8.h"

#include "geometry/profiles/NCProfilEvolue.h"
#include "services/paths/CheminsUtilisateur.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilProfilV8::NCOutilProfilV8() { m_nType = 59; }

NCOutilProfilV8::~NCOutilProfilV8() { delete m_pProfilLu; }

bool NCOutilProfilV8::ConstruitProfil()
{
    // The kept profile is replaced on each reload, so a pointer from GetProfilLu does not outlive
    // this call.
    delete m_pProfilLu;
    m_pProfilLu = new NCProfilEvolue;
    bool charge = false;
    if (!m_sNomFichier.IsEmpty())
        charge = m_pProfilLu->Charge(GetCheminUtilisateur(REPERTOIRE_OUTILS, m_sNomFichier)) == 0;
    if (!charge) m_pProfilLu->RAZ();
    ConstruitDepuisProfilLu();
    return charge;
}

void NCOutilProfilV8::ConstruitDepuisProfilLu()
{
    NCProfilEvolue* profil = NouveauProfil();
    if (!m_pProfilLu) return;
    profil->Copie(*m_pProfilLu);
    const float bas = m_pProfilLu->m_point_accroche0;
    profil->Translate(NCVecteur2D(0.0f, -bas));
    // Both attach points are computed from the kept profile: 15 and 75 become 0 and 60, and the
    // length becomes 60.
    profil->m_point_accroche1 = m_pProfilLu->m_point_accroche1 - bas;
    profil->m_point_accroche0 = 0.0f;
    m_fLongueurTotale = profil->m_point_accroche1;
}

bool NCOutilProfilV8::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilProfilV8*>(autre);
    return o && NCOutilFraisageFichier::IsEgal(autre);
}

void NCOutilProfilV8::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilProfilV8*>(autre);
    if (!o) return;
    m_sNomFichier = o->m_sNomFichier;
    // Without a kept profile in the source, this tool's own one stays as it was.
    if (!o->m_pProfilLu) return;
    if (!m_pProfilLu) m_pProfilLu = new NCProfilEvolue;
    m_pProfilLu->Copie(*o->m_pProfilLu);
}

bool NCOutilProfilV8::SetNomFichier(const CString& nom, bool notifie)
{
    if (!SetChaine(m_sNomFichier, nom)) return true;
    const bool resultat = ConstruitProfil();
    if (notifie && m_pElement) m_pElement->MiseAJourOutil();
    return resultat;
}

void NCOutilProfilV8::SetProfil(const NCProfilEvolue& profil)
{
    if (!m_pProfilLu) m_pProfilLu = new NCProfilEvolue;
    m_pProfilLu->Copie(profil);
    ConstruitDepuisProfilLu();
    // Comes after the rebuild, which has just changed the total length. The file name is
    // untouched, so a later ConstruitProfil goes back to the file.
    if (m_pElement) m_pElement->CalculeLongueurSousBroche();
}
