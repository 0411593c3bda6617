#include "machine/values/NCCorrector.h"

#include <cstdio>
#include <cstring>

NCCorrector::~NCCorrector() = default;

namespace {

void Affecte(NCUIntV& v, int drapeau, int valeur)
{
    v.SetValeur(uint32_t(valeur));
    if (drapeau)
        v.SetValide();
    else
        v.SetInvalide();
}

void Affecte(NCFloatV& v, int drapeau, float valeur)
{
    v.SetValeur(valeur);
    if (drapeau)
        v.SetValide();
    else
        v.SetInvalide();
}

} // namespace

void NCCorrector::LitValeur(const CString& texte)
{
    m_outil.SetValeur(0);
    m_outil.SetValide();
    // At most 1000 characters are considered.
    char tampon[1001];
    std::strncpy(tampon, texte.c_str(), 1000);
    tampon[1000] = 0;
    int d[4] = {};
    int dv[NB_VALEURS] = {};
    float v[NB_VALEURS] = {};
    int de = 0, e = 0;
    const int lus = std::sscanf(tampon, "CORR:%d,%d,%d,%d,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%d", &d[0],
                                &d[1], &d[2], &d[3], &dv[0], &v[0], &dv[1], &v[1], &dv[2], &v[2], &dv[3], &v[3], &dv[4],
                                &v[4], &dv[5], &v[5], &dv[6], &v[6], &dv[7], &v[7], &de, &e);
    // A pair is taken only when both its flag and its value were read.
    if (lus >= 2) Affecte(m_outil, d[0], d[1]);
    if (lus >= 4) Affecte(m_correcteur, d[2], d[3]);
    for (int i = 0; i < NB_VALEURS; ++i)
        if (lus >= 6 + 2 * i) Affecte(m_valeurs[i], dv[i], v[i]);
    if (lus >= 22) Affecte(m_entier, de, e);
}

void NCCorrector::EcritValeur(CString& texte)
{
    auto f = [](const NCValidite& v) { return v.IsValide() ? 1 : 0; };
    const NCFloatV* v = m_valeurs;
    texte.Format("CORR:%d,%d,%d,%d,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%f,%d,%d", f(m_outil),
                 int(m_outil.GetValeur()), f(m_correcteur), int(m_correcteur.GetValeur()), f(v[0]), v[0].GetValeur(),
                 f(v[1]), v[1].GetValeur(), f(v[2]), v[2].GetValeur(), f(v[3]), v[3].GetValeur(), f(v[4]),
                 v[4].GetValeur(), f(v[5]), v[5].GetValeur(), f(v[6]), v[6].GetValeur(), f(v[7]), v[7].GetValeur(),
                 f(m_entier), int(m_entier.GetValeur()));
}

namespace {

bool Egaux(const NCUIntV& a, const NCUIntV& b)
{
    return a.IsValide() == b.IsValide() && (!a.IsValide() || a.GetValeur() == b.GetValeur());
}

} // namespace

void NCListeCorrectors::AjouteOuFusionne(const NCCorrector& c)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCCorrector* e = Element(i);
        if (!Egaux(e->m_correcteur, c.m_correcteur) || !Egaux(e->m_outil, c.m_outil)) continue;
        if (c.m_entier.IsValide()) e->m_entier = c.m_entier;
        for (int v = 0; v < NCCorrector::NB_VALEURS; ++v)
            if (c.m_valeurs[v].IsValide()) e->m_valeurs[v] = c.m_valeurs[v];
        return;
    }
    *AjouteElement() = c;
}

void NCListeCorrectors::Retire(UINT i)
{
    if (i >= GetNombre()) return;
    for (UINT k = i; k + 1 < GetNombre(); ++k) *Element(k) = *Element(k + 1);
    SupprimeDernier();
}
