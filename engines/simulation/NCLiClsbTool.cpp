#include "engines/simulation/NCLiClsbTool.h"

#include "engines/simulation/NCVolumeEnleveOutil.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

float Hauteur(const NCProfilEvolue* profil)
{
    return profil && profil->GetNombre() > 1 ? profil->GetYMax() - profil->GetYMin() : 0.0f;
}

} // namespace

void NCLongueursOutil::Calcule(int type, NCOutilLibElement& assemblage)
{
    NCProfilEvolue coupant;
    NCOutil* outil = assemblage.GetOutil();
    x = outil && outil->GetProfilCoupant(type, coupant) ? Hauteur(&coupant) : 0.0f;
    z = CalculeAttachement(assemblage);
    y = assemblage.GetLongueurSortie() - x;
}

float NCLongueursOutil::CalculeAttachement(NCOutilLibElement& assemblage)
{
    float z = 0.0f;
    for (NCOutil* partie : {assemblage.GetRallonge(), assemblage.GetAttachement()})
        if (partie) z += Hauteur(partie->GetProfilOutil());
    return z + assemblage.GetDiffAccroche1();
}

bool NCLongueursOutil::ProfilAttachement(NCOutilLibElement& assemblage, int type, NCProfilEvolue& sortie) const
{
    sortie.RAZ();
    if (!assemblage.GetProfilPorteOutil(type, sortie)) return false;
    sortie.TranslateY(GetLongueur() - sortie.GetYMin());
    return sortie.GetNombre() > 1;
}

void NCClsbTool::SetLongueurs(float longueurMax, float, const NCLongueursOutil& longueurs)
{
    verifie = true;
    plusLongue = longueurMax;
    initiales = longueurs;
    courantes = longueurs;
}

void NCClsbTool::GardeMax(const NCLongueursOutil& longueurs)
{
    if (!maximumDefini || maximum.IsPlusLong(longueurs)) maximum = longueurs;
    maximumDefini = true;
}

NCLongueursOutil NCClsbTool::Recherche(NCLongueursOutil e, int code,
                                       const std::function<int(const NCLongueursOutil&)>& recoupe) const
{
    while (code == 2 && e.GetLongueur() <= plusLongue) {
        e.y += pas;
        code = recoupe(e);
    }
    return e;
}

NCLiClsbTool::NCLiClsbTool(float marge) : m_fMarge(marge) {}

NCLiClsbTool::~NCLiClsbTool() = default;

NCClsbTool* NCLiClsbTool::Ajoute(const NCOutilIndice& outil, bool verifie)
{
    NCClsbTool* r = m_outils.AjouteElement();
    *r = NCClsbTool();
    r->outil = outil;
    r->verifie = verifie;
    r->pas = m_fMarge > 0.0f ? 0.1f * m_fMarge : 1.0f;
    return r;
}

NCClsbTool* NCLiClsbTool::Cherche(const NCOutilIndice& outil, int& index)
{
    index = 0;
    for (UINT i = 0; i < m_outils.GetNombre(); ++i)
        if (MemeOutil(m_outils.Element(i)->outil, outil)) {
            index = int(i);
            return m_outils.Element(i);
        }
    return nullptr;
}
