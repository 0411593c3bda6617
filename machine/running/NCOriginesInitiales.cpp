/*
 * Holds the origin table as one heap-allocated CMacroVar that the object owns and deletes. Until
 * Dimensionne or Affecte has made it, the size getters answer 0, GetValeur answers null and
 * SetValeur does nothing. Element access is bounded by NombreValeurs, and Echange walks that same
 * count, so the table must have its sizes before its values can be read from a file.
 */
#include "machine/running/NCOriginesInitiales.h"

#include "core/files/NCFile.h"

NCOriginesInitiales::~NCOriginesInitiales() { delete m_pOrigines; }

NCOriginesInitiales& NCOriginesInitiales::operator=(const NCOriginesInitiales& autre)
{
    // A source without variable changes nothing here, not even the machine origin number.
    if (&autre != this && autre.m_pOrigines) Affecte(autre.m_nMachorg, *autre.m_pOrigines);
    return *this;
}

void NCOriginesInitiales::Affecte(int machorg, const CMacroVar& variable)
{
    // A table never sized takes the other's sizes.
    if (!m_pOrigines && !Dimensionne(variable.GetNombreDimensions() == 2 ? variable.GetDimension(0) : 0,
                                     variable.GetNombreDimensions() == 2 ? variable.GetDimension(1) : 0))
        return;
    m_nMachorg = machorg;
    m_pOrigines->CopieElements(variable);
}

bool NCOriginesInitiales::Dimensionne(int norg, int nreg)
{
    // The division tests the product without computing it, as it could overflow int: for 100000 x
    // 100000, 100000 > 1000000 / 100000 = 10, so the size is refused. The zero tests keep nreg = 0
    // out of the divisor.
    if (norg < 0 || nreg < 0 || (norg && nreg && norg > MAX_VALEURS / nreg)) return false;
    const int tailles[2] = {norg, nreg};
    // Resizing in place keeps pointers obtained from GetVariable valid.
    if (m_pOrigines) {
        m_pOrigines->Redimensionne(2, tailles);
        return true;
    }
    CValeur zero;
    zero.SetValeur(0.0);
    m_pOrigines = new CMacroVar(0, "INIORGS", VALEUR::TYPE_REAL, 2, tailles, &zero);
    // An empty table still has its two dimensions.
    if (m_pOrigines->GetNombreDimensions() != 2) m_pOrigines->Redimensionne(2, tailles);
    return true;
}

bool NCOriginesInitiales::IsDimension(int norg, int nreg) const
{
    return m_pOrigines && m_pOrigines->GetNombreDimensions() == 2 && m_pOrigines->GetDimension(0) == norg &&
           m_pOrigines->GetDimension(1) == nreg;
}

int NCOriginesInitiales::GetNbOrigines() const
{
    return m_pOrigines && m_pOrigines->GetNombreDimensions() == 2 ? m_pOrigines->GetDimension(0) : 0;
}

int NCOriginesInitiales::GetNbRegistres() const
{
    return m_pOrigines && m_pOrigines->GetNombreDimensions() == 2 ? m_pOrigines->GetDimension(1) : 0;
}

int NCOriginesInitiales::NombreValeurs() const
{
    if (!m_pOrigines) return 0;
    // An empty two-dimension table keeps one unused element: it is not a value.
    const int n =
        m_pOrigines->GetNombreDimensions() == 2 ? GetNbOrigines() * GetNbRegistres() : m_pOrigines->GetNombreElements();
    // Taking the smaller count keeps each accepted index inside the storage.
    return n < m_pOrigines->GetNombreElements() ? n : m_pOrigines->GetNombreElements();
}

void NCOriginesInitiales::SetValeur(int index, double valeur)
{
    if (index < 0 || index >= NombreValeurs()) return;
    m_pOrigines->GetElement(index)->SetValeur(valeur);
}

const CValeur* NCOriginesInitiales::GetValeur(int index) const
{
    return index >= 0 && index < NombreValeurs() ? m_pOrigines->GetElement(index) : nullptr;
}

// Values and machorg take no part, and a table without variable differs even from itself.
bool NCOriginesInitiales::operator==(const NCOriginesInitiales& autre) const
{
    if (!m_pOrigines || !autre.m_pOrigines) return false;
    if (m_pOrigines->GetNombreDimensions() != 2 || autre.m_pOrigines->GetNombreDimensions() != 2) return false;
    return GetNbOrigines() == autre.GetNbOrigines() && GetNbRegistres() == autre.GetNbRegistres();
}

bool NCOriginesInitiales::Echange(NCFile& fichier)
{
    fichier.EchangeEntier("machorg", m_nMachorg);
    fichier.SautLignes(2);
    // Without a variable n is 0, so the loop never touches the null pointer.
    const int n = NombreValeurs();
    CString cle, texte;
    for (int i = 0; i < n; ++i) {
        cle.Format("orgs%d", i);
        fichier.EchangeObjet(cle, *m_pOrigines->GetElement(i));
    }
    return true;
}
