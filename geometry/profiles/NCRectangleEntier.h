#pragma once
// An integer rectangle of a picture (first column, first row, end column, end row) kept
// within limits (width, height). Users cover the columns from the first up to the end column
// less one, and the rows likewise. Empty is first bounds at the limits less one and end
// bounds at 0.
class NCRectangleEntier {
public:
    // Setting the limits empties the rectangle.
    void SetLimites(int largeur, int hauteur);
    void Vide();
    // Stores the bounds, each brought within the limits.
    void Set(int premiereColonne, int premiereLigne, int derniereColonne, int derniereLigne);
    // Takes in another rectangle (nothing when its first column >= end column or first row >=
    // end row).
    void Elargit(int premiereColonne, int premiereLigne, int derniereColonne, int derniereLigne);
    bool IsVide() const { return x0 >= x1 || y0 >= y1; }
    int GetLargeurLimite() const { return m_largeur; }
    int GetHauteurLimite() const { return m_hauteur; }

    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

private:
    void Borne();
    int m_largeur = 0;
    int m_hauteur = 0;
};
