#include "geometry/models/parts/VerrouDecodage.h"

#include <mutex>

#include "platform/win32/VerrouExclusif.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

constexpr int kDossierTravail = 14;

struct EtatVerrou {
    std::recursive_mutex fil;
    int profondeur = 0; // guarded by fil
    VerrouExclusif fichier;
};

EtatVerrou& Etat()
{
    static EtatVerrou etat;
    return etat;
}

} // namespace

VerrouDecodage::VerrouDecodage()
{
    EtatVerrou& etat = Etat();
    etat.fil.lock();
    // A work folder where no lock file can be made is one no decoder writes in either: the
    // run goes on and fails there as it would have.
    if (etat.profondeur++ == 0)
        etat.fichier.Prend((GetRepertoireUtilisateur(kDossierTravail) + CString(NOM_FICHIER)).c_str(), true);
}

VerrouDecodage::~VerrouDecodage()
{
    EtatVerrou& etat = Etat();
    if (--etat.profondeur == 0) etat.fichier.Libere();
    etat.fil.unlock();
}
