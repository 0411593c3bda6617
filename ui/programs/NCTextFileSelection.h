#pragma once
// The current position of a program view (the block being simulated) and the two marks of
// its range of program lines, over the window of display rows: the current row is flagged
// when the rows are filled, and the marks are given as shown rows clipped to the window.
#include "ui/programs/NCTextFileBloc.h"

struct NCTextPosition {
    int ligne = 0;
    int lien = 0;
    int numero = 0;
    int affichage = 0;
    int actif = 0;
};

class NCTextFileSelection : public NCTextFileBloc {
public:
    void RemplitAffichage(NCListeProgString& lignes) override;

    // False when the position is the current one or the link is unknown; else stores it and
    // answers whether its display row changed.
    bool SetPosition(int lien, int ligne);
    void SetPositionLigne(int n);
    NCTextPosition GetPositionLigne(int n) const;
    void GetLienLigne(int n, int& lien, int& ligne) const;
    bool GetLigneCouranteVisible(int& n);
    bool IsLigneCouranteVisible() const;
    void CentreLigneCourante();
    bool SetMarqueDebut(int lien, int ligne);
    bool SetMarqueFin(int lien, int ligne);
    int GetLigneMarqueDebut();
    int GetLigneMarqueFin();

    const NCTextPosition& GetCourante() const { return courante; }
    NCTextPosition& GetMarqueDebut() { return marqueDebut; }
    NCTextPosition& GetMarqueFin() { return marqueFin; }

protected:
    NCTextPosition courante;
    NCTextPosition marqueDebut;
    NCTextPosition marqueFin;

private:
    bool SetMarque(NCTextPosition& marque, int lien, int ligne);
    int RangMarque(NCTextPosition& marque);
};
