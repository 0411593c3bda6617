#include "geometry/tessellation/NCContour.h"

#include <cmath>

NCContour::NCContour(const NCContour& autre) : NCCourbe(autre.m_nClasse) { CopieChamps(autre); }

NCContour& NCContour::operator=(const NCContour& autre)
{
    if (this == &autre) return *this;
    DetruitCourbes();
    CopieChamps(autre);
    return *this;
}

NCContour::~NCContour() { DetruitCourbes(); }

void NCContour::CopieChamps(const NCContour& autre)
{
    NCModelEntite::operator=(autre);
    m_nDimension = autre.m_nDimension;
    m_pSurface = autre.m_pSurface;
    m_bInverse = autre.m_bInverse;
    m_Boite = autre.m_Boite;
    m_fDerniereTolerance = autre.m_fDerniereTolerance;
    m_Points = autre.m_Points;
    m_nMarqueContour = autre.m_nMarqueContour;
    m_bSansRaccord = autre.m_bSansRaccord;
    m_bLimiteEspacement = autre.m_bLimiteEspacement;
    m_fEspacementMax = autre.m_fEspacementMax;
    m_fBornes[0] = autre.m_fBornes[0];
    m_fBornes[1] = autre.m_fBornes[1];
    m_nNumero = autre.m_nNumero;
    m_fLongueur = autre.m_fLongueur;
    m_bPrepare = autre.m_bPrepare;
    m_nPartenaires = autre.m_nPartenaires;
    m_nSolide = autre.m_nSolide;
}

void NCContour::DetruitCourbes()
{
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) delete n->valeur;
    m_Courbes.Vide();
}

void NCContour::SetSurface(NCSurface* surface)
{
    m_pSurface = surface;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant())
        if (n->valeur) n->valeur->SetSurface(surface);
}

void NCContour::CalculePoint(float t, NCVecteur3D& point, NCVecteur3D* tangente)
{
    NCCourbe* derniere = nullptr;
    float fin = 0.0f;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        float b[2] = {0.0f, 0.0f};
        c->GetBornes(b);
        if (b[0] + t <= b[1]) {
            c->CalculePoint(b[0] + t, point, tangente);
            return;
        }
        t -= b[1] - b[0];
        derniere = c;
        fin = b[1];
    }
    if (derniere) derniere->CalculePoint(fin, point, tangente);
}

void NCContour::GetBornes(float bornes[2])
{
    bornes[0] = m_fBornes[0];
    bornes[1] = m_fBornes[1];
}

unsigned int NCContour::GetNombrePoints(float tolerance, float* estimation)
{
    float densite = 0.0f;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        float b[2] = {0.0f, 0.0f};
        c->GetBornes(b);
        const float longueur = b[1] - b[0];
        float e = 0.0f;
        const unsigned int nombre = c->GetNombrePoints(tolerance, &e);
        // A curve of no parameter length gives no density.
        if (longueur <= 0.0f) continue;
        const float d = float(nombre) / longueur;
        if (d > densite) densite = d;
    }
    const float total = (m_fBornes[1] - m_fBornes[0]) * densite;
    unsigned int resultat = total > 400.0f ? 400u : (total > 0.0f ? unsigned(total) : 0u);
    if (resultat < 2) resultat = 2;
    if (estimation) *estimation = densite;
    return resultat;
}

void NCContour::CalculeBoiteCourbes()
{
    m_Boite.RAZ();
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        NCCourbe* c = n->valeur;
        if (!c) continue;
        c->CalculeBoite();
        if (c->m_Boite.m_Min.x > c->m_Boite.m_Max.x) continue;
        m_Boite.Ajoute(c->m_Boite.m_Min);
        m_Boite.Ajoute(c->m_Boite.m_Max);
    }
}

void NCContour::CalculeDomaine()
{
    m_fBornes[0] = 0.0f;
    for (NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur) continue;
        float b[2] = {0.0f, 0.0f};
        n->valeur->GetBornes(b);
        m_fBornes[1] += b[1] - b[0];
    }
}

void NCContour::CalculeDimension()
{
    NCNoeudListeD<NCCourbe*>* n = m_Courbes.GetPremier();
    m_nDimension = (n && n->valeur && n->valeur->GetDimension() == 2) ? 2 : 3;
}

void NCContour::Finalise()
{
    CalculeDomaine();
    CalculeDimension();
}
