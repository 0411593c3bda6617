#pragma once
// Rectangle of the pixels of a picture that changed since they were last passed on.
// Corners are inclusive; the zone is empty when a first corner coordinate exceeds the second.
class NCZonePixels {
public:
    void Init(int largeur, int hauteur);
    void RAZ();
    void Vide();
    void Set(int x0, int y0, int x1, int y1);
    void Borne();
    void Ajoute(int a0, int b0, int a1, int b1);
    void Ajoute(const NCZonePixels& autre);
    bool IsVide() const { return m_x0 > m_x1 || m_y0 > m_y1; }

    int GetX0() const { return m_x0; }
    int GetY0() const { return m_y0; }
    int GetX1() const { return m_x1; }
    int GetY1() const { return m_y1; }
    int GetLargeur() const { return m_largeur; }
    int GetHauteur() const { return m_hauteur; }

private:
    int m_x0 = 0;
    int m_y0 = 0;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_largeur = 0;
    int m_hauteur = 0;
};
