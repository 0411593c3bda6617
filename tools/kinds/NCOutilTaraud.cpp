/*
 * Stores, checks, compares and draws a tapping tool. The pitch is its own field, while radius,
 * cutting length and total length are inherited. SetParametres takes a diameter, halves it and
 * rebuilds the outline at once. Echange, InitDefaut and Copie contain no rebuild of their own, so
 * ConstruitProfil has to run after them before the outline is used.
 */
#include "tools/kinds/NCOutilTaraud.h"

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

NCOutilTaraud::NCOutilTaraud() : NCOutilFraisageCoupe(20.0f, 80.0f) { m_nType = 3; }

int NCOutilTaraud::Echange(NCFileListe* fichier)
{
    // Calls NCOutilFraisage directly, not the immediate parent, so the radius and cutting length
    // have to be exchanged by the lines below.
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon", m_fRayon);
    EchangeReelFini(*fichier, "pas", m_fPas);
    EchangeReelFini(*fichier, "long coupe", m_fLongueurCoupe);
    return 4;
}

bool NCOutilTaraud::IsValide() const
{
    // The pitch must be strictly shorter than the cutting length, but the cutting length may equal
    // the total length. A NaN in any term fails its comparison and so makes the tool invalid.
    return m_fRayon > 0.0f && m_fPas > 0.0f && m_fPas < m_fLongueurCoupe && m_fLongueurCoupe > 0.0f &&
           m_fLongueurCoupe <= m_fLongueurTotale;
}

bool NCOutilTaraud::ConstruitProfil()
{
    const float r = m_fRayon;
    const float lt = m_fLongueurTotale;
    NouveauProfil();
    // Goes from the tip on the axis out to the radius, up, and back to the axis. Radius 10,
    // cutting length 30 and total 100 give (0,0), (10,0), (10,30), (10,100), (0,100); the last
    // argument becomes 1 beyond the cutting length.
    AjoutePoint(0.0f, 0.0f, 0);
    AjoutePoint(r, 0.0f, 0);
    AjoutePoint(r, m_fLongueurCoupe, 0);
    AjoutePoint(r, lt, 1);
    AjoutePoint(0.0f, lt, 1);
    FixeAccroches(lt);
    return true;
}

void NCOutilTaraud::InitDefaut()
{
    NCOutilFraisage::InitDefaut();
    m_fRayon = 20.0f;
    m_fPas = 5.0f;
    m_fLongueurCoupe = 80.0f;
}

bool NCOutilTaraud::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTaraud*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon == o->m_fRayon && m_fPas == o->m_fPas &&
           m_fLongueurCoupe == o->m_fLongueurCoupe;
}

void NCOutilTaraud::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTaraud*>(autre);
    if (!o) return;
    m_fRayon = o->m_fRayon;
    m_fPas = o->m_fPas;
    m_fLongueurCoupe = o->m_fLongueurCoupe;
}

void NCOutilTaraud::SetParametres(float diametre, float pas, float longueurCoupe, float longueurTotale)
{
    m_fRayon = diametre / 2.0f;
    m_fPas = pas;
    m_fLongueurCoupe = longueurCoupe;
    m_fLongueurTotale = longueurTotale;
    ConstruitProfil();
}

void NCOutilTaraud::GetParametres(float& diametre, float& pas, float& longueurCoupe, float& longueurTotale) const
{
    diametre = 2.0f * m_fRayon;
    pas = m_fPas;
    longueurCoupe = m_fLongueurCoupe;
    longueurTotale = m_fLongueurTotale;
}
