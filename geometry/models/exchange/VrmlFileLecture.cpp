// The VRML reader: the text is loaded once and normalised, node bodies stay positions in
// it, and every scan stops at the end of the text.
#include <charconv>
#include <cmath>
#include <cstring>

#include "geometry/models/exchange/VrmlFile.h"
#include "core/files/NombresTexte.h"
#include "geometry/mesh/NCCollisionConstruct.h"

// Thrown on a file that cannot be read; NCModelVrml catches the integer.
constexpr int FICHIER_INVALIDE = 1;

namespace {

// Blank and newline are enough here: outside quoted strings, ReadFile has already turned tabs into
// blanks and carriage returns into newlines.
bool EstBlanc(char c) { return c == ' ' || c == '\n'; }

} // namespace

// The steps are not interchangeable: scale and rotation act around m_Centre because it is
// subtracted before them and added back after. With centre (1, 0, 0), scale 2 on x and translation
// (10, 0, 0), the point (3, 0, 0) takes the x values 2, 4, 5 and ends at 15.
NCVecteur3D VrmlTransform::TransformePoint(const NCVecteur3D& p) const
{
    // An explicit frame replaces the other fields, even when those were read too.
    if (m_bRepere) return m_Repere.TransformePoint(p);
    NCVecteur3D q = p;
    if (m_bCentre) q = q - m_Centre;
    if (m_bEchelle) q = NCVecteur3D(q.x * m_Echelle.x, q.y * m_Echelle.y, q.z * m_Echelle.z);
    if (m_bRotation) q = m_Rotation.TourneVecteur(q);
    if (m_bCentre) q = q + m_Centre;
    if (m_bTranslation) q = q + m_Translation;
    return q;
}

// Scale, centre and translation are left out, since a normal is a direction and must only turn.
// AppendNormals calls this for each transform above the normal's node.
NCRepere3D VrmlTransform::GetNormalFrame() const
{
    if (!m_bRepere) return m_Rotation;
    NCRepere3D r = m_Repere;
    r.SetOrigine(NCVecteur3D());
    for (int i = 0; i < 3; ++i) {
        const float n = std::sqrt(r.m[i][0] * r.m[i][0] + r.m[i][1] * r.m[i][1] + r.m[i][2] * r.m[i][2]);
        // A row shorter than 1e-5 ends the loop before the division, so this row and those after
        // it stay as read; dividing by a length near zero would give huge or infinite values.
        if (n < 1e-5f) break;
        for (int j = 0; j < 3; ++j) r.m[i][j] /= n;
    }
    return r;
}

// m_TransformRacine stays under m_Racine for the life of the reader, and its scale turns a
// coordinate of 0.25 into 250. It reaches only nodes that hang below it: ParseChildren starts
// there for 2.0 text, while the 1.0 walk starts at m_Racine itself.
VrmlFile::VrmlFile()
{
    m_TransformRacine.m_pParent = &m_Racine;
    m_TransformRacine.m_bEchelle = true;
    m_TransformRacine.m_Echelle = NCVecteur3D(1000.0f, 1000.0f, 1000.0f);
    m_Racine.m_Enfants.push_back(&m_TransformRacine);
    m_pCourant = &m_Racine;
}

// The child lists, m_Defs and m_pCourant hold plain pointers to nodes owned by the four vectors
// emptied first, so they must all be reset together. The text, the version and the layer counts
// are not touched here; ReadFile resets them.
void VrmlFile::Clear()
{
    m_Elements.clear();
    m_Formes.clear();
    m_Transforms.clear();
    m_Groupes.clear();
    m_Defs.clear();
    m_Racine.m_Enfants.assign(1, &m_TransformRacine);
    m_TransformRacine.m_Enfants.clear();
    m_pCourant = &m_Racine;
    // An exception skips the Remonte calls that were still due, so the depth left by a failed read
    // has to go back to zero here.
    m_nProfondeur = 0;
    m_nRelu = 0;
    m_bPointsLus = false;
}

bool VrmlFile::ReadFile(FILE* fichier)
{
    Clear();
    m_Texte.clear();
    m_nVersion = 0;
    std::string brut;
    if (!fichier || std::fseek(fichier, 0, SEEK_END) != 0) return false;
    const long taille = std::ftell(fichier);
    // Ten characters is the length of the header compared below, so a shorter file cannot match.
    if (taille < 10 || std::fseek(fichier, 0, SEEK_SET) != 0) return false;
    // A failed allocation for a very large file becomes an ordinary false instead of an exception.
    try {
        brut.resize(size_t(taille));
    } catch (...) {
        return false;
    }
    if (std::fread(brut.data(), 1, brut.size(), fichier) != brut.size()) return false;
    // The header is tested on the raw bytes, because the loop below drops it like any other '#'
    // comment.
    if (brut.compare(0, 10, "#VRML V1.0") == 0)
        m_nVersion = 1;
    else if (brut.compare(0, 10, "#VRML V2.0") == 0)
        m_nVersion = 2;
    else
        return false;
    m_nCouche = 0;
    std::memset(m_nFormesCouche, 0, sizeof m_nFormesCouche);
    m_Texte.reserve(brut.size());
    size_t i = 0;
    while (i < brut.size() && (brut[i] == ' ' || brut[i] == '\t')) ++i;
    // Runs of blanks and tabs shrink to one blank, runs of line ends to one newline. The newlines
    // must survive: FinLigne skips unknown fields up to them, and LitPoints uses them to close a
    // triple.
    while (i < brut.size()) {
        const char c = brut[i];
        if (c == ' ' || c == '\t') {
            m_Texte += ' ';
            while (i < brut.size() && (brut[i] == ' ' || brut[i] == '\t')) ++i;
        } else if (c == '\r' || c == '\n') {
            m_Texte += '\n';
            while (i < brut.size() && (brut[i] == '\r' || brut[i] == '\n')) ++i;
        } else if (c == '"') {
            // A quoted string is copied untouched, so a '#' inside it starts no comment. Without a
            // closing quote the rest of the file counts as the string.
            const size_t f = brut.find('"', i + 1);
            const size_t e = f == std::string::npos ? brut.size() : f + 1;
            m_Texte.append(brut, i, e - i);
            i = e;
        } else if (c == '#') {
            while (i < brut.size() && brut[i] != '\r' && brut[i] != '\n') ++i;
        } else {
            m_Texte += c;
            ++i;
        }
    }
    // A zero byte is no text: it would end the scans early, so it reads as a blank.
    for (char& c : m_Texte)
        if (c == '\0') c = ' ';
    return true;
}

// Only a prefix is compared, which is why callers add the blank, as in "USE ", when they need the
// whole word. The bound is checked first because std::string::compare throws when the start lies
// beyond the text.
bool VrmlFile::Commence(size_t p, const char* mot) const
{
    const size_t n = std::strlen(mot);
    return p < m_Texte.size() && m_Texte.compare(p, n, mot) == 0;
}

size_t VrmlFile::PasseBlancs(size_t p) const
{
    while (!Fin(p) && EstBlanc(At(p))) ++p;
    return p;
}

size_t VrmlFile::PasseSeparateurs(size_t p) const
{
    while (!Fin(p) && (EstBlanc(At(p)) || At(p) == ',')) ++p;
    return p;
}

size_t VrmlFile::FinLigne(size_t p) const
{
    while (!Fin(p) && At(p) != '\n') ++p;
    return Fin(p) ? p : p + 1;
}

// Stopping at an opening bracket lets "children[" give the word "children" with p on the '['. When
// p already stands on such a bracket the word is empty and p does not move, so a loop around this
// call must get past brackets itself.
CString VrmlFile::LitMot(size_t& p) const
{
    const size_t d = p;
    while (!Fin(p) && !EstBlanc(At(p)) && At(p) != '[' && At(p) != '{') ++p;
    CString mot(m_Texte.substr(d, p - d).c_str());
    p = PasseBlancs(p);
    return mot;
}

// With p on the opening character the level starts at 0, and the matching close takes it to -1: in
// "{ a { } }" it goes 1, 0, -1 and the last brace is returned. Only the given pair is counted, and
// quoted strings are jumped over. An unclosed block or string gives the end of the text, so a
// caller's result + 1 can lie past it.
size_t VrmlFile::SauteBloc(size_t p, char ouvre, char ferme) const
{
    int niveau = 0;
    for (++p; !Fin(p); ++p) {
        const char c = At(p);
        if (c == '"') {
            const size_t f = m_Texte.find('"', p + 1);
            if (f == std::string::npos) break;
            p = f;
        } else if (c == ouvre) {
            ++niveau;
        } else if (c == ferme && --niveau < 0) {
            return p;
        }
    }
    return m_Texte.size();
}

size_t VrmlFile::Suivant(size_t p, char c) const
{
    const size_t f = m_Texte.find(c, p);
    return f == std::string::npos ? m_Texte.size() : f;
}

// When no number starts at p, the result is 0 and p has moved over blanks only; LitPoints relies
// on this to tell a missing number from a written 0. A value that is not finite is consumed but
// read as 0.
double VrmlFile::LitNombre(size_t& p) const
{
    p = PasseBlancs(p);
    double v = 0.0;
    const char* debut = m_Texte.data() + p;
    const char* suite = ::LitNombre(debut, m_Texte.data() + m_Texte.size(), v);
    if (!suite) return 0.0;
    p += size_t(suite - debut);
    return std::isfinite(v) ? v : 0.0;
}

VrmlNode* VrmlFile::FindDef(const CString& nom) const
{
    for (VrmlNode* n : m_Defs)
        if (n->m_Def == nom) return n;
    return nullptr;
}

// Called once the body has been read and fin is known. A USE inside the body of the very node it
// names therefore does not find that node, which keeps the parser from going round in circles.
void VrmlFile::Enregistre(VrmlNode* noeud, const CString& def, const CString& type, size_t fin)
{
    if (!noeud || def.IsEmpty()) return;
    noeud->m_Def = def;
    noeud->m_Type = type;
    noeud->m_fin = fin;
    m_Defs.push_back(noeud);
}

// Each nested list or body counts as one level, so deeply nested text ends in an exception instead
// of exhausting the stack.
void VrmlFile::Descend()
{
    if (++m_nProfondeur > ProfondeurMax) throw FICHIER_INVALIDE;
}

// True for a USE: the named node's type and body are taken, the position stays after the
// name. Otherwise corps is the position after the type (a '{' when the entry is a node).
bool VrmlFile::LitEntete(size_t& p, CString& def, CString& type, size_t& corps, bool version1)
{
    def.Empty();
    type.Empty();
    if (Commence(p, "USE ")) {
        p = PasseBlancs(p + 4);
        const CString nom = LitMot(p);
        VrmlNode* n = FindDef(nom);
        if (!n) throw FICHIER_INVALIDE;
        // Bounds the work of USE chains that copy each other (exponential text).
        m_nRelu += n->m_fin - n->m_debut + 1;
        // For a text of 1,000 characters the limit is 16,000 + 1,048,576 = 1,064,576. The sum runs
        // over the whole read and goes back to zero only in Clear.
        if (m_nRelu > 16 * m_Texte.size() + (1u << 20)) throw FICHIER_INVALIDE;
        type = n->m_Type;
        corps = n->m_debut;
        return true;
    }
    if (Commence(p, "DEF ")) {
        p = PasseBlancs(p + 4);
        const size_t d = p;
        while (!Fin(p) && !EstBlanc(At(p))) ++p;
        def = CString(m_Texte.substr(d, p - d).c_str());
        p = PasseBlancs(p);
    }
    const size_t d = p;
    while (!Fin(p) && !EstBlanc(At(p)) && At(p) != '{' && !(version1 && At(p) == '[')) ++p;
    type = CString(m_Texte.substr(d, p - d).c_str());
    p = PasseBlancs(p);
    corps = p;
    return false;
}

// A null debut means the whole text; otherwise it gives the opening character, a '{' for 1.0 and a
// '[' for 2.0. The whole 2.0 text is read below m_TransformRacine, so all of its nodes inherit
// that scale.
void VrmlFile::ParseChildren(const size_t* debut, size_t* fin)
{
    if (m_nVersion == 1) {
        const size_t f = ParseBody1(debut ? *debut : 0, !debut);
        if (fin) *fin = f;
        return;
    }
    if (!debut) m_pCourant = &m_TransformRacine;
    const size_t f = ParseListe(debut ? *debut : 0, debut != nullptr);
    if (fin) *fin = f;
}

// Entries up to the matching ']' (crochet: p on the '[') or to the end; the position after.
size_t VrmlFile::ParseListe(size_t p, bool crochet)
{
    Descend();
    if (crochet) ++p;
    for (;;) {
        p = PasseSeparateurs(p);
        if (Fin(p)) break;
        const char c = At(p);
        if (c == ']' && crochet) {
            ++p;
            break;
        }
        if (c == ']' || c == '}' || c == '[' || c == '{') {
            ++p; // stray bracket: stepped over
            continue;
        }
        // Read as an entry, the words of a ROUTE statement would be taken for node types, so its
        // line is passed over.
        if (Commence(p, "ROUTE")) {
            p = FinLigne(p);
            continue;
        }
        CString def, type;
        size_t corps = 0;
        const bool use = LitEntete(p, def, type, corps, false);
        if (use) def.Empty();
        // A named or reused Group opens a new layer, and shapes keep the latest number until the
        // next such Group: before the first one they get 0, then 1, then 2. The number stops at
        // 255 because it indexes m_nFormesCouche and the 256 entries of enabled.
        if (type == "Group" && (use || !def.IsEmpty()) && m_nCouche < 255) ++m_nCouche;
        VrmlNode* cree = nullptr;
        size_t fin = corps;
        bool interrompu = false;
        if (At(corps) == '{' && (type == "Transform" || type == "MatrixTransform")) {
            auto t = std::make_unique<VrmlTransform>();
            VrmlGroup* parent = m_pCourant;
            t->m_pParent = parent;
            t->m_debut = corps;
            // Nodes met in the body hang below t, and the parent is put back afterwards, so the
            // transform applies to nothing outside its braces.
            m_pCourant = t.get();
            fin = ParseTransformBody(corps, *t);
            m_pCourant = parent;
            parent->m_Enfants.push_back(t.get());
            cree = t.get();
            // The vector takes ownership, while the tree and m_Defs keep the plain pointer. That
            // pointer stays valid when the vector grows, since the node itself does not move.
            m_Transforms.push_back(std::move(t));
        } else if (At(corps) == '{' && (type == "Group" || type == "Shape")) {
            auto g = std::make_unique<VrmlGroup>();
            g->m_pParent = m_pCourant;
            g->m_debut = corps;
            m_pCourant->m_Enfants.push_back(g.get());
            // Unlike in the Transform branch, m_pCourant is not put back after the body: later
            // entries of the list hang below this group until an enclosing Transform restores its
            // parent. A plain group moves no points, so their coordinates come out the same.
            m_pCourant = g.get();
            cree = g.get();
            m_Groupes.push_back(std::move(g));
            fin = type == "Group" ? ParseGroupBody(corps) : ParseShapeBody(corps, interrompu);
        } else if (At(corps) == '{' && type == "Switch") {
            fin = ParseSwitch(corps);
        } else if (At(corps) == '{') {
            fin = SauteBloc(corps, '{', '}');
        }
        // After a USE, fin lies in the named node's earlier body, so p must stay behind the name.
        // Going on at fin + 1 would read the text in between again and meet the same USE without
        // end.
        if (!use) {
            Enregistre(cree, def, type, fin);
            if (interrompu)
                p = corps + 1;
            else if (At(corps) == '{')
                p = fin + 1;
            else
                p = std::max(p, corps);
        }
    }
    Remonte();
    return p;
}

// The walk of a 2.0 node body: one nesting level down, each entry handed to entree at its
// first non-blank character until the closing brace or the end of the text; entree answers
// false to stop. Returns the position reached.
template <class F>
size_t VrmlFile::ParcourtCorps(size_t corps, F entree)
{
    Descend();
    size_t p = corps + 1;
    for (;;) {
        p = PasseBlancs(p);
        if (Fin(p) || At(p) == '}') break;
        if (!entree(p)) break;
    }
    Remonte();
    // An entry that ended in an unclosed block can leave p one past the end, so the result is
    // clamped. In the normal case it is the closing brace itself, and callers go on at result + 1.
    return std::min(p, m_Texte.size());
}

size_t VrmlFile::ParseGroupBody(size_t corps)
{
    return ParcourtCorps(corps, [&](size_t& p) {
        const CString mot = LitMot(p);
        if (mot == "children")
            p = ParseListe(Suivant(p, '['), true);
        else
            p = FinLigne(p);
        return true;
    });
}

// Fields may come in any order, even after the children: they only fill t here, and points pass
// through the finished transform later, in AppendPoints.
size_t VrmlFile::ParseTransformBody(size_t corps, VrmlTransform& t)
{
    return ParcourtCorps(corps, [&](size_t& p) {
        if (At(p) == '[' || At(p) == '{') {
            ++p;
            return true;
        }
        const CString mot = LitMot(p);
        auto vecteur = [&]() {
            // Separate initialisers run from left to right. As three arguments of one constructor
            // call the reads could run in any order and mix up x, y and z.
            const double x = LitNombre(p), y = LitNombre(p), z = LitNombre(p);
            return NCVecteur3D(float(x), float(y), float(z));
        };
        if (mot == "center") {
            t.m_Centre = vecteur();
            t.m_bCentre = true;
        } else if (mot == "rotation") {
            const NCVecteur3D axe = vecteur();
            const double angle = LitNombre(p);
            t.m_Rotation.SetRotationAutour(axe, NCAngle(float(angle)));
            t.m_bRotation = true;
        } else if (mot == "scale") {
            t.m_Echelle = vecteur();
            t.m_bEchelle = true;
        } else if (mot == "translation") {
            t.m_Translation = vecteur();
            t.m_bTranslation = true;
        } else if (mot == "matrix") {
            // Each run of four numbers fills one column of m: k = 7, the eighth number, goes to
            // row 7 % 4 = 3, column 7 / 4 = 1. What follows the twelfth number is skipped up to
            // the brace, and false ends the walk there.
            for (int k = 0; k < 12; ++k) t.m_Repere.m[k % 4][k / 4] = float(LitNombre(p));
            t.m_bRepere = true;
            p = Suivant(p, '}');
            return false;
        } else if (mot == "children") {
            p = ParseListe(Suivant(p, '['), true);
        }
        return true;
    });
}

size_t VrmlFile::ParseShapeBody(size_t corps, bool& interrompu)
{
    return ParcourtCorps(corps, [&](size_t& p) {
        const CString mot = LitMot(p);
        if (mot != "appearance" && mot != "geometry") {
            // A field other than these two stops the walk. ParseListe then resumes just after the
            // Shape's opening brace, reads the body as list entries and steps over its closing
            // brace as a stray one.
            interrompu = true;
            return false;
        }
        CString def, type;
        size_t corpsValeur = 0;
        const bool use = LitEntete(p, def, type, corpsValeur, false);
        // A value such as NULL has no body: the word was read as the type, and the walk goes on
        // behind it.
        if (At(corpsValeur) != '{') {
            if (!use) p = std::max(p, corpsValeur);
            return true;
        }
        size_t fin = 0;
        if (mot == "geometry" && type == "IndexedFaceSet") {
            // A reused face set is parsed again into a shape of its own, because its layer and the
            // transforms above it can differ from those of the first.
            auto s = std::make_unique<VrmlShape>();
            s->m_debut = corpsValeur;
            s->m_pParent = m_pCourant;
            fin = ParseFaceSetBody(corpsValeur);
            s->m_fin = fin;
            s->m_nCouche = m_nCouche;
            ++m_nFormesCouche[m_nCouche];
            // Added only after the body was parsed, so the coordinate and normal nodes found there
            // come before the shape in m_Enfants, where Cherche looks first.
            m_pCourant->m_Enfants.push_back(s.get());
            if (!use) Enregistre(s.get(), def, type, fin);
            m_Formes.push_back(std::move(s));
        } else {
            fin = SauteBloc(corpsValeur, '{', '}');
        }
        if (!use) p = fin + 1;
        return true;
    });
}

size_t VrmlFile::ParseFaceSetBody(size_t corps)
{
    return ParcourtCorps(corps, [&](size_t& p) {
        const CString mot = LitMot(p);
        if (mot == "coord" || mot == "normal") {
            const bool normale = mot == "normal";
            const size_t avant = p;
            const bool use = Commence(p, "USE ");
            VrmlNode* source = nullptr;
            if (use) {
                // The lookup moves the copy q, so p still stands on the USE for LitEntete below.
                // An unknown name or another kind of node gives a null cast and rejects the file
                // before source is dereferenced.
                size_t q = PasseBlancs(p + 4);
                source = FindDef(LitMot(q));
                if (!dynamic_cast<VrmlShapeElement*>(source)) throw FICHIER_INVALIDE;
            }
            CString def, type;
            size_t corpsValeur = 0;
            LitEntete(p, def, type, corpsValeur, false);
            if (!use && (type != (normale ? "Normal" : "Coordinate") || At(corpsValeur) != '{')) {
                p = At(corpsValeur) == '{' ? SauteBloc(corpsValeur, '{', '}') + 1 : std::max(avant, corpsValeur);
                return true;
            }
            auto e = std::make_unique<VrmlShapeElement>();
            e->m_bNormales = normale;
            e->m_pParent = m_pCourant;
            if (use) {
                (normale ? e->m_pSourceNormale : e->m_pSourceCoord) = source;
                e->m_debut = source->m_debut;
                e->m_fin = source->m_fin;
            } else {
                e->m_debut = corpsValeur;
                e->m_fin = SauteBloc(corpsValeur, '{', '}');
                p = e->m_fin + 1;
                Enregistre(e.get(), def, type, e->m_fin);
            }
            m_pCourant->m_Enfants.push_back(e.get());
            m_Elements.push_back(std::move(e));
        } else if (mot == "coordIndex" || mot == "normalIndex") {
            // The index lists are only jumped over here. TrouveListes finds them again at
            // conversion, so a shape in a layer that is not enabled costs no index parsing.
            if (At(p) == '[') p = SauteBloc(p, '[', ']') + 1;
        } else {
            p = FinLigne(p);
        }
        return true;
    });
}

// The choice number is not weighed: either word leads to the next '[', and the nodes of that list
// are read.
size_t VrmlFile::ParseSwitch(size_t corps)
{
    return ParcourtCorps(corps, [&](size_t& p) {
        const CString mot = LitMot(p);
        if (mot == "whichChoice" || mot == "choice")
            p = ParseListe(Suivant(p, '['), true);
        else
            p = FinLigne(p);
        return true;
    });
}

// A 1.0 body from its '{' to the matching '}', or the whole text (racine).
size_t VrmlFile::ParseBody1(size_t corps, bool racine)
{
    Descend();
    if (racine) m_pCourant = &m_Racine;
    size_t p = racine ? 0 : corps + 1;
    for (;;) {
        p = PasseSeparateurs(p);
        if (Fin(p)) break;
        // In a nested body the brace ends the walk and p stays on it for the caller. At the top
        // level there is nothing to close, so it is stepped over and the rest of the text is still
        // read.
        if (At(p) == '}') {
            if (!racine) break;
            ++p;
            continue;
        }
        bool fini = false;
        p = ParseEntree1(p, fini);
    }
    Remonte();
    return std::min(p, m_Texte.size());
}

// One 1.0 entry; the position after it.
size_t VrmlFile::ParseEntree1(size_t p, bool& noeud)
{
    if (Commence(p, "USE ")) return FinLigne(p);
    CString def, type;
    size_t corps = 0;
    LitEntete(p, def, type, corps, true);
    noeud = At(corps) == '{';
    // Without a '{' the word is a field or its value, and the rest of the line goes with it.
    if (!noeud) return FinLigne(std::max(p, corps));
    VrmlNode* cree = nullptr;
    size_t fin = 0;
    if (type == "Transform" || type == "MatrixTransform") {
        auto t = std::make_unique<VrmlTransform>();
        t->m_pParent = m_pCourant;
        t->m_debut = corps;
        fin = ParseTransformBody(corps, *t);
        m_pCourant->m_Enfants.push_back(t.get());
        cree = t.get();
        m_Transforms.push_back(std::move(t));
    } else if (type == "Group" || type == "Separator") {
        fin = ParseBody1(corps, false);
        auto g = std::make_unique<VrmlGroup>();
        g->m_pParent = m_pCourant;
        g->m_debut = corps;
        m_pCourant->m_Enfants.push_back(g.get());
        m_pCourant = g.get();
        cree = g.get();
        m_Groupes.push_back(std::move(g));
    } else if (type == "IndexedFaceSet") {
        auto s = std::make_unique<VrmlShape>();
        s->m_debut = corps;
        s->m_pParent = m_pCourant;
        // In 1.0 text the coordinates are nodes of their own next to the face set, so its body
        // needs no parsing now; TrouveListes picks out the index lists later.
        fin = SauteBloc(corps, '{', '}');
        s->m_fin = fin;
        s->m_nCouche = m_nCouche;
        ++m_nFormesCouche[m_nCouche];
        m_pCourant->m_Enfants.push_back(s.get());
        cree = s.get();
        m_Formes.push_back(std::move(s));
    } else if (type == "Coordinate3" || type == "Normal") {
        auto e = std::make_unique<VrmlShapeElement>();
        e->m_bNormales = type == "Normal";
        e->m_pParent = m_pCourant;
        e->m_debut = corps;
        fin = SauteBloc(corps, '{', '}');
        e->m_fin = fin;
        m_pCourant->m_Enfants.push_back(e.get());
        cree = e.get();
        m_Elements.push_back(std::move(e));
    } else if (type == "Switch") {
        fin = ParseSwitch1(corps);
    } else {
        fin = SauteBloc(corps, '{', '}');
    }
    Enregistre(cree, def, type, fin);
    return fin + 1;
}

// Children with a body are numbered from 0. Without a whichChild, choix stays at -1, which no
// number equals, so no child is read.
size_t VrmlFile::ParseSwitch1(size_t corps)
{
    Descend();
    int choix = -1;
    int numero = 0;
    size_t p = corps + 1;
    for (;;) {
        p = PasseSeparateurs(p);
        if (Fin(p) || At(p) == '}') break;
        if (Commence(p, "whichChild")) {
            size_t q = p + 10;
            // The value is limited before the cast, because converting a double outside the range
            // of int is undefined behaviour.
            choix = int(std::max(-1e9, std::min(1e9, LitNombre(q))));
            p = FinLigne(q);
            if (choix == -1) {
                // The skip starts again from corps, the Switch's own brace, so it lands on the
                // matching close whatever stands in between.
                p = SauteBloc(corps, '{', '}');
                break;
            }
            // With -3 the remaining children are all read, and m_pCourant goes back to the root
            // before each one.
            if (choix == -3) {
                m_pCourant = &m_Racine;
                while (!Fin(p = PasseSeparateurs(p)) && At(p) != '}') {
                    bool noeud = false;
                    p = ParseEntree1(p, noeud);
                    m_pCourant = &m_Racine;
                }
                break;
            }
            continue;
        }
        size_t q = p;
        CString def, type;
        size_t corpsEnfant = 0;
        if (Commence(q, "USE ")) {
            p = FinLigne(q);
            continue;
        }
        LitEntete(q, def, type, corpsEnfant, true);
        if (At(corpsEnfant) != '{') {
            p = FinLigne(std::max(q, corpsEnfant));
            continue;
        }
        // The count comes first in the condition so that it advances for each child with a body,
        // whatever its type. With whichChild 1 and the children Material and Separator, Material
        // is number 0 and Separator number 1, which is read. ParseEntree1 starts again at p, not
        // q, so a DEF name in front is registered.
        if (numero++ == choix && (type == "Group" || type == "Separator")) {
            bool noeud = false;
            p = ParseEntree1(p, noeud);
        } else {
            p = SauteBloc(corpsEnfant, '{', '}') + 1;
        }
    }
    Remonte();
    return std::min(p, m_Texte.size());
}

void VrmlFile::LitPoints(VrmlShapeElement& e)
{
    e.m_Points.clear();
    e.m_Vecteurs.clear();
    if (e.m_pSourceCoord || e.m_pSourceNormale) return;
    size_t p = PasseBlancs(e.m_debut + 1);
    const CString mot = LitMot(p);
    if (mot != (e.m_bNormales ? "vector" : "point") || At(p) != '[') return;
    ++p;
    std::vector<NCVecteur3D>& liste = e.m_bNormales ? e.m_Vecteurs : e.m_Points;
    for (;;) {
        p = PasseSeparateurs(p);
        if (Fin(p) || At(p) == ']') break;
        // f closes the current triple at a comma, a newline or the ']'.
        size_t f = p;
        while (!Fin(f) && At(f) != ',' && At(f) != '\n' && At(f) != ']') ++f;
        double v[3];
        size_t q = p;
        int lus = 0;
        for (; lus < 3; ++lus) {
            const size_t avant = PasseBlancs(q);
            v[lus] = LitNombre(q);
            // An unmoved q means that no number was there; a q beyond f means that the number came
            // from the next triple. "1 2, 3 4 5" stops on the first test, "1 2" followed by "3" on
            // a new line on the second. The list ends there, and the triples before it are kept.
            if (q == avant || q > f) break;
        }
        if (lus < 3) break;
        liste.push_back(NCVecteur3D(float(v[0]), float(v[1]), float(v[2])));
        // Numbers after the third, up to f, are ignored.
        p = f;
    }
}

void VrmlFile::TrouveListes(VrmlShape& s)
{
    s.m_posCoordIndex = s.m_posNormalIndex = VrmlShape::Absent;
    size_t p = s.m_debut + 1;
    for (;;) {
        p = PasseBlancs(p);
        if (Fin(p) || At(p) == '}') break;
        if (At(p) == '{' || At(p) == '[') {
            // Nested blocks are jumped whole, so a word inside the coordinate node cannot pass for
            // a field of the face set.
            p = SauteBloc(p, At(p), At(p) == '{' ? '}' : ']') + 1;
            continue;
        }
        const CString mot = LitMot(p);
        if (mot == "coordIndex" || mot == "normalIndex") {
            if (At(p) != '[') continue;
            (mot == "coordIndex" ? s.m_posCoordIndex : s.m_posNormalIndex) = p;
            p = SauteBloc(p, '[', ']') + 1;
        } else if (mot == "USE" || mot == "DEF") {
            // Takes the name too, so a node that happens to be called coordIndex is not mistaken
            // for the list.
            LitMot(p);
        }
    }
}

VrmlShapeElement* VrmlFile::Cherche(VrmlShape& s, bool normales) const
{
    auto convient = [normales](VrmlNode* n) {
        auto* e = dynamic_cast<VrmlShapeElement*>(n);
        return e && !(normales ? e->m_Vecteurs : e->m_Points).empty() ? e : nullptr;
    };
    VrmlGroup* g = s.m_pParent;
    if (!g) return nullptr;
    size_t i = 0;
    while (i < g->m_Enfants.size() && g->m_Enfants[i] != &s) ++i;
    // Earlier siblings come first, the nearest before the others, and elements whose list is empty
    // are passed over. Only then does the search climb, taking the children of each ancestor from
    // last to first.
    while (i-- > 0)
        if (VrmlShapeElement* e = convient(g->m_Enfants[i])) return e;
    for (g = g->m_pParent; g; g = g->m_pParent)
        for (size_t k = g->m_Enfants.size(); k-- > 0;)
            if (VrmlShapeElement* e = convient(g->m_Enfants[k])) return e;
    return nullptr;
}

// Points go through the transforms above the element from the innermost to the outermost. m_nBase
// is the index of its first point in c, and m_bConverti lets several shapes share one copy. The
// base counts within the construct that received the points, so shapes sharing an element must go
// to that same construct.
void VrmlFile::AppendPoints(VrmlShapeElement& e, NCCollisionConstruct& c)
{
    e.m_nBase = c.m_points.GetNombre();
    for (const NCVecteur3D& p : e.m_Points) {
        NCVecteur3D q = p;
        for (VrmlGroup* g = e.m_pParent; g; g = g->m_pParent)
            if (auto* t = dynamic_cast<VrmlTransform*>(g)) q = t->TransformePoint(q);
        *c.m_points.AjouteElement() = q;
    }
    e.m_bConverti = true;
}

void VrmlFile::AppendNormals(VrmlShapeElement& e, NCCollisionConstruct& c)
{
    e.m_nBase = c.m_normales.GetNombre();
    for (const NCVecteur3D& v : e.m_Vecteurs) {
        NCVecteur3D q = v;
        for (VrmlGroup* g = e.m_pParent; g; g = g->m_pParent)
            if (auto* t = dynamic_cast<VrmlTransform*>(g)) q = t->GetNormalFrame().TourneVecteur(q);
        *c.m_normales.AjouteElement() = q;
    }
    e.m_bConverti = true;
}

bool VrmlFile::ConvertShapes(NCCollisionConstruct& construct, const int enabled[256])
{
    for (auto& s : m_Formes) {
        if (!enabled[s->m_nCouche]) continue;
        // Points are read when the first enabled shape needs them, and for all elements at once,
        // since Cherche recognises a usable element by its filled list.
        if (!m_bPointsLus) {
            for (auto& e : m_Elements) LitPoints(*e);
            m_bPointsLus = true;
        }
        TrouveListes(*s);
        Convert(*s, construct);
    }
    return true;
}

namespace {

// The normal of the first corner triple that spans a plane; false when none does.
bool NormaleFace(const std::vector<NCVecteur3D>& p, NCVecteur3D& normale)
{
    const size_t n = p.size();
    for (size_t k = 0; k < n; ++k) {
        const NCVecteur3D u = p[(k + 1) % n] - p[k];
        const NCVecteur3D w = p[(k + 2) % n] - p[k];
        // Written as a negated comparison so that a NaN length is rejected too.
        if (!(u.Norme() > 0.0f) || !(w.Norme() > 0.0f)) continue;
        const NCVecteur3D x = u.ProduitVectoriel(w);
        const float l = x.Norme();
        // Collinear corners give length 0. For (0,0,0), (1,0,0), (2,0,0), (2,1,0) the first triple
        // fails, and the second, with u = (1,0,0) and w = (1,1,0), gives (0,0,1). One or two
        // corners never pass.
        if (!(l > 0.0f) || !std::isfinite(l)) continue;
        normale = NCVecteur3D(x.x / l, x.y / l, x.z / l);
        return true;
    }
    return false;
}

} // namespace

void VrmlFile::Convert(VrmlShape& s, NCCollisionConstruct& c)
{
    if (s.m_posCoordIndex == VrmlShape::Absent) return;
    VrmlShapeElement* coord = Cherche(s, false);
    if (!coord) throw FICHIER_INVALIDE;
    if (!coord->m_bConverti) AppendPoints(*coord, c);
    s.m_nBaseSommets = coord->m_nBase;
    const long long nbSommets = static_cast<long long>(coord->m_Points.size());
    const bool avecNormales = s.m_posNormalIndex != VrmlShape::Absent;
    long long nbNormales = 0;
    if (avecNormales) {
        VrmlShapeElement* norm = Cherche(s, true);
        if (!norm) throw FICHIER_INVALIDE;
        if (!norm->m_bConverti) AppendNormals(*norm, c);
        s.m_nBaseNormales = norm->m_nBase;
        nbNormales = static_cast<long long>(norm->m_Vecteurs.size());
    }
    size_t pn = avecNormales ? s.m_posNormalIndex + 1 : 0;
    bool normalesFinies = false;
    // The next normalIndex value other than -1; false when the list has run out.
    auto normaleSuivante = [&](long long& v) {
        while (!normalesFinies) {
            pn = PasseSeparateurs(pn);
            const char* d = m_Texte.data() + pn;
            const auto [suite, erreur] = std::from_chars(d, m_Texte.data() + m_Texte.size(), v);
            if (Fin(pn) || At(pn) == ']' || erreur != std::errc()) {
                normalesFinies = true;
                break;
            }
            pn += size_t(suite - d);
            // The -1 marks are passed over, so normals pair with corners by their order in the
            // list alone.
            if (v != -1) return true;
        }
        return false;
    };
    std::vector<unsigned int> sommets, normales;
    std::vector<NCVecteur3D> points;
    // One bad index drops the whole face. Its corners are still collected, with 0 in place of the
    // bad index, so that the lists keep equal lengths until ferme clears them.
    bool mauvaise = false;
    auto ferme = [&]() {
        const size_t n = sommets.size();
        NCVecteur3D normale;
        if (n > 0 && !mauvaise && (avecNormales || NormaleFace(points, normale))) {
            if (!avecNormales) {
                // The computed normal is stored once, and all corners of the face refer to it.
                const unsigned int in = c.m_normales.GetNombre();
                *c.m_normales.AjouteElement() = normale;
                normales.assign(n, in);
            }
            // One byte holds a face's corner count: a larger face becomes a fan.
            auto ajoute = [&](std::initializer_list<size_t> coins) {
                *c.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(coins.size());
                for (size_t k : coins) {
                    *c.m_indicesSommets.AjouteElement() = sommets[k];
                    *c.m_indicesNormales.AjouteElement() = normales[k];
                }
            };
            if (n <= 255) {
                *c.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(n);
                for (size_t k = 0; k < n; ++k) {
                    *c.m_indicesSommets.AjouteElement() = sommets[k];
                    *c.m_indicesNormales.AjouteElement() = normales[k];
                }
            } else {
                // With n = 256, k runs from 1 to 254 and gives 254 triangles, from (0, 1, 2) to
                // (0, 254, 255).
                for (size_t k = 1; k + 1 < n; ++k) ajoute({0, k, k + 1});
            }
        }
        sommets.clear();
        normales.clear();
        points.clear();
        mauvaise = false;
    };
    size_t p = s.m_posCoordIndex + 1;
    for (;;) {
        p = PasseSeparateurs(p);
        if (Fin(p) || At(p) == ']') break;
        long long i = 0;
        const char* d = m_Texte.data() + p;
        const auto [suite, erreur] = std::from_chars(d, m_Texte.data() + m_Texte.size(), i);
        // Text that is no integer, or one too large, ends the list; the faces closed before it
        // stay in the construct.
        if (erreur != std::errc()) break;
        p += size_t(suite - d);
        if (i == -1) {
            ferme();
            continue;
        }
        if (i < 0 || i >= nbSommets) {
            mauvaise = true;
            i = 0;
        }
        sommets.push_back(s.m_nBaseSommets + static_cast<unsigned int>(i));
        // The corner is taken from c, after the transforms, so a computed normal fits the face as
        // it is placed.
        if (!mauvaise)
            points.push_back(coord->m_Points.empty() ? NCVecteur3D()
                                                     : *c.m_points.Element(s.m_nBaseSommets + unsigned(i)));
        if (avecNormales) {
            long long v = 0;
            // A normal is consumed even for a corner of a bad face; otherwise the faces after it
            // would take normals that belong to this one.
            if (!normaleSuivante(v) || v < 0 || v >= nbNormales) {
                mauvaise = true;
                v = 0;
            }
            normales.push_back(s.m_nBaseNormales + static_cast<unsigned int>(v));
        }
    }
    // Closes a last face that has no -1 after it. When the list did end with -1, no corner is
    // pending and nothing is added.
    ferme();
}
