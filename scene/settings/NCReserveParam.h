#pragma once
// The collision pairs and clearances of a simulation element: a symmetric 5 x 5 table of pair
// switches over the kinds 0 machine, 1 stock, 2 part, 3 tool, 4 fixture, and one clearance
// kept around the machine, the stock, the part and the fixtures.
class NCFile;

class NCReserveParam {
public:
    enum { MACHINE = 0, BRUT = 1, PIECE = 2, OUTIL = 3, BRIDE = 4, NOMBRE = 5 };

    NCReserveParam() = default;
    NCReserveParam(const NCReserveParam&) = default;
    NCReserveParam& operator=(const NCReserveParam&) = default;

    // Sets (i, j) and (j, i); indices outside 0 to 4 change nothing.
    void SetPaire(int i, int j, int valeur);
    bool IsTeste(int i, int j) const;
    bool IsElementTeste(int i) const;
    void DesactiveElement(int i);

    float GetReserveMachine() const { return m_reserveMachine; }
    float GetReserveBrut() const { return m_reserveBrut; }
    float GetReservePiece() const { return m_reservePiece; }
    float GetReserveBride() const { return m_reserveBride; }
    void SetReserveMachine(float r) { m_reserveMachine = r; }
    void SetReserveBrut(float r) { m_reserveBrut = r; }
    void SetReservePiece(float r) { m_reservePiece = r; }
    void SetReserveBride(float r) { m_reserveBride = r; }

    // The rows "element <i>", then the four clearances; a missing row ends the reading there.
    int Echange(NCFile& fichier);

private:
    static bool Valide(int i) { return i >= 0 && i < NOMBRE; }

    int m_paires[NOMBRE][NOMBRE] = {};
    float m_reserveMachine = 0.0f;
    float m_reserveBrut = 0.0f;
    float m_reservePiece = 0.0f;
    float m_reserveBride = 0.0f;
};
