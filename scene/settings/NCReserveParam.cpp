/*
 * Stores a symmetric table of pair switches and exchanges it with a file. SetPaire writes both
 * halves, so a query gives the same answer in either order.
 */
#include "scene/settings/NCReserveParam.h"

#include "core/files/NCFile.h"

void NCReserveParam::SetPaire(int i, int j, int valeur)
{
    if (!Valide(i) || !Valide(j)) return;
    m_paires[i][j] = valeur;
    m_paires[j][i] = valeur;
}

bool NCReserveParam::IsTeste(int i, int j) const { return Valide(i) && Valide(j) && m_paires[i][j] != 0; }

bool NCReserveParam::IsElementTeste(int i) const
{
    if (!Valide(i)) return false;
    for (int k = 0; k < NOMBRE; ++k)
        if (m_paires[k][i] != 0 || m_paires[i][k] != 0) return true;
    // Reached when neither the row nor the column of i holds a switch.
    return false;
}

void NCReserveParam::DesactiveElement(int i)
{
    if (!Valide(i)) return;
    for (int k = 0; k < NOMBRE; ++k) {
        m_paires[i][k] = 0;
        m_paires[k][i] = 0;
    }
}

int NCReserveParam::Echange(NCFile& fichier)
{
    fichier.SautLignes(1);
    CString cle;
    // 4 is the result of a row exchanged normally. Any other result returns at once, so later rows
    // and the four clearances keep the values they had.
    int resultat = 4;
    for (int i = 0; i < NOMBRE; ++i) {
        cle.Format("%s %d", "element", i);
        resultat = fichier.EchangeTabEntiers(cle, NOMBRE, m_paires[i]);
        if (resultat != 4) return resultat;
    }
    fichier.SautLignes(1);
    fichier.EchangeReel("reserve_piece", m_reservePiece);
    fichier.EchangeReel("reserve_machine", m_reserveMachine);
    fichier.EchangeReel("reserve_brut", m_reserveBrut);
    fichier.EchangeReel("reserve_bride", m_reserveBride);
    return resultat;
}
