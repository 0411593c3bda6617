#pragma once
// The programs of one channel as one listing: the main program's lines and, below each line
// that calls a program, that program's lines, opened and closed like a tree. Positions are
// pairs (link number, line); the model lays the open links out as display rows, maps
// positions to rows and back, reads any range of rows, searches in display order, rewrites
// lines and keeps markers.
#include <memory>
#include <vector>

#include "ui/programs/NCMarqueur.h"
#include "ui/programs/NCTextProgLien.h"

class NCTextProg {
public:
    NCTextProg();
    NCTextProg(const NCTextProg&) = delete;
    NCTextProg& operator=(const NCTextProg&) = delete;
    virtual ~NCTextProg();

    // Empties links and files and deletes the root's children; markers stay.
    virtual void Vide();

    int AjouteFichier(const char* chemin);
    NCTextProgLien* SetFichierPrincipal(int fichier);
    NCTextProgLien* AjouteLien(int fichier, NCTextProgLien* parent, int ligneAppel);
    NCTextProgLien* AjouteLienA(int fichier, int lienParent, int ligneAppel);
    NCTextProgLien* GetLien(int lien) const;
    int GetNbLiens() const { return int(liens.size()); }
    // The first link whose program number is numero.
    NCTextProgLien* TrouveLien(int numero) const;
    NCTextProgLien* GetRacine() { return &racine; }
    bool IsVide() const { return racine.fichier == nullptr; }

    void CalculeAffichage();
    void CalculeAffichageVide();
    void SupprimeVides();
    void OuvrePremierNiveau();

    UINT GetNbLignes() const;
    UINT GetNbLignesTotal() const;
    UINT GetNbLignesVide() const;
    // Row of a position in the layout with empty rows; false for a link outside the table.
    bool GetLigneAffichage(int lien, int ligne, int& rang) const;
    int GetLigneFichier(int rang) const;
    int GetLigneAppelPrincipal(int rang) const;
    // The position at a row; false when no link holds it.
    bool GetPositionAffichage(int rang, int& lien, int& ligne) const;

    bool PositionSuivante(int lien, int ligne, bool entre, int& lienSuivant, int& ligneSuivante) const;
    bool PositionPrecedente(int lien, int ligne, int& lienPrecedent, int& lignePrecedente) const;
    int CompteSuivantes(int lien, int ligne, int& derniere) const;
    int ComptePrecedentes(int lien, int ligne, int& premiereLigne) const;

    bool LitLignesAffichage(int premiereLigne, int nombre, NCListeProgString& lignes);
    bool Recherche(const char* texte, bool casse, bool motEntier, bool avant, int& debut, int& fin, int& ligne,
                   int& lien);
    bool RechercheAvant(int ligne, int lien, const char* texte, bool motEntier, int& ligneTrouvee, int& lienTrouve);
    bool Remplace(int lien, int ligne, const char* texte, const char* sortie);
    // The link table into "test_prog_%d.txt" of the work folder.
    void EcritLiens(int canal) const;

    NCMarqueur& GetMarqueur(int i = 0) { return marqueurs[size_t(i)]; }

protected:
    std::vector<std::unique_ptr<NCTextFile>> fichiers;
    std::vector<NCMarqueur> marqueurs;
    int prochainNumero = 0;
    NCTextProgLien racine;
    std::vector<NCTextProgLien*> liens;

private:
    int RangSansVides(const NCTextProgLien* l, int ligne) const { return l->GetLigneAffichage(ligne); }
};
