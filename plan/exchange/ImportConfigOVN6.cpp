/*
 * Turns an older text configuration into a plan, a tool library and part, stock and fixture files
 * in the user's folders. ImporteConfigOVN6 runs one Conversion, whose Convertit reads the
 * configuration three times: for the machine, the elements and the programs. Parts, stocks and
 * fixtures first go into tables by index, because the lines about one object are separate; Pieces,
 * Bruts and Brides then turn the tables into files and plan elements. The passes set the order of
 * the plan, except that stocks and fixtures are moved up behind the machine. Names read from the
 * configuration are checked before files are written under them.
 */
#include "plan/exchange/ImportConfigOVN6.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>

#include "core/containers/NCListeDEvolue.h"
#include "core/files/UtilitairesTexte.h"
#include "geometry/models/parts/NCPiece.h"
#include "plan/elements/CheminsGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/exchange/EchangeGamme.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosEchange.h"
#include "services/paths/OperationsFichier.h"
#include "services/users/CUser.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"

namespace {

struct MotCle {
    int numero;
    const char* texte;
};

// Configuration keys are compared with the key text as written (blanks dropped, case kept);
// fixture-file keywords with the normalised line, so they are lower case and hold their "=".
// No text holds a digit: the index of a key is its first run of digits.
constexpr MotCle kMotsCles[] = {
    {53, "couches="},         {301, "modele="},      {311, "plan="},
    {771, "MACHINE"},         {772, "LISTE_OUTILS"}, {773, "INITIALISATION"},
    {777, "POT_OUTIL"},       {786, "CORRECTEURS"},  {788, "TRANSLATION_PIECE"},
    {789, "ANGLE_PIECE"},     {790, "PIECE"},        {791, "PLAN_PIECE"},
    {792, "COUCHES_PIECE"},   {794, "FORME_BRUT"},   {795, "BRUT_MIN"},
    {796, "BRUT_MAX"},        {797, "RAYON_BRUT"},   {798, "BRUT_CAO"},
    {799, "BRUT_REVOLUTION"}, {800, "COUCHES_BRUT"}, {801, "BRIDE"},
    {806, "PROGRAMME"},
};

// Size of each table by index, so indices 0 to 9 are kept. A new table must use it too, since
// Element checks an index against this value alone.
constexpr int kIndices = 10;
// Buffer size with the final zero. The "%499s" widths below are this value less one and must
// change with it; a longer line is read in several pieces.
constexpr int kLigne = 500;

bool CommencePar(const char* texte, const char* debut) { return std::strncmp(texte, debut, std::strlen(debut)) == 0; }

// Tests the beginning only, because the index follows the text: key "PIECE2" matches "PIECE". No
// text of the table begins another one; adding one that does would make the order of the tests in
// Element matter. An unknown number gives false.
bool CleEst(const char* cle, int numero)
{
    const char* texte = MotCleOVN6(numero);
    return texte && CommencePar(cle, texte);
}

// The removal of every occurrence of a text.
CString Sans(CString texte, const char* retire)
{
    // The text comes by value, so the caller's string keeps its content.
    texte.Replace(retire, "");
    return texte;
}

// One configuration line holding "=": its key text, the raw value and the index of the key.
struct Ligne {
    // The line as read. Element scans it again where the index stands after the "=", and Couches
    // reads its numbers from position.
    char texte[kLigne] = {};
    char cle[kLigne] = {};
    // Points into texte, so it holds only until the next Lit, and a copied Ligne would still point
    // at the first one's buffer.
    const char* valeur = nullptr;
    int position = 0;
    int indice = 0;
    bool Lit(FILE* f)
    {
        // Lines without "=" are passed over; false means the end of the file.
        while (std::fgets(texte, kLigne, f)) {
            position = LitCleAvantEgal(texte, cle);
            if (position == 0) continue;
            valeur = texte + position;
            indice = LitPremierEntier(cle);
            return true;
        }
        return false;
    }
};

class Conversion {
public:
    explicit Conversion(CUser& utilisateur) : m_u(utilisateur) {}
    int32_t Convertit(const CString& configuration, const CString& environnement);

private:
    // The older path of a name in the folder of an environment key.
    CString Ancien(const char* cle, const CString& nom) { return LitValeurCle(m_environnement, cle) + "\\" + nom; }
    // The name as a path of the user's folder; false (said) when the name is not a plain one
    // inside it.
    bool Destination(int dossier, const CString& nom, CString& vers)
    {
        CString n = nom;
        // The form that is checked is also the form joined to the folder, so the check applies to
        // the path really used.
        n.Replace('/', '\\');
        if (IsNomEchangeSur(n)) {
            vers = m_u.GetCheminComplet(dossier, n);
            // A second test on the complete path. A refusal here leaves vers filled, so callers
            // must rely on the result and not on vers.
            if (IsEcritureAutorisee(vers)) return true;
        }
        MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::NOM_REFUSE, 0) + " " + nom);
        return false;
    }
    // Copies never overwrite: an existing target gets a numbered copy beside it.
    void Copie(const CString& source, const CString& vers) { m_fs.CopieFichierSansEcraser(source, vers); }
    void CopieModele(const CString& nom)
    {
        CString vers;
        if (Destination(8, nom, vers)) Copie(Ancien("XHMODEL", nom), vers);
    }
    NCGammeElement* Ajoute(int type, const CString& nom)
    {
        NCGammeElement* e = m_gamme.CreerElement(type);
        if (!e) return nullptr;
        // An empty name leaves the element as it was created, which the initialisation element
        // uses.
        if (!nom.IsEmpty()) e->SetNom(nom);
        m_gamme.AjouteElement(e);
        return e;
    }
    void Place(NCGammeElement* e, int i)
    {
        // The cast gives null for a null pointer as well as for an element without a placement, so
        // the result of Ajoute can be passed straight in.
        auto* mep = dynamic_cast<NCGammeElementMep*>(e);
        const NCVecteur3D& t = m_translation[i];
        // With no angle and no translation in the configuration the element keeps the placement it
        // was created with.
        if (!mep || (m_angle[i] == 0.0f && t.x == 0.0f && t.y == 0.0f && t.z == 0.0f)) return;
        mep->GetMiseEnPosition().SetRotation(2, m_angle[i]);
        mep->GetMiseEnPosition().SetTranslation(0, m_translation[i].x);
        mep->GetMiseEnPosition().SetTranslation(1, m_translation[i].y);
        mep->GetMiseEnPosition().SetTranslation(2, m_translation[i].z);
    }
    // The element moved from the end to the insertion point, which moves on.
    void Insere()
    {
        // Must directly follow the Ajoute of the element, which is then the last one. With 5
        // elements and the insertion point at 1, element 4 moves to 1 and the point becomes 2, so
        // the next one lands behind it.
        m_gamme.DeplaceBloc(int(m_gamme.GetNombre()) - 1, m_insertion, 1);
        ++m_insertion;
    }
    static void Modele(NCObjetElement& e, const CString& nom)
    {
        // The type is set before the part is asked for, since the next line uses that part without
        // a test.
        e.SetType(NCObjetElement::TYPE_PIECE);
        // Starts with no layer selected; the layer lines then select the ones they list.
        e.GetPieceSansCharger()->DeselectionneCouches();
        e.SetNomFichier(nom);
    }
    static NCPiece* PremierModele(NCBrut* brut)
    {
        // A null stock gives null, which RepereParticulier and Couches accept.
        NCObjetElement* e = brut ? brut->GetElement(0) : nullptr;
        return e ? e->GetPieceSansCharger() : nullptr;
    }
    // The particular frame of the next three lines given to the model (when there is one).
    static void RepereParticulier(FILE* f, NCPiece* piece)
    {
        // The three lines are read even when there is no model to receive them; otherwise the
        // caller would go on in the middle of the frame.
        char l[3][80] = {};
        NCVecteur3D rotation(0, 0, 0), translation(0, 0, 0);
        int symetrie = 0;
        for (auto& t : l)
            if (!std::fgets(t, sizeof t, f)) t[0] = 0;
        // Each line counts only when it is complete: a rotation line with two numbers leaves the
        // model's rotation unchanged, while the other two lines still apply.
        const bool r = std::sscanf(l[0], "   %f %f %f", &rotation.x, &rotation.y, &rotation.z) == 3;
        const bool d = std::sscanf(l[1], "   %f %f %f", &translation.x, &translation.y, &translation.z) == 3;
        const bool s = std::sscanf(l[2], "   %d", &symetrie) == 1;
        if (!piece) return;
        if (r) piece->SetRotation(rotation.x, rotation.y, rotation.z);
        if (d) piece->SetTranslation(translation);
        if (s) piece->SetSymetrie(symetrie);
    }
    static void Couches(const char* texte, int position, NCPiece* piece)
    {
        // Takes the integers from position on until none is left; a null model reads nothing.
        int valeur = 0;
        while (piece && LitEntierSuivant(texte, position, valeur)) piece->SelectionneCouche(valeur);
    }

    void Machine(FILE* f);
    void Elements(FILE* f);
    void Element(FILE* f, const Ligne& l);
    void Programmes(FILE* f);
    void Pieces();
    void Bruts();
    void Brides();
    void Bride(int i);

    CUser& m_u;
    NCFileSystem m_fs{false};
    NCListeDEvolue<CString> m_environnement;
    // The configuration's folder, where the tool list is read, and its file name without the last
    // four characters, which begins the names of the files made here.
    CString m_dossier, m_base;
    NCGamme m_gamme;
    NCOutilLib m_librairie;
    // Position in the plan where the next stock or fixture goes; it is set after Pieces and moved
    // on by Insere.
    int m_insertion = 0;
    std::unique_ptr<NCObjetElement> m_pieces[kIndices];
    // The angles and the translations below are shared: part 2 and stock 2 are both placed with
    // entry 2.
    float m_angle[kIndices] = {};
    NCVecteur3D m_translation[kIndices];
    std::unique_ptr<NCBrut> m_bruts[kIndices];
    // Shape by index: 1, 2 and 3 are cylinders along X, Y and Z, and 4 is a box. Any other value,
    // such as 0 for a stock made from a model, adds no shape in Bruts.
    int m_forme[kIndices] = {};
    // The minimum and maximum lines of a stock: corners of a box, or the ends of a cylinder along
    // its axis.
    NCVecteur3D m_s1[kIndices], m_s2[kIndices];
    float m_rayon[kIndices] = {};
    CString m_brides[kIndices];
};

int32_t Conversion::Convertit(const CString& configuration, const CString& environnement)
{
    // The last four characters are dropped as the extension, so a shorter path cannot name a
    // configuration.
    if (configuration.GetLength() < 4) return 0;
    // "C:\cfg\job.cfg" is cut at 6, giving the folder "C:\cfg" and the base name "job". Without a
    // separator the cut is -1: the folder is empty and the whole text is the file name.
    const int coupure = std::max(configuration.ReverseFind('\\'), configuration.ReverseFind(':'));
    m_dossier = coupure > 0 ? configuration.Left(coupure) : CString();
    const CString fichier = configuration.Mid(coupure + 1);
    m_base = fichier.Left(std::max(0, fichier.GetLength() - 4));
    CString plan;
    if (!Destination(6, m_base + ".ovn", plan)) return 0;
    // An existing plan is replaced only after a yes; any other answer ends the import before
    // anything is written.
    if (m_fs.Existe(plan) &&
        QuestionEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                   MsgEchangeFichiers::FICHIER) +
                        " " + plan + " " +
                        GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                   MsgEchangeFichiers::EXISTE_DEJA) +
                        GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::RUBRIQUE_FICHIER,
                                   MsgEchangeFichiers::REMPLACER)) != IDYES)
        return 0;

    // Zero is also what Place takes as no translation, so an index without its line is left
    // unplaced.
    for (int i = 0; i < kIndices; ++i) m_translation[i] = m_s1[i] = m_s2[i] = NCVecteur3D(0, 0, 0);
    m_gamme.SauveSous(plan);
    m_gamme.NouvelleGamme();
    // Read before the passes, since the folders the older files are copied from come from it.
    m_environnement.Lit(environnement);

    // The data file only has to be readable.
    FILE* donnees = OuvreFichier(LitValeurCle(m_environnement, "XHMDATA"), "r");
    if (!donnees) return 0;
    char tampon[kLigne];
    while (std::fgets(tampon, kLigne, donnees)) {}
    std::fclose(donnees);

    FILE* f = OuvreFichier(configuration, "r");
    if (!f) return 0;
    // First, so that the machine stands ahead of what the other passes add; each later pass starts
    // again from the top of the file.
    Machine(f);
    std::rewind(f);
    Elements(f);
    std::rewind(f);
    Programmes(f);
    std::fclose(f);

    Pieces();
    // The end of the plan serves as insertion point when there is no machine element.
    m_insertion = int(m_gamme.GetNombre());
    for (UINT p = 0; p < m_gamme.GetNombre(); ++p)
        if (m_gamme.GetElementPosition(int(p))->GetType() == NCGammeElement::TYPE_MACHINE) {
            m_insertion = int(p) + 1;
            break;
        }
    // Stocks come before fixtures because both use the same moving insertion point: machine,
    // tools, part becomes machine, stock, fixture, tools, part.
    Bruts();
    Brides();

    m_gamme.SauveSous(plan);
    CString librairie;
    // The name is the one Element gives the plan's library element, so the plan finds the file
    // saved here.
    if (Destination(9, m_base + ".lib", librairie)) m_librairie.SauveSous(librairie);
    MessageEchange(GetMessage(6, MsgEchangeFaits::GROUPE, MsgEchangeFaits::GAMME_IMPORTEE, 0) + " " + plan);
    return 1;
}

void Conversion::Machine(FILE* f)
{
    Ligne l;
    while (l.Lit(f)) {
        if (!CleEst(l.cle, 771)) continue;
        char nom[kLigne] = {};
        // The first machine line decides: whatever comes of it, the pass ends and later ones are
        // not read.
        if (std::sscanf(l.valeur, "%499s", nom) != 1 || !nom[0]) return;
        CString mac, dossier;
        // Both names must pass before any copy: the machine file and the folder that bears the
        // machine's name.
        if (!Destination(7, CString(nom) + ".mac", mac) || !Destination(7, nom, dossier)) return;
        const CString ancien = Ancien("VIDOZ", nom);
        // Copied only when the user has neither the file nor the folder, so an installed machine
        // is kept and the plan uses it.
        if (!m_fs.Existe(mac) && !m_fs.IsRepertoire(dossier) && m_fs.IsRepertoire(ancien))
            m_fs.CopieRepertoire(ancien, dossier);
        Ajoute(NCGammeElement::TYPE_MACHINE, m_u.GetCheminRelatif(REPERTOIRE_MACHINES, mac));
        return;
    }
}

void Conversion::Elements(FILE* f)
{
    Ligne l;
    while (l.Lit(f)) {
        // Element may read further lines from the file when a key is followed by a frame; l still
        // holds the key's own line.
        Element(f, l);
        // -1 lies outside both ranges, so a value that was not read changes nothing: "2" alone
        // sets the radius mode and leaves the length mode.
        int rayon = -1, longueur = -1;
        if (!CleEst(l.cle, 786) || std::sscanf(l.valeur, "%d %d", &rayon, &longueur) < 1) continue;
        if (rayon >= 0 && rayon <= 3) {
            m_librairie.SetModeCorrectionRayon(rayon);
            m_librairie.SetModifie(true);
        }
        if (longueur >= 0 && longueur <= 2) {
            m_librairie.SetModeCorrectionLongueur(longueur);
            m_librairie.SetModifie(true);
        }
    }
}

void Conversion::Element(FILE* f, const Ligne& l)
{
    // Indices outside the tables are ignored.
    const int n = l.indice;
    const bool indice = n >= 0 && n < kIndices;
    char nom[kLigne] = {};
    int a = 0, b = 0;
    if (CleEst(l.cle, 790)) {
        // The third value is optional and stays 0: number and name are enough.
        if (!indice || std::sscanf(l.valeur, "%d %499s %d", &a, nom, &b) < 2) return;
        CString vers;
        if (!Destination(8, nom, vers)) return;
        auto piece = std::make_unique<NCObjetElement>();
        Modele(*piece, nom);
        // Number 101 makes the model a revolution. The last value picks its axis: 0 gives 0, 1
        // gives 1, and anything else gives 2.
        if (a == 101) {
            piece->SetOffset(3, 0.0f, 0.0f, 6);
            piece->SetRevolutionAxes(0, b == 0 ? 0 : b == 1 ? 1 : 2);
        }
        Copie(Ancien("XHMODEL", nom), vers);
        // A second line with the same index replaces the earlier part.
        m_pieces[n] = std::move(piece);
    } else if (CommencePar(l.cle, "ORVANIXPIECEcpl")) {
        // Here the index stands after the "=", so the whole line is scanned again. The part must
        // have been read already; without it RepereParticulier still passes over the three lines.
        std::sscanf(l.texte, "ORVANIX PIECE cpl = %d", &a);
        RepereParticulier(f, a >= 0 && a < kIndices && m_pieces[a] ? m_pieces[a]->GetPieceSansCharger() : nullptr);
    } else if (CleEst(l.cle, 791)) {
        // Applies only to a part already in the table, so this line has to follow the part's own
        // line.
        if (indice && m_pieces[n] && std::sscanf(l.valeur, "%d", &a) == 1)
            m_pieces[n]->GetPieceSansCharger()->SetPlanReference(a);
    } else if (CleEst(l.cle, 789)) {
        if (indice) std::sscanf(l.valeur, "%f", &m_angle[n]);
    } else if (CleEst(l.cle, 788)) {
        NCVecteur3D& t = m_translation[n];
        if (indice) std::sscanf(l.valeur, "%f %f %f", &t.x, &t.y, &t.z);
    } else if (CleEst(l.cle, 792)) {
        if (indice && m_pieces[n]) Couches(l.texte, l.position, m_pieces[n]->GetPieceSansCharger());
    } else if (CleEst(l.cle, 794)) {
        if (!indice) return;
        // Starts a new stock for this index. Corner and radius values lie in tables of their own
        // and are kept, so they may come before this line.
        m_bruts[n] = std::make_unique<NCBrut>();
        m_forme[n] = 0;
        std::sscanf(l.valeur, "%d", &m_forme[n]);
    } else if (CleEst(l.cle, 795) || CleEst(l.cle, 796)) {
        if (!indice) return;
        NCVecteur3D& s = CleEst(l.cle, 795) ? m_s1[n] : m_s2[n];
        std::sscanf(l.valeur, "%f %f %f", &s.x, &s.y, &s.z);
        // A corner line is enough to make a stock, and without a stated shape it is a box.
        if (!m_bruts[n]) m_bruts[n] = std::make_unique<NCBrut>();
        if (m_forme[n] == 0) m_forme[n] = 4;
    } else if (CleEst(l.cle, 797)) {
        if (indice) std::sscanf(l.valeur, "%f", &m_rayon[n]);
    } else if (CleEst(l.cle, 798) || CleEst(l.cle, 799)) {
        const bool revolution = CleEst(l.cle, 799);
        // The two lines order their values differently: a revolution gives axis then name, a model
        // gives a number, the name and an optional reference plane. In both, a is the value used
        // below.
        const int lus =
            revolution ? std::sscanf(l.valeur, "%d %499s", &a, nom) : std::sscanf(l.valeur, "%d %499s %d", &b, nom, &a);
        CString vers;
        if (!indice || lus < 2 || !Destination(8, nom, vers)) return;
        auto brut = std::make_unique<NCBrut>();
        // The zero-sized box only provides an element, which Modele then turns into a CAD part.
        NCObjetElement* e = brut->AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 0));
        if (!e) return;
        Modele(*e, nom);
        if (revolution) {
            e->SetOffset(3, 0.0f, 0.0f, 6);
            // Axis values count from 1 here: 1 gives 0, 2 gives 1, anything else 2. The part line
            // above counts from 0.
            e->SetRevolutionAxes(0, a == 1 ? 0 : a == 2 ? 1 : 2);
        } else {
            e->GetPieceSansCharger()->SetPlanReference(a);
        }
        Copie(Ancien("XHMODEL", nom), vers);
        m_bruts[n] = std::move(brut);
        // Keeps Bruts from adding a box or cylinder to a stock that is already a model.
        m_forme[n] = 0;
    } else if (std::strcmp(l.cle, "ORVANIXBRUTcpl") == 0) {
        std::sscanf(l.texte, "ORVANIX BRUT cpl = %d", &a);
        RepereParticulier(f, a >= 0 && a < kIndices ? PremierModele(m_bruts[a].get()) : nullptr);
    } else if (CleEst(l.cle, 800)) {
        if (indice) Couches(l.texte, l.position, PremierModele(m_bruts[n].get()));
    } else if (CleEst(l.cle, 801)) {
        // Only the name is kept; Bride reads the fixture's file once the configuration is closed.
        if (indice && std::sscanf(l.valeur, "%499s", nom) == 1) m_brides[n] = nom;
    } else if (CleEst(l.cle, 773)) {
        // A value must be present but is not used: the element is added without a name.
        if (std::sscanf(l.valeur, "%499s", nom) == 1) Ajoute(NCGammeElement::TYPE_INITIALISATION, CString());
    } else if (CleEst(l.cle, 772)) {
        if (std::sscanf(l.valeur, "%499s", nom) != 1) return;
        // The name is joined to the configuration's folder, so it must not lead out of it.
        if (!IsNomEchangeSur(nom)) {
            MessageEchange(GetMessage(3, MsgEchangeFichiers::GROUPE, MsgEchangeFichiers::NOM_REFUSE, 0) + " " + nom);
            return;
        }
        m_librairie.ImporteFichierOutils(m_dossier + "\\" + nom, LitValeurCle(m_environnement, "XHMOUTIL"),
                                         LitValeurCle(m_environnement, "XHMATT"));
        Ajoute(NCGammeElement::TYPE_OUTIL_LIB, m_base + ".lib");
    } else if (CleEst(l.cle, 777)) {
        if (std::sscanf(l.valeur, "%d %d", &a, &b) != 2) return;
        // The first number is the pot and the second selects the tool; a tool the library does not
        // hold is passed over.
        if (NCOutil* outil = m_librairie.GetOutil(NCOutilIndice(b)); outil && a >= 0) {
            // The test above keeps a negative pot from becoming a huge unsigned number here.
            outil->SetPot(unsigned(a));
            outil->SetModifie(true);
        }
    }
}

void Conversion::Programmes(FILE* f)
{
    Ligne l;
    while (l.Lit(f)) {
        int type = 0;
        char nom[kLigne] = {};
        CString vers;
        // Both values are needed, and only type 2 is imported.
        if (!CleEst(l.cle, 806) || std::sscanf(l.valeur, "%d %499s", &type, nom) != 2 || type != 2) continue;
        if (!Destination(11, nom, vers)) continue;
        Ajoute(NCGammeElement::TYPE_PROGRAMME_ISO, nom);
        Copie(Ancien("XHMNCT", nom), vers);
    }
}

void Conversion::Pieces()
{
    for (int i = 0; i < kIndices; ++i) {
        if (!m_pieces[i]) continue;
        CString nom, vers;
        // Part 2 of configuration "job" becomes "job-part2.prt"; the index keeps the names of
        // several parts apart.
        nom.Format("%s-part%d.prt", m_base.c_str(), i);
        if (Destination(10, nom, vers)) {
            m_pieces[i]->SauveSous(vers);
            Place(Ajoute(NCGammeElement::TYPE_PIECE, nom), i);
        }
        // Releases the part whether or not its name was accepted.
        m_pieces[i].reset();
    }
}

void Conversion::Bruts()
{
    for (int i = 0; i < kIndices; ++i) {
        NCBrut* brut = m_bruts[i].get();
        if (!brut) continue;
        const NCVecteur3D o(0, 0, 0), &s1 = m_s1[i], &s2 = m_s2[i];
        switch (m_forme[i]) {
        // For shape 1 with minimum x 0, maximum (100, 20, 0) and radius 50, the cylinder runs
        // along X from 0 to 100 with radius 50, and 20 is the last argument. Shapes 2 and 3 take
        // their ends from y and z, and the last argument from x.
        case 1: brut->AjouteCylindre(o, NCVecteur3D(1, 0, 0), s1.x, s2.x, m_rayon[i], s2.y); break;
        case 2: brut->AjouteCylindre(o, NCVecteur3D(0, 1, 0), s1.y, s2.y, m_rayon[i], s2.x); break;
        case 3: brut->AjouteCylindre(o, NCVecteur3D(0, 0, 1), s1.z, s2.z, m_rayon[i], s2.x); break;
        case 4: brut->AjouteBoite(s1, s2); break;
        default: break;
        }
        CString nom, vers;
        nom.Format("%s-stock%d.rgh", m_base.c_str(), i);
        if (Destination(5, nom, vers)) {
            brut->SetNom(nom);
            brut->SauveSous(vers);
            NCGammeElement* e = Ajoute(NCGammeElement::TYPE_BRUT, nom);
            // Moves the stock just added up behind the machine; nothing may be added between the
            // two calls.
            Insere();
            Place(e, i);
        }
        m_bruts[i].reset();
    }
}

void Conversion::Brides()
{
    // Index 0 is never converted.
    for (int i = 1; i < kIndices; ++i)
        if (!m_brides[i].IsEmpty()) Bride(i);
}

void Conversion::Bride(int i)
{
    const CString& nomBride = m_brides[i];
    CString vers;
    if (!Destination(4, nomBride, vers)) return;
    // A fixture whose older file cannot be opened is left out of the plan.
    FILE* f = OuvreFichier(Ancien("XHMCLP", nomBride), "r");
    if (!f) return;
    NCBride bride;
    // As for a model stock, an empty box is added to obtain an element and then turned into a CAD
    // part.
    NCObjetElement* e = bride.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 0));
    e->SetType(NCObjetElement::TYPE_PIECE);
    e->GetPieceSansCharger()->DeselectionneCouches();
    char brute[kLigne], ligne[kLigne];
    while (std::fgets(brute, kLigne, f)) {
        // A true result means the line holds nothing to compare and is skipped.
        if (NormaliseMot(brute, ligne)) continue;
        int position = 0;
        if (CompareMotCleOVN6(ligne, 301, position)) {
            const CString valeur = ligne + position;
            // The folder prefix is removed with either separator, so "xhmodel/vise.igs" is stored
            // as "vise.igs".
            const CString modele = Sans(Sans(valeur, "xhmodel/"), "xhmodel\\");
            CString copie;
            if (modele.IsEmpty() || !Destination(8, modele, copie)) continue;
            e->SetNomFichier(modele);
            // The prefix also tells where the model lies: with it, the 7 letters and their
            // separator are cut and the file comes from the XHMODEL folder; without it, from the
            // XHMCLP folder.
            const CString source =
                valeur.Left(7) == "xhmodel" ? Ancien("XHMODEL", valeur.Mid(8)) : Ancien("XHMCLP", valeur);
            Copie(source, copie);
            // Called after the copy, so that the model's file has been put in place under the name
            // just set.
            e->GetPieceSansCharger()->Decode();
        } else if (CompareMotCleOVN6(ligne, 311, position)) {
            e->GetPieceSansCharger()->SetPlanReferenceParNom(ligne + position);
        } else if (CompareMotCleOVN6(ligne, 53, position)) {
            Couches(ligne, position, e->GetPieceSansCharger());
        }
    }
    std::fclose(f);
    bride.SetNom(nomBride);
    bride.SauveSous(vers);
    Ajoute(NCGammeElement::TYPE_BRIDE, nomBride);
    Insere();
}

} // namespace

const char* MotCleOVN6(int numero)
{
    for (const MotCle& m : kMotsCles)
        if (m.numero == numero) return m.texte;
    return nullptr;
}

bool CompareMotCleOVN6(const char* ligne, int numero, int& position)
{
    const char* texte = MotCleOVN6(numero);
    // position is left untouched when the keyword does not match, so it may be used only after a
    // true result.
    if (!texte || !CommencePar(ligne, texte)) return false;
    position = int(std::strlen(texte));
    return true;
}

int32_t ImporteConfigOVN6(CUser& utilisateur, const CString& configuration, const CString& environnement)
{
    UtilisateurCourantPour courant(utilisateur);
    // A new object for each import, so no table, library or plan content passes from one
    // configuration to the next.
    return Conversion(utilisateur).Convertit(configuration, environnement);
}
