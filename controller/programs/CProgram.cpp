/*
 * Keeps one NC program as a chain of blocks, loads it from a file and stores records of axis
 * positions in a byte buffer. Charge reads the text into blocks, then walks them once: it looks
 * for the place where the program starts, runs the definition's start actions there, and splits
 * off a further program wherever a named one meets the SPROG word. The split programs share the
 * text through m_lignes, so their chains must be cut apart before one of them is emptied. During
 * the walk the controller's position and flags are borrowed, and they are given back on success
 * and on failure.
 */
#include "controller/programs/CProgram.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "controller/programs/CTexteProgramme.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "platform/win32/OuvreFichier.h"
#include "controller/values/TexteMacro.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The first place of the text where the word begins, after it; null when none.
char* Cherche(const CValeur& mot, char* texte)
{
    // The word is tried at each character up to the terminator, so it may stand anywhere in the
    // block. With the word "%" and the text "N1 %25" the result points at "25".
    for (char* p = texte; *p; ++p) {
        const char* apres = nullptr;
        if (mot.Correspond(p, &apres, false)) return const_cast<char*>(apres);
    }
    return nullptr;
}

// The controller's flags while a file is loaded: its program records are off and the
// loading flag is on; both come back when the load ends, however it ends.
struct ModeChargement {
    CUlvo* ulvo;
    bool enregistre, chargement;
    // The old flags are read in the initialiser list, before the body changes them, so the
    // destructor can put them back.
    explicit ModeChargement(CUlvo* u)
        : ulvo(u), enregistre(u->GetDrapeaux().IsEnregistreProgramme()), chargement(u->GetDrapeaux().IsChargement())
    {
        u->GetDrapeaux().SetEnregistreProgramme(false);
        u->GetDrapeaux().SetChargement(true);
    }
    ~ModeChargement()
    {
        ulvo->GetDrapeaux().SetEnregistreProgramme(enregistre);
        ulvo->GetDrapeaux().SetChargement(chargement);
    }
};

// Where the program starts in a block of a program without a name yet: at the START word
// (the block itself for BEGINFILE, every block without START and SPROG words), else after
// the SPROG word; actions: the word's action text. Null when it does not start there.
char* DebutProgramme(const DefinitionUlvo::MotFormat& start, const DefinitionUlvo::MotFormat& sprog, CBloc* b,
                     const CString** actions)
{
    char* texte = nullptr;
    *actions = nullptr;
    const bool motStart = IsTexteDefini(start.mot), motSprog = IsTexteDefini(sprog.mot);
    if (!motStart && !motSprog) {
        texte = b->m_texte;
        *actions = &start.texte;
    } else if (motStart) {
        if (start.mot.IsChaine() && std::strcmp(start.mot.GetChaine(), "BEGINFILE") == 0) {
            texte = b->m_texte;
        } else {
            texte = Cherche(start.mot, b->m_texte);
        }
        if (texte) *actions = &start.texte;
    }
    // Reached with a START word that was not found, or with no START word at all. Unlike START,
    // SPROG counts only as the first thing in the block after blanks.
    if (!texte && motSprog) {
        const char* apres = nullptr;
        if (sprog.mot.Correspond(SauteBlancs(b->m_texte), &apres, false)) {
            texte = const_cast<char*>(apres);
            *actions = &sprog.texte;
        }
    }
    return texte;
}

} // namespace

// Both kinds of separator count and the last one wins: "a\b/p.nc" gives the folder "a\b/" and the
// name "p.nc". The folder keeps its separator, while the m_dossier set by Charge does not.
void SepareChemin(const char* chemin, CString& dossier, CString& nom)
{
    const char* p = chemin ? chemin : "";
    const char* sep = nullptr;
    for (const char* q = p; *q; ++q)
        if (*q == '/' || *q == '\\') sep = q;
    dossier = sep ? CString(p, int(sep - p + 1)) : CString();
    nom = sep ? CString(sep + 1) : CString(p);
}

CProgram::CProgram(CUlvo* ulvo, CProgram* precedent, int mode) : m_ulvo(ulvo)
{
    // A predecessor takes precedence over mode. The successor must be read before
    // precedent->m_suivant is overwritten, or the rest of the list would be lost. Without a
    // predecessor, HORS_LISTE leaves the program unlinked.
    if (precedent) {
        m_precedent = precedent;
        m_suivant = precedent->m_suivant;
        if (m_suivant) m_suivant->m_precedent = this;
        precedent->m_suivant = this;
    } else if (ulvo && mode == EN_TETE) {
        m_suivant = ulvo->GetPile().GetPremierProgramme();
        if (m_suivant) m_suivant->m_precedent = this;
        ulvo->GetPile().SetPremierProgramme(this);
    } else if (ulvo && mode == EN_FIN) {
        CProgram* dernier = ulvo->GetPile().GetPremierProgramme();
        while (dernier && dernier->m_suivant) dernier = dernier->m_suivant;
        if (dernier) {
            dernier->m_suivant = this;
            m_precedent = dernier;
        } else {
            ulvo->GetPile().SetPremierProgramme(this);
        }
    }
}

CProgram::~CProgram()
{
    Vide();
    // The list head moves on to the successor first, then the two neighbours are joined, so the
    // list stays whole wherever the program stood in it.
    if (m_ulvo && m_ulvo->GetPile().GetPremierProgramme() == this) m_ulvo->GetPile().SetPremierProgramme(m_suivant);
    if (m_precedent) m_precedent->m_suivant = m_suivant;
    if (m_suivant) m_suivant->m_precedent = m_precedent;
    if (m_ulvo) m_ulvo->OublieProgramme(this);
}

void CProgram::LibereBlocs()
{
    CBloc* b = m_premier;
    while (b) {
        // The successor is read before the links are cleared and the block perhaps deleted. Blocks
        // that belong to the shared text are not deleted here, as CTexteProgramme holds them.
        CBloc* suivant = b->m_suivant;
        b->m_precedent = b->m_suivant = nullptr;
        if (!m_lignes || !m_lignes->Contient(b)) delete b;
        b = suivant;
    }
    m_premier = m_debut = nullptr;
    // Released last, because the loop needs it to tell shared blocks from separate ones. The text
    // itself lives until the last program sharing it lets go.
    m_lignes.reset();
}

void CProgram::Vide()
{
    m_nom.Libere();
    m_chemin = CString();
    LibereBlocs();
    m_positions.clear();
    m_positions.shrink_to_fit();
    m_libres = 0;
    m_fin = 0;
}

int CProgram::GetNombreBlocs() const
{
    int n = 0;
    for (CBloc* b = m_premier; b; b = b->m_suivant) ++n;
    return n;
}

CString CProgram::GetIdentifiant() const
{
    if (m_nom.IsDefinie()) return m_nom.Formate();
    return m_fichier.IsTexte() ? CString(m_fichier.GetChaine()) : CString();
}

int CProgram::AjoutePositions(int n, const char* codes, const double* valeurs)
{
    if (n < 0) n = 0;
    // 254 is the limit because the count is one byte and 255 is the end mark.
    if (n > 254) n = 254;
    const int taille = 2 + n * 9; // count, items, end mark
    // The buffer grows in large steps with a reserve, so appending rarely allocates.
    if (m_libres < 200 || m_libres < taille) {
        // A record takes at most 2 + 254 * 9 = 2288 bytes, so one step of 100000 is enough.
        // Growing may move the buffer, which is why callers get an offset and not a pointer.
        const int pas = std::max(100000, taille);
        m_positions.resize(m_positions.size() + size_t(pas));
        m_libres += pas;
    }
    // The record starts on the end mark of the previous one.
    const size_t debut = size_t(m_fin);
    size_t i = debut;
    m_positions[i++] = static_cast<unsigned char>(n);
    for (int k = 0; k < n; ++k) {
        // Codes lie four bytes apart in the caller's array and the first byte of each is stored:
        // for k = 1 that is codes[4].
        m_positions[i++] = static_cast<unsigned char>(codes[k * 4]);
        // The value follows a one-byte code, so it is rarely aligned for a double and has to be
        // copied bytewise.
        std::memcpy(&m_positions[i], &valeurs[k], sizeof(double));
        i += sizeof(double);
    }
    m_positions[i] = 255;
    // m_fin stays on the end mark, which the next record overwrites with its count. A first record
    // of two positions fills bytes 0 to 19: m_fin is 19, and 99980 of 100000 bytes are free.
    m_fin = int(i);
    m_libres = int(m_positions.size()) - m_fin - 1;
    return int(debut);
}

// An offset outside the buffer gives 0 and leaves the arrays untouched. Otherwise they must have
// room for the whole record, up to 254 entries.
int CProgram::LitPositions(int position, int* codes, double* valeurs) const
{
    if (position < 0 || size_t(position) >= m_positions.size()) return 0;
    size_t i = size_t(position);
    const int n = m_positions[i++];
    for (int k = 0; k < n && i + 9 <= m_positions.size(); ++k) {
        codes[k] = m_positions[i++];
        std::memcpy(&valeurs[k], &m_positions[i], sizeof(double));
        i += sizeof(double);
    }
    return n;
}

bool CProgram::Charge(const char* chemin)
{
    // The old content goes before the file is opened, so a failed load leaves the program empty.
    Vide();
    m_chemin = chemin ? chemin : "";
    FILE* f = chemin ? OuvreFichier(chemin, "r") : nullptr;
    if (!f) return false;
    // Folder and file name: at the last "/", else at the last "\".
    const char* sep = std::strrchr(chemin, '/');
    if (!sep) sep = std::strrchr(chemin, '\\');
    m_dossier.SetValeur(sep ? CString(chemin, int(sep - chemin)).c_str() : "");
    m_fichier.SetValeur(sep ? sep + 1 : chemin);

    // Every line is one block; the text is read once and the blocks made together.
    {
        auto lignes = std::make_shared<CTexteProgramme>();
        const bool lu = lignes->Lit(f);
        std::fclose(f);
        if (!lu) return false;
        m_premier = lignes->GetPremier();
        if (m_premier) m_lignes = std::move(lignes);
    }

    // The name is what follows the 7 characters: "PPRINT/PLAN" is named PLAN. Execution begins on
    // the next block, and no start word is looked for.
    if (m_premier && std::strncmp(m_premier->m_texte, "PPRINT/", 7) == 0) {
        m_impression = true;
        m_nom.SetValeur(m_premier->m_texte + 7);
        m_debut = m_premier->m_suivant;
        return true;
    }
    if (!m_ulvo) return m_nom.IsDefinie();

    CUlvo* u = m_ulvo;
    ModeChargement mode(u);
    const bool position = m_premier != nullptr;
    // Each entry needs its RetourAppel, on the normal way out and in the catch. An empty file has
    // no block to stand on, so neither is called.
    if (position) u->EntreProgramme(this, m_premier, m_premier->m_texte);
    const DefinitionUlvo::MotFormat& start = u->GetDefinition().GetStart();
    const DefinitionUlvo::MotFormat& sprog = u->GetDefinition().GetSprog();
    CProgram* courant = this;
    CProgram* nouveau = nullptr;
    // The message of a failure: start actions or block decoding while the program is loaded.
    int etape = MsgInterpreteur::DECODAGE_AU_CHARGEMENT;
    bool signale = false; // the failure was reported where it was found
    // False means there was nothing to run, and the caller then falls back on the file name. When
    // an action throws, etape keeps the start-up message, so the catch reports the right stage.
    auto actions = [&](const CString& texte) {
        if (texte.IsEmpty() || !u->EmpileActions(texte.c_str())) return false;
        etape = MsgInterpreteur::DEMARRAGE_AU_CHARGEMENT;
        while (u->ActionSuivante()) {}
        etape = MsgInterpreteur::DECODAGE_AU_CHARGEMENT;
        return true;
    };
    // courant is captured by reference, so after a split the blocks are decoded for the new
    // program.
    auto prepare = [&](CBloc* b) {
        u->GetPile().SetPosition(courant, b, b->m_courant);
        u->PreAnalyseBloc();
    };
    try {
        for (CBloc* b = m_premier; b;) {
            if (courant->m_nom.IsDefinie()) {
                char* p = SauteBlancs(b->m_texte);
                const char* apres = nullptr;
                if (IsTexteDefini(sprog.mot) && sprog.mot.Correspond(p, &apres, false)) {
                    // The new program goes into the list right after courant, since a predecessor
                    // is given. It stays provisional until its actions name it, and the catch
                    // deletes it if they throw.
                    nouveau = new CProgram(u, courant, HORS_LISTE);
                    nouveau->m_premier = b;
                    nouveau->m_lignes = m_lignes;
                    nouveau->m_chemin = "INTERNAL";
                    nouveau->m_fichier.SetValeur(m_fichier);
                    nouveau->m_dossier.SetValeur(m_dossier);
                    nouveau->m_interne = std::make_unique<Interne>();
                    nouveau->m_interne->parent = this;
                    nouveau->m_interne->premiereLigne = b->m_ligne;
                    u->GetPile().SetPosition(nouveau, b, const_cast<char*>(apres));
                    actions(sprog.texte);
                    if (nouveau->m_nom.IsDefinie()) {
                        // Continuation lines of the finished program are joined while its chain is
                        // still whole. A failure here was already reported, so signale keeps the
                        // catch from adding a second message.
                        if (!u->JointLignesSuite(courant)) {
                            signale = true;
                            throw CArret{ARRET_ERREUR};
                        }
                        if (courant->m_interne && b->m_precedent)
                            courant->m_interne->derniereLigne = b->m_precedent->m_ligne;
                        // Both links are cut, so each chain ends with its own blocks. The finished
                        // program is written out after this, when its chain no longer runs into
                        // the next one.
                        if (b->m_precedent) b->m_precedent->m_suivant = nullptr;
                        b->m_precedent = nullptr;
                        if (courant->m_interne) u->EcritProgrammeInterne(courant);
                        // The actions may have moved on to a later block. Execution and this walk
                        // go on from where they stopped, and the pointer is kept only if it
                        // belongs to that block.
                        CBloc* debut = u->GetPile().GetBlocCourant() ? u->GetPile().GetBlocCourant() : b;
                        nouveau->m_debut = debut;
                        if (u->GetPile().GetPointeur() && u->GetPile().GetBlocCourant() == debut)
                            debut->m_courant = u->GetPile().GetPointeur();
                        courant = nouveau;
                        nouveau = nullptr;
                        b = debut;
                    } else {
                        // The blocks still belong to courant. With m_premier set, the destructor
                        // would walk them and clear their links, breaking courant's chain.
                        nouveau->m_premier = nullptr;
                        delete nouveau;
                        nouveau = nullptr;
                    }
                }
                prepare(b);
                b = b->m_suivant;
                continue;
            }
            // No name yet: where does the program start?
            const CString* texteActions = nullptr;
            char* texte = DebutProgramme(start, sprog, b, &texteActions);
            // Blocks before the start are passed over without being decoded.
            if (!texte) {
                b = b->m_suivant;
                continue;
            }
            u->GetPile().SetPosition(courant, b, texte);
            if (texteActions && actions(*texteActions)) {
                if (!courant->m_nom.IsDefinie()) courant->m_nom.SetValeur(courant->m_fichier);
                CBloc* debut = u->GetPile().GetBlocCourant() ? u->GetPile().GetBlocCourant() : b;
                courant->m_debut = debut;
                if (u->GetPile().GetPointeur() && u->GetPile().GetBlocCourant() == debut)
                    debut->m_courant = u->GetPile().GetPointeur();
                b = debut;
            } else {
                // Without actions the program takes the file's name and starts at the text found
                // in this block.
                courant->m_nom.SetValeur(courant->m_fichier);
                courant->m_debut = b;
                b->m_courant = texte;
            }
            prepare(b);
            b = b->m_suivant;
        }
    } catch (const CArret&) {
        if (!signale) SignaleErreurUlvo(u, "%s", TexteMessageMacro(etape).c_str());
        if (nouveau) {
            nouveau->m_premier = nullptr;
            delete nouveau;
        }
        if (position) u->RetourAppel();
        return false;
    }
    if (position) u->RetourAppel();
    // No SPROG word follows the last program, so its continuation lines, last line number and
    // writing out are dealt with here.
    if (!u->JointLignesSuite(courant)) return false;
    if (courant->m_interne) {
        CBloc* dernier = courant->m_premier;
        while (dernier && dernier->m_suivant) dernier = dernier->m_suivant;
        courant->m_interne->derniereLigne = dernier ? dernier->m_ligne : 0;
        u->EcritProgrammeInterne(courant);
    }
    // The answer concerns the first program of the file, not the last one split off; it is false
    // when no block held a start.
    return m_nom.IsDefinie();
}
