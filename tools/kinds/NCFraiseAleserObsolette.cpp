/*
 * Keeps the dimensions of an obsolete boring cutter so that they can be exchanged with a file,
 * checked, compared and copied, although no outline is built from them. Radius, cutting length and
 * total length are inherited; the end radius, maximum radius and insert values belong to this
 * class. Exchange, defaults, comparison and copy each list the fields by hand, so a new field has
 * to be added to all four.
 */
#include "tools/kinds/NCFraiseAleserObsolette.h"

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

NCFraiseAleserObsolette::NCFraiseAleserObsolette() : NCOutilFraisageCoupe(20.0f, 15.0f) { m_nType = 49; }

int NCFraiseAleserObsolette::Echange(NCFileListe* fichier)
{
    // Calls NCOutilFraisage directly; the radius and cutting length are exchanged here beside this
    // class's own values.
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "rb", m_fRayonBout);
    EchangeReelFini(*fichier, "rayon max", m_fRayonMax);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    EchangeReelFini(*fichier, "largeur grain", m_fLargeurGrain);
    EchangeReelFini(*fichier, "decalage vertical grain", m_fDecalageGrain);
    EchangeAngleFini(*fichier, "orientation grain", m_fOrientationGrain);
    return 4;
}

bool NCFraiseAleserObsolette::IsValide() const
{
    // The insert values are not tested. A NaN in a tested field fails its comparison and so makes
    // the tool invalid. Radius 20, maximum 30, end radius 0 and cutting length 15 pass once the
    // total length is at least 15.
    return m_fRayon > 0.0f && m_fRayonBout >= 0.0f && m_fRayonMax >= 0.0f && m_fLongueurCoupe > 0.0f &&
           m_fLongueurCoupe <= m_fLongueurTotale && m_fRayonBout <= m_fRayon && m_fRayonBout <= m_fLongueurCoupe &&
           m_fRayon <= m_fRayonMax;
}

bool NCFraiseAleserObsolette::ConstruitProfil()
{
    NouveauProfil();
    return false;
}

void NCFraiseAleserObsolette::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayonBout = 0.0f;
    m_fRayonMax = 30.0f;
    m_fRayon = 20.0f;
    m_fLongueurCoupe = 15.0f;
    m_fLargeurGrain = 10.0f;
    m_fDecalageGrain = 5.0f;
    m_fOrientationGrain = 0.0f;
}

bool NCFraiseAleserObsolette::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCFraiseAleserObsolette*>(autre);
    // The test on o comes first, so a null or another tool type gives false before a field is
    // read. Floats are compared exactly, without tolerance.
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayonBout == o->m_fRayonBout && m_fRayonMax == o->m_fRayonMax &&
           m_fRayon == o->m_fRayon && m_fLongueurCoupe == o->m_fLongueurCoupe &&
           m_fLargeurGrain == o->m_fLargeurGrain && m_fDecalageGrain == o->m_fDecalageGrain &&
           m_fOrientationGrain == o->m_fOrientationGrain;
}

void NCFraiseAleserObsolette::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCFraiseAleserObsolette*>(autre);
    // A source of another type has gone through the base copy only; the fields below keep their
    // values.
    if (!o) return;
    m_fRayonBout = o->m_fRayonBout;
    m_fRayonMax = o->m_fRayonMax;
    m_fRayon = o->m_fRayon;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
    m_fLargeurGrain = o->m_fLargeurGrain;
    m_fDecalageGrain = o->m_fDecalageGrain;
    m_fOrientationGrain = o->m_fOrientationGrain;
}

void NCFraiseAleserObsolette::SetValeursGrain(float longueurTotale, float longueurCoupe, float rayon, float rayonMax,
                                              float largeur, float decalage, float orientation)
{
    NCOutilFraisageCoupe::SetDimensions(longueurTotale, longueurCoupe, rayon);
    m_fRayonMax = rayonMax;
    m_fLargeurGrain = largeur;
    m_fDecalageGrain = decalage;
    m_fOrientationGrain = orientation;
}

void NCFraiseAleserObsolette::GetValeursGrain(float& longueurTotale, float& longueurCoupe, float& rayon,
                                              float& rayonMax, float& largeur, float& decalage,
                                              float& orientation) const
{
    NCOutilFraisageCoupe::GetDimensions(longueurTotale, longueurCoupe, rayon);
    rayonMax = m_fRayonMax;
    largeur = m_fLargeurGrain;
    decalage = m_fDecalageGrain;
    orientation = m_fOrientationGrain;
}
