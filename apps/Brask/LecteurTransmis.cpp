/*
 * Reads a Parasolid text transmit file, whose nodes can only be cut apart with the field layouts
 * of a schema. The calls go in order: Demarre takes the text, XmtReadHeader passes the header and
 * derives the schema paths, ReadSchemaFile fills a type table from a schema's text, XmtReadNodes
 * walks the body. Each node is kept as its raw characters and indexed by its number. The Node
 * functions decode fields on demand, walking the same layout again with a cursor held in the node
 * itself.
 */
#include "apps/Brask/LecteurTransmis.h"

#include <cstring>

#include "controller/values/CFstrtok.h"
#include "core/files/NombresTexte.h"
#include "machine/values/CValeur.h"

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t'; }
bool FinLigne(char c) { return c == '\n' || c == '\r'; }

bool CommencePar(const std::string& ligne, const char* debut)
{
    return ligne.compare(0, std::strlen(debut), debut) == 0;
}

int VersEntier(const std::string& jeton)
{
    int v = 0;
    NCLecteurNombres l(jeton.c_str());
    // A token that is no number counts as 0, so the integer readers fail only when no token is
    // left.
    return l.Lit(v) ? v : 0;
}

double VersReel(const std::string& jeton)
{
    double v = 0.0;
    NCLecteurNombres l(jeton.c_str());
    return l.Lit(v) ? v : 0.0;
}

// Reals of one element of a field type; -1 for a character, -2 for an integer, 0 for a type
// that is not taken.
int Reels(char type)
{
    // XmtReadNodes and NodeSeekField both measure fields with this table. A wrong size here would
    // shift every field after it in the node.
    switch (type) {
    case 'b': return 6;
    case 'c':
    case 'l': return -1;
    case 'd':
    case 'n':
    case 'u':
    case 'w':
    case 'p': return -2;
    case 'f': return 1;
    case 'h':
    case 'v': return 3;
    case 'i': return 2;
    default: return 0;
    }
}

int NombreElements(const ChampSchema& c, int longueurVariable)
{
    // Rule 0 is a single element, rule 1 takes the node's own variable length, and a larger rule
    // is the count itself. Rule 4 on a field of type 'v' is 4 elements of 3 reals, 12 values in
    // all.
    if (c.regle == 0) return 1;
    if (c.regle == 1) return longueurVariable > 0 ? longueurVariable : 0;
    return c.regle > 0 ? c.regle : 0;
}

// The lines of a text, line ends removed.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        std::string ligne = texte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(std::move(ligne));
        debut = fin + 1;
    }
    return lignes;
}

// A text value of the token reader; false for any other kind.
bool LitTexte(CFstrtok& lecteur, const char* separateurs, std::string& texte)
{
    CValeur v;
    if (!lecteur.LitValeur(separateurs, v) || !v.IsChaine()) return false;
    texte = v.GetChaine();
    return true;
}

} // namespace

// Nodes handed out for the previous text must no longer be used after this. The schema tables are
// kept.
void LecteurTransmis::Demarre(std::string texte)
{
    m_texte = std::move(texte);
    m_position = 0;
    m_noeuds.clear();
    m_index.clear();
}

// Line ends are dropped wherever they fall, even inside a number: "12", a line end and "34" read
// as 1234. While a node is being recorded each character taken is also copied to it, so a node's
// text holds no line ends and the Node readers need not look for them.
bool LecteurTransmis::XmtNextChar(char& c)
{
    while (m_position < m_texte.size() && FinLigne(m_texte[m_position])) ++m_position;
    if (m_position >= m_texte.size()) return false;
    c = m_texte[m_position++];
    if (m_enregistre) m_enregistrement += c;
    return true;
}

bool LecteurTransmis::XmtPeekUnset()
{
    while (m_position < m_texte.size() && FinLigne(m_texte[m_position])) ++m_position;
    if (m_position >= m_texte.size() || m_texte[m_position] != '?') return false;
    char c;
    // Taken through XmtNextChar so that the mark also enters the recorded node, where NodeIsUnset
    // looks for it.
    return XmtNextChar(c);
}

bool LecteurTransmis::XmtReadChars(size_t n, std::string& texte)
{
    texte.clear();
    // Line ends are not part of the count n.
    for (size_t i = 0; i < n; ++i) {
        char c;
        if (!XmtNextChar(c)) return false;
        texte += c;
    }
    return true;
}

bool LecteurTransmis::XmtReadToken(std::string& jeton)
{
    jeton.clear();
    char c = ' ';
    do {
        if (!XmtNextChar(c)) return false;
    } while (Blanc(c));
    // The one blank that ends the token is consumed as well. The cursor then stands on the first
    // character of the next field, which a character field or a '?' needs, since neither skips
    // blanks.
    jeton += c;
    while (XmtNextChar(c) && !Blanc(c)) jeton += c;
    return true;
}

bool LecteurTransmis::XmtReadInt(int& valeur)
{
    std::string jeton;
    if (!XmtReadToken(jeton)) return false;
    valeur = VersEntier(jeton);
    return true;
}

bool LecteurTransmis::XmtReadReal(double& valeur)
{
    std::string jeton;
    if (!XmtReadToken(jeton)) return false;
    valeur = VersReel(jeton);
    return true;
}

bool LecteurTransmis::XmtReadHeader(const std::string& dossier)
{
    m_cheminsSchema[0].clear();
    m_cheminsSchema[1].clear();
    // The header's lines up to and including the end mark.
    size_t p = 0;
    bool trouve = false;
    while (p < m_texte.size() && !trouve) {
        size_t fin = m_texte.find('\n', p);
        if (fin == std::string::npos) fin = m_texte.size();
        trouve = m_texte.compare(p, 17, "**END_OF_HEADER**") == 0;
        p = fin + 1;
    }
    if (!trouve) return false;
    // When the mark is on an unended last line this lies past the text, and the next read fails
    // cleanly on it.
    m_position = p;
    char c;
    if (!XmtNextChar(c) || c != 'T') return false;
    int longueur = 0;
    std::string texte;
    const char* const kModeleur = ": TRANSMIT FILE created by modeller version ";
    // The length counts from just after the blank that ended its token, which is why the expected
    // text begins with the colon.
    if (!XmtReadInt(longueur) || longueur < 0 || !XmtReadChars(size_t(longueur), texte) ||
        !CommencePar(texte, kModeleur))
        return false;
    if (!XmtReadInt(longueur) || longueur < 0 || !XmtReadChars(size_t(longueur), texte) || !CommencePar(texte, "SCH_"))
        return false;
    // The schema key starts after the second underscore, accepted at position 11 or 10 only.
    // "SCH_1234567_A_B" has it at 11 and gives the paths sch_A.sch_txt and sch_B.sch_txt; without
    // "_B" the second path stays empty.
    size_t tiret = 0;
    if (texte.size() > 11 && texte[11] == '_')
        tiret = 11;
    else if (texte.size() > 10 && texte[10] == '_')
        tiret = 10;
    else
        return false;
    const size_t suivant = texte.find('_', tiret + 1);
    const std::string cle =
        texte.substr(tiret + 1, suivant == std::string::npos ? std::string::npos : suivant - tiret - 1);
    m_cheminsSchema[0] = dossier + "\\sch_" + cle + ".sch_txt";
    if (suivant != std::string::npos) {
        m_cheminsSchema[1] = dossier + "\\sch_" + texte.substr(suivant + 1) + ".sch_txt";
        int inutilise = 0;
        // This number is there only with a second key. It is read to move past it, otherwise it
        // would be taken for the length below.
        if (!XmtReadInt(inutilise)) return false;
    }
    if (!XmtReadInt(longueur)) return false;
    // After this last counted text the position is on the first node, where XmtReadNodes starts.
    if (longueur >= 1 && !XmtReadChars(size_t(longueur), texte)) return false;
    return true;
}

bool LecteurTransmis::ReadSchemaFile(int emplacement, const std::string& schema)
{
    // Replacing the table of slot 0 leaves the type pointers of nodes already read dangling, so
    // the schema must be loaded before XmtReadNodes and not again while its nodes are in use.
    std::vector<TypeNoeud>& types = m_types[emplacement ? 1 : 0];
    types.clear();
    const std::vector<std::string> lignes = Lignes(schema);
    size_t i = 0;
    while (i < lignes.size() && !CommencePar(lignes[i], "**END_OF_HEADER**")) ++i;
    if (i >= lignes.size()) return false;
    // Passes the mark and the three lines after it.
    i += 4;
    if (i >= lignes.size()) return true;
    long nombre = 0;
    {
        NCLecteurNombres l(lignes[i].c_str());
        int q[4] = {};
        for (int& v : q) l.Lit(v);
        // The second number of the line is the count of node types.
        nombre = q[1];
    }
    ++i;
    CFstrtok lecteur;
    while (long(types.size()) < nombre && i < lignes.size()) {
        const std::string& ligne = lignes[i++];
        if (CommencePar(ligne, "**************** end of schema")) break;
        TypeNoeud t;
        lecteur.SetChaine(ligne.c_str());
        // A type line such as "29 POINT;Point;1 6 0" gives code 29, name, description, flag 1, six
        // fields on the next six lines and no variable length.
        if (!lecteur.LitEntier(" ", t.code)) return false;
        if (!LitTexte(lecteur, ";", t.nom) || !LitTexte(lecteur, ";", t.description)) return false;
        int valeurs[3] = {};
        if (const char* reste = lecteur.Reste()) {
            NCLecteurNombres l(reste);
            for (int& v : valeurs) l.Lit(v);
        }
        t.drapeau = valeurs[0];
        t.variable = valeurs[2] != 0;
        // No more fields than the lines left.
        for (int k = 0; k < valeurs[1] && i < lignes.size(); ++k) {
            ChampSchema c;
            lecteur.SetChaine(lignes[i++].c_str());
            CValeur type;
            if (!LitTexte(lecteur, ";", c.nom) || !lecteur.LitValeur(";", type)) return false;
            // A one-letter type may come back from the token reader as a character or as a string
            // of length 1; both are taken, anything longer fails the schema.
            if (type.IsCaractere())
                c.type = type.GetChaine()[0];
            else if (type.IsChaine() && std::strlen(type.GetChaine()) == 1)
                c.type = type.GetChaine()[0];
            else
                return false;
            int e[3] = {};
            if (const char* reste = lecteur.Reste()) {
                NCLecteurNombres l(reste);
                for (int& v : e) l.Lit(v);
            }
            // The three numbers after a field's type are its presence in the file, a count that is
            // only stored, and the rule that NombreElements reads.
            c.present = e[0] != 0;
            c.nombre = e[1];
            c.regle = e[2];
            t.champs.push_back(std::move(c));
        }
        types.push_back(std::move(t));
    }
    return true;
}

const TypeNoeud* LecteurTransmis::FindNodeType(int emplacement, int code) const
{
    // The first type with the code wins.
    for (const TypeNoeud& t : m_types[emplacement ? 1 : 0])
        if (t.code == code) return &t;
    return nullptr;
}

// Moves past one element and fails on an unknown type, whose extent cannot be told. The values
// matter only as recorded characters; just the integer kinds hand one back, which the trace uses
// for pointers.
bool LecteurTransmis::Element(char type, int& pointeur)
{
    const int r = Reels(type);
    if (r == 0) return false;
    if (r == -1) {
        char c;
        return XmtNextChar(c);
    }
    if (r == -2) return XmtReadInt(pointeur);
    for (int k = 0; k < r; ++k) {
        double v;
        if (!XmtReadReal(v)) return false;
    }
    return true;
}

void LecteurTransmis::XmtReadNodes()
{
    m_noeuds.clear();
    m_index.clear();
    m_coupe = false;
    // A node left incomplete by the end of the data: the file was cut short.
    auto coupe = [this] { m_coupe = m_position >= m_texte.size(); };
    for (;;) {
        int code = 0;
        if (!XmtReadInt(code)) return;
        const TypeNoeud* type = FindNodeType(0, code);
        // A code without a type in slot 0 ends the walk as a normal end, with m_coupe left false.
        if (!type) return;
        Noeud n;
        n.type = type;
        // The variable length stands before the node's number, and only for types declared
        // variable.
        if ((type->variable && !XmtReadInt(n.longueurVariable)) || !XmtReadInt(n.indice)) return coupe();
        if (trace) std::fprintf(trace, "Node:%d type %d %s :\n", n.indice, code, type->nom.c_str());
        m_enregistrement.clear();
        // Recording starts after the number, so the text begins exactly at the first present
        // field, as NodeSeekField expects.
        m_enregistre = true;
        bool complet = true;
        for (const ChampSchema& c : type->champs) {
            // A field marked as not present has no characters in the file. NodeSeekField must skip
            // it in the same way.
            if (!c.present) continue;
            if (trace) std::fprintf(trace, "  Field type %s :", c.nom.c_str());
            const int elements = NombreElements(c, n.longueurVariable);
            for (int e = 0; e < elements && complet; ++e) {
                // One '?' stands for a whole element, even one of six reals.
                if (XmtPeekUnset()) continue;
                int pointeur = 0;
                complet = Element(c.type, pointeur);
                if (complet && c.type == 'p' && trace) std::fprintf(trace, " Ptr(%d)", pointeur);
            }
            if (trace) std::fprintf(trace, "\n");
            if (!complet) break;
        }
        m_enregistre = false;
        if (!complet) return coupe();
        n.texte = std::move(m_enregistrement);
        m_enregistrement.clear();
        // Entered before the push, so the size is the place the node is about to take. A position
        // stays right as m_noeuds grows, where a pointer might not. A repeated number keeps
        // pointing to its first node.
        m_index.emplace(n.indice, m_noeuds.size());
        m_noeuds.push_back(std::move(n));
    }
}

// Gives the stored node, not a copy: its cursor is shared by everyone who looks up the same
// number.
Noeud* LecteurTransmis::FindNode(int indice)
{
    if (indice == 0) return nullptr;
    const auto it = m_index.find(indice);
    return it == m_index.end() ? nullptr : &m_noeuds[it->second];
}

bool LecteurTransmis::NodeIsUnset(Noeud& n)
{
    if (n.position >= n.texte.size() || n.texte[n.position] != '?') return false;
    ++n.position;
    return true;
}

bool LecteurTransmis::NodeReadChar(Noeud& n, char& c)
{
    if (n.position >= n.texte.size()) return false;
    c = n.texte[n.position++];
    return true;
}

bool LecteurTransmis::NodeReadToken(Noeud& n, std::string& jeton)
{
    jeton.clear();
    while (n.position < n.texte.size() && Blanc(n.texte[n.position])) ++n.position;
    if (n.position >= n.texte.size()) return false;
    while (n.position < n.texte.size() && !Blanc(n.texte[n.position])) jeton += n.texte[n.position++];
    // The closing blank is consumed as in XmtReadToken, so both walks over the fields stay in
    // step.
    if (n.position < n.texte.size()) ++n.position;
    return true;
}

bool LecteurTransmis::NodeReadInt(Noeud& n, int& valeur)
{
    std::string jeton;
    if (!NodeReadToken(n, jeton)) return false;
    valeur = VersEntier(jeton);
    return true;
}

bool LecteurTransmis::NodeReadReal(Noeud& n, double& valeur)
{
    std::string jeton;
    if (!NodeReadToken(n, jeton)) return false;
    valeur = VersReel(jeton);
    return true;
}

bool LecteurTransmis::NodeReadScaledVector(Noeud& n, double v[3], double facteur)
{
    // A single '?' covers the three components. It gives a zero vector and true, so the caller
    // cannot tell an unset vector from a null one.
    if (NodeIsUnset(n)) {
        v[0] = v[1] = v[2] = 0.0;
        return true;
    }
    double w[3];
    for (double& x : w)
        if (!NodeReadReal(n, x)) return false;
    // v is written only once all three reals are read; a failure leaves it as it was.
    for (int k = 0; k < 3; ++k) v[k] = w[k] * facteur;
    return true;
}

// Leaves the cursor on the field's first element without reading it, by stepping over every
// present field before it. With an integer, a vector and then the field sought, the text "7 ?5 "
// passes "7 " as a token and '?' as the whole vector, and the cursor stops on the 5.
bool LecteurTransmis::NodeSeekField(Noeud& n, const char* nom, bool rembobine)
{
    if (rembobine) NodeRewind(n);
    if (!n.type) return false;
    for (const ChampSchema& c : n.type->champs) {
        if (c.nom == nom) return c.present;
        if (!c.present) continue;
        const int elements = NombreElements(c, n.longueurVariable);
        const int r = Reels(c.type);
        // Without a known size the fields behind this one cannot be reached.
        if (r == 0) return false;
        for (int e = 0; e < elements; ++e) {
            if (NodeIsUnset(n)) continue;
            std::string jeton;
            if (r == -1) {
                char x;
                if (!NodeReadChar(n, x)) return false;
            } else {
                // The integer kinds take one token, the others as many as they have reals.
                for (int k = 0; k < (r < 0 ? 1 : r); ++k)
                    if (!NodeReadToken(n, jeton)) return false;
            }
        }
    }
    return false;
}

bool LecteurTransmis::NodeGetVector(Noeud& n, const char* nom, double v[3])
{
    return NodeSeekField(n, nom, true) && NodeReadVector(n, v);
}

bool LecteurTransmis::NodeGetPoint(Noeud& n, const char* nom, double v[3])
{
    return NodeSeekField(n, nom, true) && NodeReadPoint(n, v);
}

bool LecteurTransmis::NodeGetReal(Noeud& n, const char* nom, double& v)
{
    // An unset field is a failure here and v keeps the caller's value, whereas NodeGetReals turns
    // unset values into 0. The NodeGet functions rewind first, so they may be called in any order;
    // the NodeRead ones go on from the cursor.
    if (!NodeSeekField(n, nom, true) || NodeIsUnset(n)) return false;
    return NodeReadReal(n, v);
}

int LecteurTransmis::ValeursDuChamp(const Noeud& n, const char* nom)
{
    if (!n.type) return 0;
    for (const ChampSchema& c : n.type->champs)
        if (c.nom == nom) {
            const int r = Reels(c.type);
            // Characters and integers count one value per element. The product is formed as a long
            // and capped to what an int holds.
            const long valeurs = long(NombreElements(c, n.longueurVariable)) * (r > 0 ? r : 1);
            return valeurs > 0x7FFFFFFF ? 0x7FFFFFFF : int(valeurs);
        }
    return 0;
}

bool LecteurTransmis::NodeGetReals(Noeud& n, const char* nom, int nombre, std::vector<double>& v)
{
    // A count read elsewhere in the file may not reach beyond the field's own values.
    if (nombre < 0 || nombre > ValeursDuChamp(n, nom) || !NodeSeekField(n, nom, true)) return false;
    // Collected apart so that v is replaced only by a complete list. A count of 0 on a present
    // field succeeds and empties v.
    std::vector<double> lus;
    for (int i = 0; i < nombre; ++i) {
        double x = 0.0;
        if (!NodeIsUnset(n) && !NodeReadReal(n, x)) return false;
        lus.push_back(x);
    }
    v = std::move(lus);
    return true;
}

bool LecteurTransmis::NodeGetChar(Noeud& n, const char* nom, char& c)
{
    if (!NodeSeekField(n, nom, true) || NodeIsUnset(n)) return false;
    return NodeReadChar(n, c);
}

bool LecteurTransmis::NodeGetInt(Noeud& n, const char* nom, int& v)
{
    if (!NodeSeekField(n, nom, true) || NodeIsUnset(n)) return false;
    return NodeReadInt(n, v);
}

bool LecteurTransmis::NodeGetInts(Noeud& n, const char* nom, int nombre, std::vector<int>& v)
{
    // Same limits as NodeGetReals: the count may not exceed the field's own values, and an unset
    // one becomes 0.
    if (nombre < 0 || nombre > ValeursDuChamp(n, nom) || !NodeSeekField(n, nom, true)) return false;
    std::vector<int> lus;
    for (int i = 0; i < nombre; ++i) {
        int x = 0;
        if (!NodeIsUnset(n) && !NodeReadInt(n, x)) return false;
        lus.push_back(x);
    }
    v = std::move(lus);
    return true;
}

Noeud* LecteurTransmis::NodeFollow(Noeud& n, const char* nom)
{
    int indice = 0;
    // An index below 1 points to no node, and a number that was not read gives null from FindNode.
    // The cursor of n is moved, while the node reached keeps the cursor it had.
    if (!NodeGetInt(n, nom, indice) || indice < 1) return nullptr;
    return FindNode(indice);
}
