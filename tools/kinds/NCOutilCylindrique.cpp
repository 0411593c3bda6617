/*
 * Describes a body of two stacked cylinders, radius 2 and length 2 below, radius 1 and length 1
 * above, with a square or sloped passage between them. SetParametres, SetLong1 and SetLong2
 * refresh the total length, the outline and the owning element together. SetDimensions and
 * SetLongueur only store values, so the outline must be rebuilt after them.
 */
#include "tools/kinds/NCOutilCylindrique.h"

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilCylindrique::NCOutilCylindrique() { m_nType = 32; }

int NCOutilCylindrique::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon1", m_fRayon1);
    EchangeReelFini(*fichier, "rayon2", m_fRayon2);
    EchangeReelFini(*fichier, "long1", m_fLong1);
    EchangeReelFini(*fichier, "long2", m_fLong2);
    // The exchange works on a bool, so the flag goes through a local and comes back as exactly 0
    // or 1, which IsEgal compares directly.
    bool chanfrein = m_bChanfrein != 0;
    fichier->EchangeBooleen("chanfrein", chanfrein);
    m_bChanfrein = chanfrein ? 1 : 0;
    return 4;
}

bool NCOutilCylindrique::IsValide() const
{
    // Radii must be positive, but either length may be 0.
    return m_fRayon1 > 0.0f && m_fRayon2 > 0.0f && m_fLong1 >= 0.0f && m_fLong2 >= 0.0f;
}

bool NCOutilCylindrique::ConstruitProfil()
{
    // The top comes from the two lengths and not from the stored total.
    const float haut = m_fLong1 + m_fLong2;
    NouveauProfil();
    // Every point carries mark 1, the one the other cutters use above their cutting length.
    AjoutePoint(0.0f, 0.0f, 1);
    AjoutePoint(m_fRayon2, 0.0f, 1);
    // With the chamfer the shoulder point is left out and the side slopes straight to the upper
    // radius. The default sizes give (20, 0), (20, 20), (40, 20) without it, and (20, 0), (40, 20)
    // with it.
    if (!m_bChanfrein) AjoutePoint(m_fRayon2, m_fLong2, 1);
    AjoutePoint(m_fRayon1, m_fLong2, 1);
    AjoutePoint(m_fRayon1, haut, 1);
    AjoutePoint(0.0f, haut, 1);
    FixeAccroches(haut);
    return true;
}

void NCOutilCylindrique::InitDefaut()
{
    m_fRayon1 = 40.0f;
    m_fRayon2 = 20.0f;
    m_fLong1 = 40.0f;
    m_fLong2 = 20.0f;
    m_bChanfrein = 0;
    // Must stay the sum of the two lengths, 40 + 20.
    m_fLongueurTotale = 60.0f;
}

bool NCOutilCylindrique::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilCylindrique*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayon1 == o->m_fRayon1 && m_fRayon2 == o->m_fRayon2 &&
           m_fLong1 == o->m_fLong1 && m_fLong2 == o->m_fLong2 && m_bChanfrein == o->m_bChanfrein;
}

void NCOutilCylindrique::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilCylindrique*>(autre);
    if (!o) return;
    m_fRayon1 = o->m_fRayon1;
    m_fRayon2 = o->m_fRayon2;
    m_fLong1 = o->m_fLong1;
    m_fLong2 = o->m_fLong2;
    m_bChanfrein = o->m_bChanfrein;
}

void NCOutilCylindrique::SetDimensions(float longueurTotale, float longueurCoupe, float rayon)
{
    // The cutting length becomes the lower cylinder, with half the radius. A total of 100, a cut
    // of 30 and a radius of 20 give lengths 30 below and 70 above, and a lower radius of 10.
    m_fLong2 = longueurCoupe;
    m_fLong1 = longueurTotale - longueurCoupe;
    m_fRayon1 = rayon;
    m_fRayon2 = rayon / 2.0f;
    m_fLongueurTotale = longueurTotale;
}

void NCOutilCylindrique::GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    longueurTotale = GetLongueurTotale();
    longueurCoupe = m_fLong2;
    rayon = m_fRayon1;
}

void NCOutilCylindrique::SetLongueur(float longueur)
{
    m_fLongueurTotale = longueur;
    // The lower cylinder takes up the whole change: going from 60 to 80 with an upper length of 40
    // makes it 40. A total below the upper length makes it negative, which IsValide refuses.
    m_fLong2 = longueur - m_fLong1;
}

void NCOutilCylindrique::SetParametres(float rayon1, float rayon2, float long1, float long2, bool chanfrein)
{
    m_fRayon1 = rayon1;
    m_fRayon2 = rayon2;
    m_fLong1 = long1;
    m_fLong2 = long2;
    m_bChanfrein = chanfrein ? 1 : 0;
    m_fLongueurTotale = long1 + long2;
    ConstruitProfil();
    // The element is told after the outline is rebuilt, so that it sees the new one; a tool
    // without an element skips this.
    if (m_pElement) m_pElement->MiseAJourOutil();
}

void NCOutilCylindrique::GetParametres(float& rayon1, float& rayon2, float& long1, float& long2, bool& chanfrein) const
{
    rayon1 = m_fRayon1;
    rayon2 = m_fRayon2;
    long1 = m_fLong1;
    long2 = m_fLong2;
    chanfrein = m_bChanfrein != 0;
}

bool NCOutilCylindrique::Reconstruit(bool change)
{
    // An unchanged value costs no rebuild, and the false answer passes on to the caller.
    if (!change) return false;
    m_fLongueurTotale = m_fLong1 + m_fLong2;
    ConstruitProfil();
    if (m_pElement) m_pElement->MiseAJourOutil();
    return true;
}

// SetReel runs first and stores the length; its answer decides whether Reconstruit does anything.
bool NCOutilCylindrique::SetLong1(float long1) { return Reconstruit(SetReel(m_fLong1, long1)); }

bool NCOutilCylindrique::SetLong2(float long2) { return Reconstruit(SetReel(m_fLong2, long2)); }
