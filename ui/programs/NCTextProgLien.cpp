#include "ui/programs/NCTextProgLien.h"

#include <algorithm>

void NCTextProgLien::Vide()
{
    fils.clear();
    parent = nullptr;
    fichier = nullptr;
}

void NCTextProgLien::Ouvre(bool recursif)
{
    ouvert = true;
    if (recursif)
        for (auto& f : fils) f->Ouvre(true);
}

void NCTextProgLien::Ferme(bool recursif)
{
    ouvert = false;
    if (recursif)
        for (auto& f : fils) f->Ferme(true);
}

int NCTextProgLien::GetNbLignes() const
{
    if (!ouvert) return 0;
    int n = derniere - premiere + 1;
    for (const auto& f : fils) n += f->GetNbLignes();
    return n;
}

int NCTextProgLien::GetNbLignesTotal() const
{
    int n = derniere - premiere + 1;
    for (const auto& f : fils) n += f->GetNbLignesTotal();
    return n;
}

int NCTextProgLien::Dispose(int s, bool ouvertAffiche)
{
    affiche = ouvertAffiche;
    abs_debut = abs_vide_debut = s;
    int somme = 0;
    for (auto& f : fils) {
        f->pos_vide = f->pos;
        if (!ouvertAffiche)
            f->Dispose(s, false);
        else if (f->ouvert)
            somme += f->Dispose(s + f->pos + somme + 1, true);
        else
            f->Dispose(s + f->pos + somme, false);
    }
    if (!ouvertAffiche) {
        abs_fin = abs_vide_fin = s;
        return 0;
    }
    somme += derniere - premiere;
    abs_fin = abs_vide_fin = s + somme;
    return somme + 1;
}

int NCTextProgLien::VidesAvant(int ligne) const
{
    int n = 0;
    if (vides)
        for (const NCLigneVide& v : *vides)
            if (v.pos <= ligne) n += v.nb;
    return n;
}

int NCTextProgLien::VidesTotal() const
{
    int n = 0;
    if (vides)
        for (const NCLigneVide& v : *vides) n += v.nb;
    return n;
}

void NCTextProgLien::AjouteVide(int posLigne, int nombre)
{
    if (!vides) vides = std::make_unique<std::vector<NCLigneVide>>();
    // Kept in increasing line order; a group at a line that has one already grows it.
    auto it = std::find_if(vides->begin(), vides->end(), [&](const NCLigneVide& v) { return v.pos >= posLigne; });
    if (it != vides->end() && it->pos == posLigne)
        it->nb += nombre;
    else
        vides->insert(it, NCLigneVide{posLigne, nombre});
}

int NCTextProgLien::LigneFichierDeVide(int v) const
{
    int c = 0;
    if (vides)
        for (const NCLigneVide& g : *vides) {
            const int debut = g.pos + c;
            if (v < debut) break;
            if (v < debut + g.nb) return g.pos;
            c += g.nb;
        }
    return v - c;
}

int NCTextProgLien::DisposeVide(int s, bool ouvertAffiche)
{
    affiche = ouvertAffiche;
    abs_vide_debut = s;
    int somme = 0;
    for (auto& f : fils) {
        f->pos_vide = f->pos + VidesAvant(f->pos);
        if (!ouvertAffiche)
            f->DisposeVide(s, false);
        else if (f->ouvert)
            somme += f->DisposeVide(s + f->pos_vide + somme + 1, true);
        else
            f->DisposeVide(s + f->pos_vide + somme, false);
    }
    if (!ouvertAffiche) {
        abs_vide_fin = s;
        return 0;
    }
    somme += derniere - premiere + VidesTotal();
    abs_vide_fin = s + somme;
    return somme + 1;
}

int NCTextProgLien::GetLigneAffichage(int ligne) const
{
    if (!affiche) return abs_debut;
    const NCTextProgLien* c = nullptr;
    for (const auto& f : fils)
        if (f->pos < ligne) c = f.get();
    if (c) return c->abs_fin - c->pos + ligne;
    return abs_debut == abs_fin ? abs_debut : abs_debut + ligne;
}

int NCTextProgLien::GetLigneAffichageVide(int ligne) const
{
    if (!affiche) return abs_vide_debut;
    const NCTextProgLien* c = nullptr;
    for (const auto& f : fils)
        if (f->pos < ligne) c = f.get();
    int groupes = 0;
    if (vides)
        for (const NCLigneVide& v : *vides)
            if ((!c || v.pos > c->pos) && v.pos <= ligne) groupes += v.nb;
    if (c) return c->abs_vide_fin - c->pos + ligne + groupes;
    return abs_vide_debut == abs_vide_fin ? abs_vide_debut : abs_vide_debut + ligne + groupes;
}

bool NCTextProgLien::GetPositionAffichage(int rang, const NCTextProgLien*& lien, int& ligne) const
{
    int p = abs_vide_debut;
    int a = 0;
    for (const auto& f : fils) {
        if (rang >= p && rang <= p + f->pos_vide - a) {
            lien = this;
            ligne = LigneFichierDeVide(rang + a - p);
            return true;
        }
        if (f->ouvert && rang >= f->abs_vide_debut && rang <= f->abs_vide_fin)
            return f->GetPositionAffichage(rang, lien, ligne);
        p = f->abs_vide_fin + 1;
        a = f->pos_vide + 1;
    }
    if (rang >= p && rang <= abs_vide_fin) {
        lien = this;
        ligne = LigneFichierDeVide(rang + a - p);
        return true;
    }
    return false;
}

bool NCTextProgLien::TrouveAppel(int rang, NCTextProgLien*& appele, int& ligne)
{
    int p = abs_vide_debut;
    int a = 0;
    for (auto& f : fils) {
        const int appel = p + f->pos_vide - a;
        if (rang == appel) {
            appele = f.get();
            ligne = f->pos;
            return true;
        }
        if (rang < appel) return false;
        if (f->ouvert && rang >= f->abs_vide_debut && rang <= f->abs_vide_fin)
            return f->TrouveAppel(rang, appele, ligne);
        p = f->abs_vide_fin + 1;
        a = f->pos_vide + 1;
    }
    return false;
}

void NCTextProgLien::RemplitAffichage(int a, int b, int niveauLu, NCListeProgString& lignes)
{
    if (!fichier || b <= 0) return;
    const int d = a + b - 1;
    const bool avecVides = vides && !vides->empty();
    // Reads the lines [de, a] of this link's numbering with empty rows.
    auto lit = [&](int de, int jusqua) {
        if (jusqua < de) return;
        fichier->niveau = niveauLu;
        fichier->lien = numeroLien;
        if (avecVides)
            fichier->LitLignesAvecVides(de, jusqua - de + 1, lignes, *vides);
        else
            fichier->LitLignes(de, jusqua - de + 1, lignes);
    };
    int c = abs_vide_debut;
    int e = 0;
    for (auto& f : fils) {
        const int g = f->pos_vide + c - e; // the call row
        if (g >= a && d >= c) {
            const int de = e + std::max(0, a - c);
            const int jusqua = std::min(f->pos_vide, e + d - c);
            const UINT avant = lignes.GetNombre();
            lit(de, jusqua);
            if (g <= d && lignes.GetNombre() > avant) lignes.Element(lignes.GetNombre() - 1)->appel = f->ouvert ? 1 : 2;
        }
        if (f->ouvert && f->abs_vide_fin >= a && f->abs_vide_debut <= d)
            f->RemplitAffichage(a, b, niveauLu + 1, lignes);
        c = f->abs_vide_fin + 1;
        e = f->pos_vide + 1;
        if (c > d) return;
    }
    if (d >= c) {
        const int de = e + std::max(0, a - c);
        const int jusqua = std::min(e + d - c, derniere + VidesTotal());
        lit(de, jusqua);
    }
}
