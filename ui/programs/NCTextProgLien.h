#pragma once
// One program of a channel's program tree: the root is the main program; every other link is
// one call of a program, attached under the line of its caller where the call stands. A link
// knows the rows it takes in the two layouts of the tree (without and with the empty rows
// that keep several channels level) and reads its rows into a row list.
#include <memory>
#include <vector>

#include "ui/programs/NCTextFile.h"

class NCTextProgLien {
public:
    NCTextProgLien() = default;
    NCTextProgLien(const NCTextProgLien&) = delete;
    NCTextProgLien& operator=(const NCTextProgLien&) = delete;
    virtual ~NCTextProgLien() = default;

    // Deletes the children and forgets parent and file.
    virtual void Vide();

    void Ouvre(bool recursif);
    void Ferme(bool recursif);
    // Rows of this link and its open descendants (0 when closed); rows of every descendant.
    int GetNbLignes() const;
    int GetNbLignesTotal() const;

    // Row of a line of its file, without and with the empty rows.
    int GetLigneAffichage(int ligne) const;
    int GetLigneAffichageVide(int ligne) const;
    // The position at a row (walking the open children); false when the row is none of this
    // link's or its open descendants'.
    bool GetPositionAffichage(int rang, const NCTextProgLien*& lien, int& ligne) const;
    // The child whose call row is exactly the row (searching open descendants too).
    bool TrouveAppel(int rang, NCTextProgLien*& appele, int& ligne);

    // Lays the link out from row s, as open or closed; the rows it takes.
    int Dispose(int s, bool ouvertAffiche);
    int DisposeVide(int s, bool ouvertAffiche);
    // Appends the rows of [a, a+b-1] of this link and its open descendants.
    void RemplitAffichage(int a, int b, int niveauLu, NCListeProgString& lignes);

    // The empty rows of the groups before the line (inclusive) and all of them.
    int VidesAvant(int ligne) const;
    int VidesTotal() const;
    // A line of the numbering with empty rows turned into a file line (an empty row counts
    // as the line after its group).
    int LigneFichierDeVide(int v) const;
    std::vector<NCLigneVide> GetVides() const { return vides ? *vides : std::vector<NCLigneVide>(); }
    void AjouteVide(int posLigne, int nombre);

    int pos = 0;
    int pos_vide = 0;
    NCTextProgLien* parent = nullptr;
    int numeroLien = 0;
    int prog = 0;
    NCTextFile* fichier = nullptr;
    int premiere = 0;
    int derniere = 0;
    bool ouvert = false;
    // Laid out as open by the last layout: it and every ancestor are open.
    bool affiche = false;
    int numero = 0;
    std::vector<std::unique_ptr<NCTextProgLien>> fils;
    int abs_debut = 0;
    int abs_fin = 0;
    std::unique_ptr<std::vector<NCLigneVide>> vides;
    int abs_vide_debut = 0;
    int abs_vide_fin = 0;
};
