#include "tools/kinds/NCOutilProfil.h"

#include "geometry/profiles/NCProfilEvolue.h"
#include "services/paths/CheminsUtilisateur.h"

NCOutilProfil::NCOutilProfil() { m_nType = 10; }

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
