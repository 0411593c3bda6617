/*
 * Keeps a tree of named nodes whose properties are all held as text, and moves it to and from a
 * text file. The integer and byte setters convert their value and go through SetProperty; their
 * getters start from GetProperty and convert back, so the text is the single stored form. Writing
 * puts a node's properties and the list of its children before the children themselves. Reading
 * depends on that order, because a header is accepted only for a node that an earlier line has
 * created.
 */
#include "platform/ui/SECPersistentTreeNode.h"

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <map>

namespace {

const char PREFIXE_ENFANT[] = "ptn_Child";

bool LitLigne(FILE* f, std::string& ligne)
{
    ligne.clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') ligne.push_back(char(c));
    // A file with CRLF line ends reads the same; with the '\r' left on, a header would fail the
    // closing bracket test in Lit.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // False only at the end of the file with nothing read: a last line without a newline is still
    // delivered, and a blank line gives true with an empty text.
    return c != EOF || !ligne.empty();
}

} // namespace

SECPersistentTreeNode* SECPersistentTreeNode::CreateChild(const char* nom)
{
    // The parent owns the child. The node itself is on the heap, so the pointer returned stays
    // valid when the vector grows, until the child is removed.
    m_enfants.push_back(std::make_unique<SECPersistentTreeNode>(nom));
    m_enfants.back()->m_pParent = this;
    return m_enfants.back().get();
}

SECPersistentTreeNode* SECPersistentTreeNode::GetChild(int i) const
{
    return i >= 0 && i < int(m_enfants.size()) ? m_enfants[size_t(i)].get() : nullptr;
}

SECPersistentTreeNode* SECPersistentTreeNode::FindChild(const char* nom) const
{
    for (const auto& e : m_enfants)
        if (e->m_nom == nom) return e.get();
    return nullptr;
}

bool SECPersistentTreeNode::RemoveChild(SECPersistentTreeNode* enfant)
{
    const auto it = std::find_if(m_enfants.begin(), m_enfants.end(), [&](const auto& e) { return e.get() == enfant; });
    if (it == m_enfants.end()) return false;
    m_enfants.erase(it);
    return true;
}

void SECPersistentTreeNode::SetProperty(const char* nom, const char* valeur)
{
    for (auto& p : m_proprietes)
        if (p.first == nom) {
            p.second = valeur;
            return;
        }
    m_proprietes.emplace_back(CString(nom), CString(valeur));
}

void SECPersistentTreeNode::SetPropertyInt(const char* nom, int valeur)
{
    // The longest 32-bit value, "-2147483648", takes 11 characters and the terminator.
    char texte[16];
    std::snprintf(texte, sizeof texte, "%d", valeur);
    SetProperty(nom, texte);
}

void SECPersistentTreeNode::SetPropertyBytes(const char* nom, const void* octets, size_t taille)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string texte;
    const auto* p = static_cast<const unsigned char*>(octets);
    for (size_t i = 0; i < taille; ++i) {
        // High half first: the byte 0x3F gives "3F", the order GetPropertyBytes reads.
        texte.push_back(chiffres[p[i] >> 4]);
        texte.push_back(chiffres[p[i] & 15]);
    }
    SetProperty(nom, texte.c_str());
}

bool SECPersistentTreeNode::HasProperty(const char* nom) const
{
    CString v;
    return GetProperty(nom, v);
}

bool SECPersistentTreeNode::GetProperty(const char* nom, CString& valeur) const
{
    for (const auto& p : m_proprietes)
        if (p.first == nom) {
            valeur = p.second;
            return true;
        }
    return false;
}

bool SECPersistentTreeNode::GetPropertyInt(const char* nom, int& valeur) const
{
    CString texte;
    // An empty text must be refused here: strtol would stop at its end at once, and the test of
    // fin would accept it as 0.
    if (!GetProperty(nom, texte) || texte.IsEmpty()) return false;
    char* fin = nullptr;
    const long v = std::strtol(texte, &fin, 10);
    // The whole text must be the number: "12px" fails and leaves valeur as it was.
    if (*fin) return false;
    valeur = int(v);
    return true;
}

bool SECPersistentTreeNode::GetPropertyBytes(const char* nom, void* octets, size_t taille) const
{
    CString texte;
    // Two digits a byte: 4 bytes need a text of exactly 8 characters.
    if (!GetProperty(nom, texte) || size_t(texte.GetLength()) != 2 * taille) return false;
    // Decoding goes to a temporary, so a bad pair halfway leaves the caller's buffer untouched.
    std::vector<unsigned char> lus(taille);
    for (size_t i = 0; i < taille; ++i) {
        const char paire[3] = {texte[int(2 * i)], texte[int(2 * i + 1)], 0};
        char* fin = nullptr;
        lus[i] = static_cast<unsigned char>(std::strtoul(paire, &fin, 16));
        // strtoul skips leading blanks and takes a sign, so " 5" or "+5" would pass the end test
        // alone; the check of the first character refuses them.
        if (*fin || !std::isxdigit(static_cast<unsigned char>(paire[0]))) return false;
    }
    std::memcpy(octets, lus.data(), taille);
    return true;
}

bool SECPersistentTreeNode::Ecrit(FILE* fichier) const { return Ecrit(fichier, std::string(m_nom.c_str())); }

bool SECPersistentTreeNode::Ecrit(FILE* f, const std::string& chemin) const
{
    bool ok = std::fprintf(f, "[%s]\n", chemin.c_str()) > 0;
    // The call stands before "&& ok" so that it runs even after an earlier failure.
    for (const auto& p : m_proprietes) ok = std::fprintf(f, "%s=%s\n", p.first.c_str(), p.second.c_str()) > 0 && ok;
    for (size_t i = 0; i < m_enfants.size(); ++i)
        ok = std::fprintf(f, "%s%d=%s\n", PREFIXE_ENFANT, int(i + 1), m_enfants[i]->m_nom.c_str()) > 0 && ok;
    // The path grows by one name a level: the child "B" of the root "A" is headed [A.B].
    for (const auto& e : m_enfants) ok = e->Ecrit(f, chemin + "." + e->m_nom.c_str()) && ok;
    return ok;
}

bool SECPersistentTreeNode::Lit(FILE* f)
{
    // The old content goes before anything is checked, so after a false return the node holds only
    // what was read up to the bad line.
    m_proprietes.clear();
    m_enfants.clear();
    // Each header names a node by its path; its child lines create the children it lists.
    std::map<std::string, SECPersistentTreeNode*> noeuds;
    SECPersistentTreeNode* courant = nullptr;
    std::string cheminCourant, ligne;
    bool premier = true;
    while (LitLigne(f, ligne)) {
        if (ligne.empty()) continue;
        if (ligne.front() == '[') {
            if (ligne.back() != ']') return false;
            const std::string chemin = ligne.substr(1, ligne.size() - 2);
            if (premier) {
                if (chemin != m_nom.c_str()) return false;
                noeuds[chemin] = this;
                premier = false;
            }
            const auto it = noeuds.find(chemin);
            if (it == noeuds.end()) return false;
            courant = it->second;
            cheminCourant = chemin;
            continue;
        }
        // The split is at the first '=', so a value may contain others: "a=b=c" is the property
        // "a" with the value "b=c".
        const size_t egal = ligne.find('=');
        if (!courant || egal == std::string::npos) return false;
        const std::string nom = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
        // The number after the prefix is not read; the order of the lines gives the order of the
        // children. A property named exactly like the prefix, with nothing after it, stays a
        // property.
        if (nom.rfind(PREFIXE_ENFANT, 0) == 0 && nom.size() > std::strlen(PREFIXE_ENFANT)) {
            noeuds[cheminCourant + "." + valeur] = courant->CreateChild(valeur.c_str());
        } else {
            courant->SetProperty(nom.c_str(), valeur.c_str());
        }
    }
    return !premier;
}
