#include "controller/values/CMacroVar.h"

#include <algorithm>

CMacroVar::AffectationTracee CMacroVar::s_affectationTracee = nullptr;
CMacroVar::FinVariable CMacroVar::s_finVariable = nullptr;

namespace {
int Produit(int nbDimensions, const int* tailles)
{
    if (nbDimensions <= 0 || !tailles) return 0;
    long long n = 1;
    for (int d = 0; d < nbDimensions && d < 3; ++d) {
        n *= tailles[d];
        if (n <= 0 || n > 0x7fffffff) return n <= 0 ? 0 : 0x7fffffff;
    }
    return int(n);
}
} // namespace

void CMacroVar::InitialiseVide()
{
    m_nomBase.SetValeur("vide");
    m_nomComplet.SetValeur("vide");
    m_defaut.SetValeur("vide");
}

CMacroVar::CMacroVar() { InitialiseVide(); }

// Scope, persistent names, first index, the five name and default values, dimensions and
// type row.
void CMacroVar::CopieDescription(const CMacroVar& modele)
{
    m_portee = modele.m_portee;
    m_nomsPersistants = modele.m_nomsPersistants;
    m_premierIndice = modele.m_premierIndice;
    m_prefixe.SetValeur(modele.m_prefixe);
    m_suffixe.SetValeur(modele.m_suffixe);
    m_nomBase.SetValeur(modele.m_nomBase);
    m_nomComplet.SetValeur(modele.m_nomComplet);
    m_defaut.SetValeur(modele.m_defaut);
    m_nbDimensions = modele.m_nbDimensions;
    std::copy(modele.m_dimensions, modele.m_dimensions + 3, m_dimensions);
    m_ligneType = modele.m_ligneType;
}

CMacroVar::CMacroVar(const CMacroVar& modele)
{
    CopieDescription(modele);
    if (modele.m_elements && modele.m_nbElements > 0) {
        m_nbElements = modele.m_nbElements;
        m_elements = new CValeur*[size_t(m_nbElements)];
        for (int i = 0; i < m_nbElements; ++i) {
            m_elements[i] = new CValeur(*modele.m_elements[i]);
            m_elements[i]->SetProprietaire(this);
        }
    } else {
        m_nbElements = 1;
        m_elements = new CValeur*[1];
        m_elements[0] = new CValeur(this, false, const_cast<char*>(m_nomBase.GetChaine()), 0);
    }
}

CMacroVar::CMacroVar(CMacro* macro, const CMacroVar& modele)
{
    CopieDescription(modele);
    m_macro = macro;
    CreeElements(modele.m_elements && modele.m_nbElements > 0 ? modele.m_elements[0]->GetTypeDeclare() : 0);
    const int n = std::min(m_nbElements, modele.m_elements ? modele.m_nbElements : 0);
    for (int i = 0; i < n; ++i) m_elements[i]->SetValeur(*modele.m_elements[i]);
}

CMacroVar::CMacroVar(CMacro* macro, int premierIndice, const CValeur& prefixe, const CValeur& suffixe,
                     bool nomsPersistants, const char* nom, int typeDeclare, int nbDimensions, const int* tailles,
                     const CValeur* initiale)
{
    m_macro = macro;
    m_premierIndice = premierIndice;
    m_nomsPersistants = nomsPersistants;
    if (prefixe.IsDefinie()) m_prefixe.SetValeur(prefixe);
    if (suffixe.IsDefinie()) m_suffixe.SetValeur(suffixe);
    m_nomBase.SetValeur(nom ? nom : "");
    FixeNomComplet();
    if (initiale) m_defaut.SetValeur(*initiale);
    m_nbDimensions = std::clamp(nbDimensions, 0, 3);
    for (int d = 0; d < m_nbDimensions; ++d) m_dimensions[d] = tailles[d];
    CreeElements(typeDeclare);
}

CMacroVar::CMacroVar(int premierIndice, const char* nom, int typeDeclare, int nbDimensions, const int* tailles,
                     const CValeur* initiale)
{
    m_premierIndice = premierIndice;
    m_nomBase.SetValeur(nom ? nom : "");
    m_nomComplet.SetValeur(m_nomBase);
    if (initiale) m_defaut.SetValeur(*initiale);
    if (Produit(nbDimensions, tailles) <= 0) return;
    m_nbDimensions = std::min(nbDimensions, 3);
    for (int d = 0; d < m_nbDimensions; ++d) m_dimensions[d] = tailles[d];
    CreeElements(typeDeclare);
}

CMacroVar::~CMacroVar()
{
    if (m_trace && m_finTrace) m_finTrace(this);
    if (s_finVariable) s_finVariable(this);
    LibereElements();
}

void CMacroVar::Copie(const CMacroVar& modele)
{
    m_macro = nullptr;
    m_triggerLecture = nullptr;
    m_triggerEcriture = nullptr;
    m_idBuiltin = -1;
    m_trace = false;
    m_finTrace = nullptr;
    CopieDescription(modele);
    m_nbElements = 0;
    m_elements = nullptr;
    if (!modele.m_elements || modele.m_nbElements <= 0) return;
    m_nbElements = modele.m_nbElements;
    m_elements = new CValeur*[size_t(m_nbElements)];
    for (int i = 0; i < m_nbElements; ++i) {
        m_elements[i] = new CValeur(*modele.m_elements[i]);
        m_elements[i]->SetProprietaire(this);
    }
}

void CMacroVar::FixeNomComplet()
{
    CString nom;
    if (m_prefixe.IsTexte()) nom += m_prefixe.GetChaine();
    nom += m_nomBase.IsTexte() ? m_nomBase.GetChaine() : "";
    if (m_suffixe.IsTexte()) nom += m_suffixe.GetChaine();
    m_nomComplet.SetValeur(nom);
}

CString CMacroVar::NomElement(int i, int j, int k) const
{
    const char* base = m_nomBase.IsTexte() ? m_nomBase.GetChaine() : "";
    const int p = m_premierIndice - 1; // internal positions are 1-based
    CString nom;
    switch (i > 0 ? m_nbDimensions : 0) {
    case 1: nom.Format("%s[%d]", base, i + p); break;
    case 2: nom.Format("%s[%d,%d]", base, i + p, j + p); break;
    case 3: nom.Format("%s[%d,%d,%d]", base, i + p, j + p, k + p); break;
    default: nom = base;
    }
    return nom;
}

// ---------------------------------------------------------------------------------------
// Elements

// A scalar, or an array whose count is 0 or less, has one element bearing the base name.
void CMacroVar::CreeElements(int typeDeclare)
{
    LibereElements();
    const int n = Produit(m_nbDimensions, m_dimensions);
    if (n <= 0) {
        m_nbElements = 1;
        m_elements = new CValeur*[1];
        m_elements[0] = new CValeur(this, false, const_cast<char*>(NomElement(0, 0, 0).c_str()), typeDeclare);
        if (m_defaut.IsDefinie()) m_elements[0]->SetValeur(m_defaut);
        return;
    }
    m_nbElements = n;
    m_elements = new CValeur*[size_t(n)];
    const int d1 = m_dimensions[0];
    const int d2 = m_nbDimensions >= 2 ? m_dimensions[1] : 1;
    const int d3 = m_nbDimensions >= 3 ? m_dimensions[2] : 1;
    int e = 0;
    for (int i = 1; i <= d1; ++i)
        for (int j = 1; j <= d2; ++j)
            for (int k = 1; k <= d3; ++k) {
                const CString nom = NomElement(i, j, k);
                CValeur* v = new CValeur(this, false, const_cast<char*>(nom.c_str()), typeDeclare);
                m_elements[e++] = v;
                if (m_defaut.IsDefinie()) v->SetValeur(m_defaut);
            }
}

void CMacroVar::Redimensionne(int nbDimensions, const int* tailles)
{
    const int type = m_elements && m_nbElements > 0 ? m_elements[0]->GetTypeDeclare() : 0;
    m_nbDimensions = std::clamp(nbDimensions, 0, 3);
    for (int d = 0; d < 3; ++d) m_dimensions[d] = d < m_nbDimensions ? tailles[d] : 0;
    CreeElements(type);
}

void CMacroVar::LibereElements()
{
    m_caracteres.clear();
    if (m_elements)
        for (int i = 0; i < m_nbElements; ++i) delete m_elements[i];
    delete[] m_elements;
    m_elements = nullptr;
    m_nbElements = 0;
}

int CMacroVar::CopieElements(const CMacroVar& autre)
{
    const int n = std::min(m_nbElements, autre.m_nbElements);
    for (int i = 0; i < n; ++i) m_elements[i]->SetValeur(*autre.m_elements[i]);
    return n;
}

bool CMacroVar::MemesDimensions(const CMacroVar& autre) const
{
    if (m_nbDimensions != autre.m_nbDimensions) return false;
    for (int d = 0; d < m_nbDimensions; ++d)
        if (m_dimensions[d] != autre.m_dimensions[d]) return false;
    return true;
}

void CMacroVar::CopieRecouvrement(const CMacroVar& autre)
{
    if (m_nbDimensions != 2 || autre.m_nbDimensions != 2) return;
    const int lignes = std::min(m_dimensions[0], autre.m_dimensions[0]);
    const int colonnes = std::min(m_dimensions[1], autre.m_dimensions[1]);
    for (int i = 0; i < lignes; ++i)
        for (int j = 0; j < colonnes; ++j)
            m_elements[i * m_dimensions[1] + j]->SetValeur(*autre.m_elements[i * autre.m_dimensions[1] + j]);
}

void CMacroVar::SetVecteur(const float v[3])
{
    for (int i = 0; i < 3 && i < m_nbElements; ++i) m_elements[i]->SetValeur(double(v[i]));
}

void CMacroVar::GetVecteur(float v[3]) const
{
    for (int i = 0; i < 3 && i < m_nbElements; ++i) v[i] = m_elements[i]->GetFloat();
}

int CMacroVar::IndexLineaire(const int* p) const
{
    switch (m_nbDimensions) {
    case 1: return p[0] - 1;
    case 2: return (p[0] - 1) * m_dimensions[1] + p[1] - 1;
    case 3: return ((p[0] - 1) * m_dimensions[1] + p[1] - 1) * m_dimensions[2] + p[2] - 1;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------
// Names

void CMacroVar::SetMajuscules(bool on)
{
    m_nomBase.SetMajuscules(on);
    m_nomComplet.SetMajuscules(on);
}

bool CMacroVar::IsNom(const char* texte) const
{
    const char* reste = nullptr;
    return m_nomComplet.IsTexte() && m_nomComplet.Correspond(texte, &reste, false) && *reste == 0;
}

void CMacroVar::AffecteEquiv(CValeur& membre, const CValeur& source, const char* texte)
{
    if (s_affectationTracee)
        s_affectationTracee(membre, source, texte);
    else
        membre.SetValeur(source);
}
