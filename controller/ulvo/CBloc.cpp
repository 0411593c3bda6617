#include "controller/ulvo/CBloc.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "controller/values/CValeur.h"

static_assert(!std::is_polymorphic_v<CBloc> && sizeof(CBloc) <= 64, "a program keeps one block a line");

namespace {
bool Blanc(char c) { return c == ' ' || c == '\t'; }
bool Lettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Chiffre(char c) { return c >= '0' && c <= '9'; }
} // namespace

CBloc::CBloc(int ligne, const char* texte, CBloc* precedent) : m_ligne(ligne)
{
    Copie(texte, int(std::strcspn(texte ? texte : "", "\r\n")));
    Lie(precedent);
}

// After `precedent`, and before the block that followed it (both links kept right when a
// block is inserted inside a chain).
void CBloc::Lie(CBloc* precedent)
{
    if (!precedent) return;
    m_precedent = precedent;
    m_suivant = precedent->m_suivant;
    precedent->m_suivant = this;
    if (m_suivant) m_suivant->m_precedent = this;
}

CBloc::~CBloc()
{
    if (m_precedent && m_precedent->m_suivant == this) m_precedent->m_suivant = m_suivant;
    if (m_suivant && m_suivant->m_precedent == this) m_suivant->m_precedent = m_precedent;
    LibereTexte();
    delete m_etiquette;
    delete m_valeur;
}

void CBloc::LibereTexte()
{
    if (m_texteAlloue) delete[](m_texte - 1);
    m_texteAlloue = false;
    m_texte = m_courant = nullptr;
}

void CBloc::Copie(const char* texte, int longueur)
{
    // The new text may come from the old one: copied before the old buffer goes.
    char* tampon = new char[size_t(longueur) + 2];
    tampon[0] = 0;
    if (longueur > 0) std::memcpy(tampon + 1, texte, size_t(longueur));
    tampon[longueur + 1] = 0;
    LibereTexte();
    m_texteAlloue = true;
    m_texte = m_courant = tampon + 1;
}

void CBloc::Emprunte(int ligne, char* texte, CBloc* precedent)
{
    LibereTexte();
    m_ligne = ligne;
    m_texte = m_courant = texte;
    Lie(precedent);
}

void CBloc::SetTexte(const char* texte) { Copie(texte ? texte : "", texte ? int(std::strlen(texte)) : 0); }

void CBloc::SetValeur(const CValeur& v)
{
    if (!m_valeur) m_valeur = new CValeur;
    m_valeur->Libere();
    m_valeur->SetValeur(v);
}

void CBloc::SetEtiquette(const CValeur& v)
{
    if (!m_etiquette) m_etiquette = new CValeur;
    m_etiquette->Libere();
    m_etiquette->SetValeur(v);
}

bool CBloc::CommencePar(const CValeur& v, char** reste)
{
    char* p = m_texte;
    while (Blanc(*p)) ++p;
    const char* fin = nullptr;
    if (v.IsTexte() && v.Correspond(p, &fin, false)) {
        if (reste) *reste = const_cast<char*>(fin);
        return true;
    }
    if (reste) *reste = nullptr;
    return false;
}

bool CBloc::TermineePar(const CValeur& v, char** ou)
{
    if (ou) *ou = nullptr;
    if (!v.IsTexte()) return false;
    const int n = v.Longueur();
    int longueur = int(std::strlen(m_texte));
    while (longueur > 0 && Blanc(m_texte[longueur - 1])) --longueur;
    if (n == 0 || longueur < n) return false;
    char* debut = m_texte + longueur - n;
    const char* fin = nullptr;
    if (!v.Correspond(debut, &fin, false) || fin != m_texte + longueur) return false;
    if (ou) *ou = debut;
    return true;
}

CMacroLine::CMacroLine(int ligne, const char* texte, CMacroLine* precedent)
{
    std::string source = texte ? texte : "";
    Normalise(ligne, source.data(), precedent);
}

CMacroLine::CMacroLine(int ligne, char* texte, CMacroLine* precedent)
{
    char vide[1] = {0};
    Normalise(ligne, texte ? texte : vide, precedent);
}

void CMacroLine::Normalise(int ligne, char* texte, CMacroLine* precedent)
{
    m_ligne = ligne;
    std::string copie;
    copie.reserve(std::strlen(texte));
    bool simple = false, double_ = false, commence = false;
    for (char* p = texte; *p && *p != '\r' && *p != '\n'; ++p) {
        char c = *p;
        if (c == '\'' && !double_) {
            simple = !simple;
        } else if (c == '"' && !simple) {
            double_ = !double_;
        } else if (!simple && !double_) {
            // Upper-cased in the source too.
            if (c >= 'a' && c <= 'z') *p = c = char(c - 'a' + 'A');
            if (Blanc(c)) {
                c = ' ';
                if (commence && !copie.empty() && copie.back() == ' ') continue;
            }
        }
        if (!Blanc(c)) commence = true;
        copie += c;
    }
    while (!copie.empty() && copie.back() == ' ') copie.pop_back();
    Copie(copie.data(), int(copie.size()));
    Lie(precedent);
}

bool CMacroLine::LitEtiquette()
{
    char* p = m_texte;
    while (Lettre(*p) || Chiffre(*p) || *p == '_') ++p;
    if (p == m_texte || *p != ':') return false;
    const std::string nom(m_texte, p);
    CValeur etiquette;
    etiquette.SetValeur(nom.c_str());
    SetEtiquette(etiquette);
    ++p;
    while (Blanc(*p)) ++p;
    m_courant = p;
    return true;
}
