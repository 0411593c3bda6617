/*
 * Measures tool assemblies, fits outlines to the measured lengths and searches for a stick-out
 * that no longer clashes. A record holds the step and the longest length allowed, and Recherche
 * lengthens its own copy of a triple through the caller's cut function. SetLongueurs has to come
 * first, since the limit is 0 until then and no positive length would be searched.
 */
#include "engines/simulation/NCLiClsbTool.h"

#include "engines/simulation/NCVolumeEnleveOutil.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ProfilRectangle.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

#include <cmath>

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
    // This needs x already set: a stick-out of 50 with a cutting part of 20 gives y = 30, so x + y
    // returns the 50. Without a cutting outline x is 0 and y takes it all.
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
    // The shift brings the lowest point to x + y: with a length of 50 and a lowest point at 5, the
    // outline moves up by 45.
    sortie.TranslateY(GetLongueur() - sortie.GetYMin());
    return sortie.GetNombre() > 1;
}

bool NCLongueursOutil::AjusteProfil(const NCProfilEvolue& profil, NCProfilEvolue& sortie) const
{
    AjusteLongueurProfil(profil, x, sortie);
    return sortie.GetNombre() > 1;
}

void AjusteLongueurProfil(const NCProfilEvolue& profil, float longueur, NCProfilEvolue& sortie)
{
    constexpr float kEpsilon = 1e-4f;
    const float ymin = profil.GetYMin(), ymax = profil.GetYMax();
    const float hauteur = ymax - ymin;
    if (longueur < kEpsilon) {
        sortie.RAZ();
        return;
    }
    // An outline of fewer than two elements is copied as it stands, whatever length is asked.
    if (std::fabs(hauteur - longueur) < kEpsilon || profil.GetNombre() < 2) {
        sortie.Copie(profil);
        return;
    }
    const float xmin = profil.GetXMin(), xmax = profil.GetXMax();
    // For an outline from 0 to 30, a length of 20 keeps the band from 0 to 20, and a length of 40
    // adds a block from 30 to 40.
    if (longueur < hauteur)
        IntersectionProfilRectangle(profil, NCVecteur2D(xmin, ymin), NCVecteur2D(xmax, ymin + longueur), sortie);
    else
        UnionProfilRectangle(profil, NCVecteur2D(xmin, ymax), NCVecteur2D(xmax, ymax + (longueur - hauteur)), sortie);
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
    // IsPlusLong is true when its argument is the longer one, so the stored maximum gives way only
    // to greater lengths.
    if (!maximumDefini || maximum.IsPlusLong(longueurs)) maximum = longueurs;
    maximumDefini = true;
}

NCLongueursOutil NCClsbTool::Recherche(NCLongueursOutil e, int code,
                                       const std::function<int(const NCLongueursOutil&)>& recoupe) const
{
    // The limit is tested before the step: with a limit of 50, a step of 5 and a length of 48, the
    // cut is tried at 53 and the search ends there even if it still clashes.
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
    // The step must be above zero, or Recherche would retry the same length for as long as it
    // clashes. A margin of 2 gives 0.2.
    r->pas = m_fMarge > 0.0f ? 0.1f * m_fMarge : 1.0f;
    return r;
}

NCClsbTool* NCLiClsbTool::Cherche(const NCOutilIndice& outil, int& index)
{
    // Position 0 is also that of the first record, so only the returned pointer tells whether one
    // was found.
    index = 0;
    for (UINT i = 0; i < m_outils.GetNombre(); ++i)
        if (MemeOutil(m_outils.Element(i)->outil, outil)) {
            index = int(i);
            return m_outils.Element(i);
        }
    return nullptr;
}
