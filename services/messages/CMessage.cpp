#include "services/messages/CMessage.h"

#include <cstdio>
#include <algorithm>
#include <string>
#include <vector>

#include "core/containers/NCListes.h"
#include "platform/mfc/LangueInterface.h"
#include "platform/win32/WinCodePage.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"
#include "core/files/LignesTexte.h"
#include "core/files/NombresTexte.h"

namespace {

const long CLE_MAX = 65535;

// One number as "%d" reads it (blanks skipped, optional sign, digits); a number outside
// 0..CLE_MAX is still read but flagged, so the line can be refused.
bool LitNombre(const char*& p, const char* fin, long& valeur, bool& horsBornes)
{
    const char* suite = ::LitNombre(p, fin, valeur);
    if (!suite) return false;
    if (valeur < 0 || valeur > CLE_MAX) horsBornes = true;
    p = suite;
    return true;
}

// The numbers of a key form after its "[": blank-separated ("[ %d %d ...") or
// comma-separated ("[%d,%d,..."); the count of numbers read, at most n.
int LitForme(const char* debut, const char* fin, bool virgules, int n, long* valeurs, bool& horsBornes)
{
    const char* p = debut;
    int lus = 0;
    while (lus < n) {
        if (lus > 0 && virgules) {
            if (p >= fin || *p != ',') break;
            ++p;
        }
        if (!LitNombre(p, fin, valeurs[lus], horsBornes)) break;
        ++lus;
    }
    return lus;
}

// The forms of a message key tried in order: four numbers with blanks, four with commas,
// two with blanks, two with commas. True when a form gave all its numbers.
bool LitCle(const char* debut, const char* fin, long cle[4], bool& horsBornes)
{
    static const struct {
        bool virgules;
        int n;
    } formes[] = {{false, 4}, {true, 4}, {false, 2}, {true, 2}};
    for (const auto& forme : formes) {
        long v[4] = {0, 0, 0, 0};
        bool hors = false;
        if (LitForme(debut, fin, forme.virgules, forme.n, v, hors) != forme.n) continue;
        for (int i = 0; i < 4; ++i) cle[i] = v[i];
        horsBornes = hors;
        return true;
    }
    return false;
}

// Removes one double quote at the start, then one at the end.
CString SansGuillemets(CString texte)
{
    if (texte.GetLength() > 0 && texte[0] == '"') texte = texte.Mid(1);
    if (texte.GetLength() > 0 && texte[texte.GetLength() - 1] == '"') texte = texte.Left(texte.GetLength() - 1);
    return texte;
}

// Whole lines of a message file, as 8-bit text: a file whose first byte is 0xFF is UTF-16
// little-endian (byte-order mark skipped, lines ending with CR LF), any other is 8-bit text.
bool LitLignes(FILE* f, std::vector<CString>& lignes, bool unicodePossible)
{
    std::string octets;
    char tampon[8192];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.append(tampon, n);
    if (std::ferror(f)) return false;

    std::vector<std::string> brutes;
    if (unicodePossible && !octets.empty() && static_cast<unsigned char>(octets[0]) == 0xFF) {
        std::wstring ligne;
        size_t i = (octets.size() >= 2 && static_cast<unsigned char>(octets[1]) == 0xFE) ? 2 : 1;
        for (; i + 1 < octets.size(); i += 2) {
            unsigned unite = static_cast<unsigned char>(octets[i]) | static_cast<unsigned char>(octets[i + 1]) << 8;
            if (unite >= 0xD800 && unite <= 0xDBFF && i + 3 < octets.size()) {
                unsigned bas = static_cast<unsigned char>(octets[i + 2]) | static_cast<unsigned char>(octets[i + 3])
                                                                               << 8;
                if (bas >= 0xDC00 && bas <= 0xDFFF) {
                    ligne += wchar_t(0x10000 + ((unite - 0xD800) << 10) + (bas - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            if (unite == L'\n') {
                if (!ligne.empty() && ligne.back() == L'\r') ligne.pop_back();
                brutes.push_back(WideVersCp1252(ligne));
                ligne.clear();
                continue;
            }
            ligne += wchar_t(unite);
        }
        if (!ligne.empty()) brutes.push_back(WideVersCp1252(ligne));
    } else {
        for (std::string_view ligne : DecoupeLignes(octets)) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
            brutes.emplace_back(ligne);
        }
    }
    for (const std::string& b : brutes) lignes.push_back(CString(b));
    return true;
}

} // namespace

CMessage::CMessage() = default;

CMessage::~CMessage()
{
    LibereChargement();
    LibereTable();
    delete m_langues;
}

void CMessage::LibereTable()
{
    delete m_table;
    m_table = nullptr;
}

void CMessage::LibereChargement()
{
    delete m_chargement;
    m_chargement = nullptr;
}

bool CMessage::InitLangues(const char* chemin)
{
    m_defaut = "Unknown message";
    delete m_langues;
    m_langues = new NCListeTabFixe<TYPE_Langue>(10);
    LibereTable();
    if (!chemin) return false;

    CString liste(chemin);
    int coupe = liste.ReverseFind('\\');
    int slash = liste.ReverseFind('/');
    if (slash > coupe) coupe = slash;
    CString dossier = coupe >= 0 ? liste.Left(coupe) : CString();

    FILE* f = OuvreFichier(chemin, "rt");
    if (!f) return false;
    std::vector<CString> lignes;
    bool lu = LitLignes(f, lignes, false);
    std::fclose(f);
    if (!lu) return false;

    for (size_t i = 0; i < lignes.size(); ++i) {
        const CString& ligne = lignes[i];
        int egal = ligne.Find('=');
        TYPE_Langue* langue = m_langues->Element(unsigned(i));
        langue->index = int(i);
        if (egal < 0) {
            // No path: the language is listed without a message file.
            langue->nom = ligne;
            langue->chemin.Empty();
            continue;
        }
        CString reste = ligne.Mid(egal + 1);
        int fin = 0;
        while (fin < reste.GetLength() && static_cast<unsigned char>(reste[fin]) >= 32) ++fin;
        langue->nom = ligne.Left(egal);
        // A list named without a folder has its message files beside it, in the same
        // relative folder.
        langue->chemin = coupe >= 0 ? dossier + "\\" + reste.Left(fin) : reste.Left(fin);
    }
    return true;
}

bool CMessage::InitFichierUnique(const char* chemin)
{
    delete m_langues;
    m_langues = new NCListeTabFixe<TYPE_Langue>(1);
    LibereTable();
    TYPE_Langue* langue = m_langues->Element(0);
    langue->index = 0;
    langue->nom = "Systeme";
    langue->chemin = chemin ? chemin : "";
    ChargeLangue(0);
    return m_table != nullptr;
}

bool CMessage::ChoisitLangue(const char* nom)
{
    if (!m_langues || !nom) return false;
    unsigned n = m_langues->GetNombre();
    for (unsigned i = 0; i < n; ++i)
        if (m_langues->Element(i)->nom == nom) return ChargeLangue(int(i));
    return false;
}

CString CMessage::GetNomLangue(int index)
{
    if (!m_langues || index < 0) return CString();
    return m_langues->Element(unsigned(index))->nom;
}

int CMessage::GetNombreLangues() const { return m_langues ? int(m_langues->GetNombre()) : 0; }

bool CMessage::ChargeLangue(int index)
{
    m_langueCourante = index;
    LibereTable();
    LibereChargement();
    if (!m_langues || index < 0) return false;
    CString chemin = m_langues->Element(unsigned(index))->chemin;
    if (chemin.IsEmpty()) return false;
    m_chargement = new NCListeTabFixe<TYPE_MsgIndexe>(1000);
    // The default installation's texts first: the language's own lines come after them and
    // win (the last line of a key does).
    const CString repli = FichierRepli(m_langues->Element(unsigned(index))->nom);
    if (!repli.IsEmpty()) LitFichierMessages(repli);
    bool ok = LitFichierMessages(chemin);
    if (ok) RempliTable();
    LibereChargement();
    if (ok && this == &CatalogueMessages) AnnonceLangueInterface(m_langues->Element(unsigned(index))->nom);
    return ok;
}

CString CMessage::FichierRepli(const CString& nom) const
{
    if (m_listeRepli.IsEmpty()) return CString();
    CMessage repli;
    if (!repli.InitLangues(m_listeRepli)) return CString();
    for (int i = 0; i < repli.GetNombreLangues(); ++i) {
        const TYPE_Langue& langue = *repli.m_langues->Element(unsigned(i));
        if (langue.nom == nom) return langue.chemin;
    }
    return CString();
}

bool CMessage::LitFichierMessages(const CString& chemin)
{
    FILE* f = OuvreFichierUnicode(chemin, "rb");
    if (!f) return false;
    std::vector<CString> lignes;
    bool lu = LitLignes(f, lignes, true);
    std::fclose(f);
    if (!lu) return false;
    for (const CString& ligne : lignes) {
        TYPE_MsgIndexe message;
        if (LitLigneMessage(ligne, message)) *m_chargement->AjouteElement() = message;
    }
    return true;
}

bool CMessage::LitLigneMessage(const CString& ligne, TYPE_MsgIndexe& message)
{
    if (ligne.GetLength() == 0 || ligne[0] != '[') return false;
    int ferme = ligne.Find(']');
    if (ferme < 0) return false;
    const char* debut = ligne.c_str() + 1;
    long cle[4];
    bool horsBornes = false;
    if (!LitCle(debut, ligne.c_str() + ferme, cle, horsBornes) || horsBornes) return false;
    message.a = int(cle[0]);
    message.b = int(cle[1]);
    message.c = int(cle[2]);
    message.d = int(cle[3]);

    CString texte = ligne.Mid(ferme + 1);
    int fin = texte.GetLength();
    while (fin > 0 && (texte[fin - 1] == '\t' || texte[fin - 1] == '\n')) --fin;
    int debutTexte = 0;
    while (debutTexte < fin && (texte[debutTexte] == '\t' || texte[debutTexte] == ' ')) ++debutTexte;
    texte = texte.Mid(debutTexte, fin - debutTexte);
    texte.Replace("\\t", "\t");
    message.texte = texte;
    return true;
}

namespace {

uint64_t CleMessage(int a, int b, int c, int d)
{
    return uint64_t(a) << 48 | uint64_t(b) << 32 | uint64_t(c) << 16 | uint64_t(d);
}

} // namespace

void CMessage::RempliTable()
{
    // In file order, so the last line of a key wins. The outer quotes are taken off here,
    // once, so that every lookup of a key gives the same text.
    m_table = new Table;
    const unsigned n = m_chargement->GetNombre();
    for (unsigned i = 0; i < n; ++i) {
        const TYPE_MsgIndexe& m = *m_chargement->Element(i);
        (*m_table)[CleMessage(m.a, m.b, m.c, m.d)] = SansGuillemets(m.texte);
    }
}

const CString& CMessage::GetTexte(int a, int b, int c, int d)
{
    if (!m_table || a < 0 || b < 0 || c < 0 || d < 0) return m_defaut;
    if (a > CLE_MAX || b > CLE_MAX || c > CLE_MAX || d > CLE_MAX) return m_defaut;
    const auto it = m_table->find(CleMessage(a, b, c, d));
    if (it == m_table->end() || it->second.IsEmpty()) return m_defaut;
    return it->second;
}

void CMessage::LitCleTexte(const char* texte, int& a, int& b, int& c, int& d)
{
    a = b = c = d = 0;
    if (!texte) return;
    if (*texte != '[') return;
    const char* fin = texte + std::char_traits<char>::length(texte);
    long v[4] = {0, 0, 0, 0};
    bool horsBornes = false;
    if (LitForme(texte + 1, fin, false, 4, v, horsBornes) != 4) {
        // As a second scan into the same numbers: those it reads replace the first ones.
        long w[4] = {0, 0, 0, 0};
        int lus = LitForme(texte + 1, fin, true, 4, w, horsBornes);
        for (int i = 0; i < lus; ++i) v[i] = w[i];
    }
    // A number outside the key range reads as -1, which finds no text.
    auto borne = [](long x) { return (x < 0 || x > CLE_MAX) ? -1 : int(x); };
    a = borne(v[0]);
    b = borne(v[1]);
    c = borne(v[2]);
    d = borne(v[3]);
}

CString CMessage::GetMessageTexte(const char* texte)
{
    int a, b, c, d;
    LitCleTexte(texte, a, b, c, d);
    return GetMessage(a, b, c, d);
}

const char* CMessage::GetChaineTexte(const char* texte)
{
    int a, b, c, d;
    LitCleTexte(texte, a, b, c, d);
    return GetChaine(a, b, c, d);
}

void CMessage::AfficheAvertissement(int a, int b, const char* texte)
{
    if (IsModeBatch()) return;
    BoiteMessageApplication(GetTexte(3, 12, a, b) + CString(texte), MB_OK | MB_ICONWARNING);
}

bool IsFichierUnicode(const char* chemin)
{
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    int premier = std::fgetc(f);
    std::fclose(f);
    return premier == 0xFF;
}

CString GetMessage(int a, int b, int c, int d) { return CatalogueMessages.GetMessage(a, b, c, d); }

CString GetMessage13(int a, int b, int c) { return CatalogueMessages.GetMessage(13, a, b, c); }

CString GetMotCleSysteme(int n)
{
    CString texte = CatalogueSysteme.GetMessage(2, n, 0, 0);
    texte.MakeLower();
    return texte;
}
