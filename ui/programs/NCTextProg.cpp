#include "ui/programs/NCTextProg.h"

#include <cstdio>

#include "platform/win32/OuvreFichier.h"
#include "services/paths/CheminsUtilisateur.h"

NCTextProg::NCTextProg() : marqueurs(1) {}

NCTextProg::~NCTextProg() { racine.Vide(); }

void NCTextProg::Vide()
{
    liens.clear();
    racine.Vide();
    racine.vides.reset();
    fichiers.clear();
    prochainNumero = 0;
}

int NCTextProg::AjouteFichier(const char* chemin)
{
    fichiers.push_back(std::make_unique<NCTextFile>());
    fichiers.back()->Charge(chemin);
    return int(fichiers.size()) - 1;
}

NCTextProgLien* NCTextProg::SetFichierPrincipal(int fichier)
{
    if (fichier < 0 || size_t(fichier) >= fichiers.size()) return nullptr;
    racine.fils.clear();
    racine.vides.reset();
    racine.pos = racine.pos_vide = 0;
    racine.parent = nullptr;
    racine.prog = fichier;
    racine.fichier = fichiers[size_t(fichier)].get();
    racine.premiere = 0;
    racine.derniere = int(racine.fichier->GetNbLignes());
    racine.ouvert = true;
    racine.numero = 0;
    racine.numeroLien = 0;
    liens.clear();
    liens.push_back(&racine);
    ++prochainNumero;
    return &racine;
}

NCTextProgLien* NCTextProg::AjouteLien(int fichier, NCTextProgLien* parent, int ligneAppel)
{
    if (!parent || fichier < 0 || size_t(fichier) >= fichiers.size()) return nullptr;
    auto lien = std::make_unique<NCTextProgLien>();
    lien->numero = prochainNumero++;
    lien->pos = lien->pos_vide = ligneAppel;
    lien->ouvert = false;
    lien->prog = fichier;
    lien->fichier = fichiers[size_t(fichier)].get();
    lien->premiere = 0;
    lien->derniere = int(lien->fichier->GetNbLignes()) - 1;
    lien->parent = parent;
    lien->numeroLien = int(liens.size());
    NCTextProgLien* p = lien.get();
    // Children stay in the order of their call lines.
    auto it = parent->fils.begin();
    while (it != parent->fils.end() && (*it)->pos <= ligneAppel) ++it;
    parent->fils.insert(it, std::move(lien));
    liens.push_back(p);
    return p;
}

NCTextProgLien* NCTextProg::AjouteLienA(int fichier, int lienParent, int ligneAppel)
{
    return AjouteLien(fichier, GetLien(lienParent), ligneAppel);
}

NCTextProgLien* NCTextProg::GetLien(int lien) const
{
    return lien >= 0 && size_t(lien) < liens.size() ? liens[size_t(lien)] : nullptr;
}

NCTextProgLien* NCTextProg::TrouveLien(int numero) const
{
    for (NCTextProgLien* l : liens)
        if (l->numero == numero) return l;
    return nullptr;
}

void NCTextProg::CalculeAffichage()
{
    if (IsVide()) return;
    racine.Dispose(0, true);
}

void NCTextProg::CalculeAffichageVide()
{
    if (IsVide()) return;
    for (NCTextProgLien* l : liens) {
        l->pos_vide = l->pos;
        l->abs_vide_debut = l->abs_debut;
    }
    racine.DisposeVide(0, true);
}

void NCTextProg::SupprimeVides()
{
    for (NCTextProgLien* l : liens) l->vides.reset();
}

void NCTextProg::OuvrePremierNiveau()
{
    for (NCTextProgLien* l : liens) l->ouvert = l == &racine || l->parent == &racine;
    CalculeAffichage();
}

UINT NCTextProg::GetNbLignes() const { return IsVide() ? 0 : UINT(racine.abs_fin - racine.abs_debut + 1); }

UINT NCTextProg::GetNbLignesTotal() const { return IsVide() ? 0 : UINT(racine.GetNbLignesTotal()); }

UINT NCTextProg::GetNbLignesVide() const { return IsVide() ? 0 : UINT(racine.abs_vide_fin - racine.abs_vide_debut); }

bool NCTextProg::GetLigneAffichage(int lien, int ligne, int& rang) const
{
    const NCTextProgLien* l = GetLien(lien);
    if (!l) return false;
    rang = l->GetLigneAffichageVide(ligne);
    return true;
}

bool NCTextProg::GetPositionAffichage(int rang, int& lien, int& ligne) const
{
    if (IsVide()) return false;
    const NCTextProgLien* l = nullptr;
    if (!racine.GetPositionAffichage(rang, l, ligne)) return false;
    lien = l->numeroLien;
    return true;
}

int NCTextProg::GetLigneFichier(int rang) const
{
    int lien = 0, ligne = 0;
    return GetPositionAffichage(rang, lien, ligne) ? ligne : rang;
}

int NCTextProg::GetLigneAppelPrincipal(int rang) const
{
    for (const auto& f : racine.fils)
        if (rang >= f->abs_vide_debut && rang <= f->abs_vide_fin) return f->pos_vide;
    return 0;
}

bool NCTextProg::PositionSuivante(int lien, int ligne, bool entre, int& lienSuivant, int& ligneSuivante) const
{
    const NCTextProgLien* l = GetLien(lien);
    if (!l || ligne < l->premiere || ligne > l->derniere) return false;
    if (ligne < l->derniere) {
        if (entre && l->affiche)
            for (const auto& f : l->fils)
                if (f->pos == ligne && f->ouvert) {
                    lienSuivant = f->numeroLien;
                    ligneSuivante = f->premiere;
                    return true;
                }
        lienSuivant = lien;
        ligneSuivante = ligne + 1;
        return true;
    }
    if (!l->parent) return false;
    return PositionSuivante(l->parent->numeroLien, l->pos, false, lienSuivant, ligneSuivante);
}

bool NCTextProg::PositionPrecedente(int lien, int ligne, int& lienPrecedent, int& lignePrecedente) const
{
    const NCTextProgLien* l = GetLien(lien);
    if (!l || ligne < l->premiere || ligne > l->derniere) return false;
    if (ligne == l->premiere) {
        if (!l->parent) return false;
        lienPrecedent = l->parent->numeroLien;
        lignePrecedente = l->pos;
        return true;
    }
    // The line before, or the last line shown of the open program called on it.
    const NCTextProgLien* c = l;
    int x = ligne - 1;
    for (;;) {
        const NCTextProgLien* dernierOuvert = nullptr;
        if (c->affiche)
            for (const auto& f : c->fils)
                if (f->pos == x && f->ouvert && f->derniere >= f->premiere) dernierOuvert = f.get();
        if (!dernierOuvert) break;
        c = dernierOuvert;
        x = c->derniere;
    }
    lienPrecedent = c->numeroLien;
    lignePrecedente = x;
    return true;
}

int NCTextProg::CompteSuivantes(int lien, int ligne, int& derniere) const
{
    int n = 1;
    derniere = ligne;
    int k = lien, l = ligne;
    while (PositionSuivante(lien, derniere, true, k, l) && k == lien) {
        derniere = l;
        ++n;
    }
    return n;
}

int NCTextProg::ComptePrecedentes(int lien, int ligne, int& premiereLigne) const
{
    int n = 1;
    premiereLigne = ligne;
    int k = lien, l = ligne;
    while (PositionPrecedente(lien, premiereLigne, k, l) && k == lien) {
        premiereLigne = l;
        ++n;
    }
    return n;
}

bool NCTextProg::LitLignesAffichage(int premiereLigne, int nombre, NCListeProgString& lignes)
{
    if (IsVide()) return false;
    const UINT avant = lignes.GetNombre();
    racine.RemplitAffichage(premiereLigne, nombre, 0, lignes);
    const NCMarqueur& m = marqueurs[0];
    if (m.positions.empty()) return true;
    for (UINT i = avant; i < lignes.GetNombre(); ++i) {
        NCProgString* r = lignes.Element(i);
        if (r->vide == 1) continue;
        int rangLigne = 0;
        if (!GetLigneAffichage(r->lien, r->ligne, rangLigne)) continue;
        for (const NCProgPosition& p : m.positions) {
            int rangMarque = 0;
            if (GetLigneAffichage(p.lien, p.ligne, rangMarque) && rangMarque == rangLigne) {
                r->marque = 1;
                break;
            }
        }
    }
    return true;
}

bool NCTextProg::Recherche(const char* texte, bool casse, bool motEntier, bool avant, int& debut, int& fin, int& ligne,
                           int& lien)
{
    if (!GetLien(lien)) return false;
    int k = lien, l = ligne;
    int s = debut, e = fin;
    for (;;) {
        NCTextProgLien* courant = GetLien(k);
        int bout = l;
        const int n = avant ? CompteSuivantes(k, l, bout) : ComptePrecedentes(k, l, bout);
        int trouveLigne = l;
        if (courant->fichier && courant->fichier->Recherche(texte, casse, motEntier, avant, s, e, trouveLigne, n)) {
            ligne = trouveLigne;
            lien = k;
            debut = s;
            fin = e;
            return true;
        }
        int k2 = 0, l2 = 0;
        const bool suite = avant ? PositionSuivante(k, bout, true, k2, l2) : PositionPrecedente(k, bout, k2, l2);
        if (!suite) return false;
        k = k2;
        l = l2;
        s = e = -1;
    }
}

bool NCTextProg::RechercheAvant(int ligne, int lien, const char* texte, bool motEntier, int& ligneTrouvee,
                                int& lienTrouve)
{
    int l = ligne < 0 ? 0 : ligne;
    int k = lien < 0 ? 0 : lien;
    int s = -1, e = -1;
    if (!Recherche(texte, false, motEntier, true, s, e, l, k)) return false;
    ligneTrouvee = l;
    lienTrouve = k;
    return true;
}

bool NCTextProg::Remplace(int lien, int ligne, const char* texte, const char* sortie)
{
    NCTextProgLien* l = GetLien(lien);
    return l && l->fichier && l->fichier->RemplaceLigne(ligne, texte, sortie);
}

void NCTextProg::EcritLiens(int canal) const
{
    CString nom;
    nom.Format("test_prog_%d.txt", canal);
    FILE* f = OuvreFichier(GetCheminTravail(nom), "wt");
    if (!f) return;
    for (size_t i = 0; i < liens.size(); ++i) {
        const NCTextProgLien* l = liens[i];
        std::fprintf(f, "lien %d :\n", int(i));
        std::fprintf(f, "   prog     : %d\n", l->prog);
        std::fprintf(f, "   pos      : %d\n", l->pos);
        std::fprintf(f, "   pos_vide : %d\n", l->pos_vide);
        std::fprintf(f, "   abs_debut : %d\n", l->abs_debut);
        std::fprintf(f, "   abs_fin   : %d\n", l->abs_fin);
        std::fprintf(f, "   abs_vide_debut : %d\n", l->abs_vide_debut);
        std::fprintf(f, "   abs_vide_fin   : %d\n", l->abs_vide_fin);
        if (l->vides)
            for (const NCLigneVide& v : *l->vides) std::fprintf(f, "     vide : pos %d  nb %d\n", v.pos, v.nb);
        std::fprintf(f, "\n");
    }
    std::fclose(f);
}
