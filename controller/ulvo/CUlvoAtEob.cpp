#include "controller/ulvo/CUlvoAtEob.h"

#include <string>

void CUlvoAtEob::Joint()
{
    std::string texte;
    bool defini = false;
    for (const auto& e : m_elements) {
        if (!e->valeur.IsDefinie()) continue;
        if (defini) texte += ',';
        texte += e->valeur.IsTexte() ? std::string(e->valeur.GetChaine()) : std::string(e->valeur.Formate().c_str());
        defini = true;
    }
    m_texte.Libere();
    if (defini) m_texte.SetValeur(texte.c_str());
}

void CUlvoAtEob::Vide()
{
    m_texte.Libere();
    m_elements.clear();
}

CValeur* CUlvoAtEob::Element(int priorite)
{
    auto it = m_elements.begin();
    while (it != m_elements.end() && (*it)->priorite < priorite) ++it;
    if (it != m_elements.end() && (*it)->priorite == priorite) return &(*it)->valeur;
    auto e = std::make_unique<Entree>();
    e->priorite = priorite;
    CValeur* v = &e->valeur;
    m_elements.insert(it, std::move(e));
    return v;
}

void CUlvoAtEob::Ajoute(int priorite, const char* texte)
{
    CValeur* e = Element(priorite);
    if (e->IsDefinie()) {
        std::string t = e->IsTexte() ? e->GetChaine() : e->Formate().c_str();
        t += ',';
        t += texte ? texte : "";
        e->SetValeur(t.c_str());
    } else {
        e->SetValeur(texte ? texte : "");
    }
}
