#include "tools/kinds/NCOutilProfil.h"

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {
// The user folder that holds tool profile files.
constexpr int REPERTOIRE_PROFILS = 9;
}

NCOutilProfil::NCOutilProfil() { m_nType = 10; }

int NCOutilProfil::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    fichier->EchangeChaine("fichier externe", m_sNomFichier);
    return 4;
}

bool NCOutilProfil::ConstruitProfil()
{
    NCProfilEvolue* profil = NouveauProfil();
    if (m_sNomFichier.IsEmpty()) return false;
    if (profil->Charge(GetCheminUtilisateur(REPERTOIRE_PROFILS, m_sNomFichier)) != 0) {
        profil->RAZ();
        return false;
    }
    if (profil->m_point_accroche0 == 0.0f && profil->m_point_accroche1 == 0.0f) {
        profil->m_point_accroche0 = profil->GetYMin();
        profil->m_point_accroche1 = profil->GetYMax();
    }
    return true;
}

void NCOutilProfil::InitDefaut()
{
    m_fLongueurTotale = 100.0f;
    m_sNomFichier.Empty();
}

bool NCOutilProfil::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilProfil*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_sNomFichier == o->m_sNomFichier;
}

void NCOutilProfil::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    if (const auto* o = dynamic_cast<const NCOutilProfil*>(autre)) m_sNomFichier = o->m_sNomFichier;
}

void NCOutilProfil::GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    longueurTotale = 100.0f;
    longueurCoupe = 60.0f;
    rayon = 10.0f;
}

void NCOutilProfil::SetNomFichierRelatif(const CString& chemin)
{
    m_sNomFichier = GetCheminRelatifUtilisateur(REPERTOIRE_PROFILS, chemin);
}
