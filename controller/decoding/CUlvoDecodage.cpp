// Block decoding: a block of an NC program read word by word through the code table, each
// code's action list run, words that are no code run as statements, then the end-of-block
// processing. A call made from inside a block unwinds it; the resume code tells where the
// block goes on when the called program has returned.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvoAtEob.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "core/files/NombresTexte.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Only the space and the tab count as blanks, so a line end left in a block's text would be handed
// to the code table like a word.
bool Blanc(char c) { return c == ' ' || c == '\t'; }
// Only a to z are changed: accented bytes pass through as they are, and the C locale plays no
// part.
char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// The steps of DecodeBloc a pass starts from.
enum Etape { E_MOTS = 3, E_EXITBLOC = 5, E_CYCLE = 6, E_SUPCYCLE = 7, E_ATEOB = 8, E_MOUVEMENT = 9, E_AFTEREOB = 10 };

// A null or non-numeric value counts as 0, so callers can pass a system variable that the
// definition does not have.
int EntierDe(const CValeur* v) { return v && v->IsNumerique() ? v->GetEntier() : 0; }

// Like Libere then SetValeur(source), but a value that holds the same already, with no
// write hook and no EQUIV ring to tell, is left as it is.
void CopieSiAutre(CValeur& v, const CValeur& source)
{
    // The write hook is looked at last: mostly the types already differ.
    const auto sansCrochet = [&v] {
        CValeurHook crochet = nullptr;
        void* donnees = nullptr;
        v.GetHook(1, crochet, donnees);
        return !crochet;
    };
    // Each test guards the shortcut: a declared type, an EQUIV ring or a write hook could make an
    // assignment of the same content have an effect, so in those cases the full write below is
    // kept.
    if (&v != &source && v.GetType() == source.GetType() && v.IsMajuscules() == source.IsMajuscules() &&
        v.GetTypeDeclare() == VALEUR::TYPE_QUELCONQUE && !v.GetEquiv() && sansCrochet()) {
        switch (v.GetType()) {
        case CValeur::INDEFINI: return;
        case CValeur::ENTIER:
            if (v.GetEntier() == source.GetEntier()) return;
            break;
        case CValeur::REEL: {
            // The bytes are compared, not the numbers: 0.0 and -0.0 compare equal with == but are
            // told apart here and copied, while a NaN with the same bits counts as unchanged.
            const double a = v.GetReel(), b = source.GetReel();
            if (std::memcmp(&a, &b, sizeof a) == 0) return;
            break;
        }
        default:
            if (std::strcmp(v.GetChaine(), source.GetChaine()) == 0) return;
            break;
        }
    }
    v.Libere();
    v.SetValeur(source);
}

// The code name n begins texte (its small letters taken as capitals under NOCASE); *fin past it.
inline bool NomEnTete(const char* n, const char* texte, bool noCase, const char** fin)
{
    // This is a prefix test, not a whole-word one: the name G begins G1 and fin is left on the 1,
    // where the value is read. Capitals are made from the text only, never from the name.
    const char* t = texte;
    for (; *n; ++n, ++t) {
        if (!*t) return false;
        if (*t == *n) continue;
        if (noCase && *t >= 'a' && *t <= 'z' && Majuscule(*t) == *n) continue;
        return false;
    }
    if (fin) *fin = t;
    return true;
}

// Writes a text into a system variable. A value that already holds it, with no write hook
// and no EQUIV ring to tell, is left as it is: the same text is not copied word after word.
void EcritTexte(CValeur* v, const char* texte, size_t longueur)
{
    if (v) v->SetTexteSiAutre(texte, longueur);
}
void EcritTexte(CValeur* v, const CString& texte) { EcritTexte(v, texte.c_str(), size_t(texte.GetLength())); }

} // namespace

bool CUlvo::IsTrace() const { return m_debug != nullptr; }

void CUlvo::TraceDebug(int classe, const char* format, ...)
{
    // Leaving here saves the formatting, but the caller has already evaluated its arguments;
    // callers with costly ones test m_debug first.
    if (!m_debug) return;
    va_list args;
    va_start(args, format);
    CString texte;
    texte.FormatV(format, args);
    va_end(args);
    m_debug->Trace(classe, texte.c_str());
}

// ---------------------------------------------------------------------------------------
// Touched-axis tracking: the write hooks of the AXE and CIR elements

void CUlvo::EcritureAxe(void* donnees, CValeur*)
{
    // Runs on a write to a hooked element. It marks the register as written and raises the motion
    // flag of the open block level, which MouvementFinBloc reads to decide whether the block
    // moves. Outside a block only the register is marked.
    const CrochetAxe* c = static_cast<const CrochetAxe*>(donnees);
    CUlvo* u = c->ulvo;
    // DebutBloc switches the tracking off while it resets axes itself, so that these writes do not
    // look like programmed ones.
    if (!u->m_modal.suiviAxes) return;
    if (u->m_modal.niveauBloc >= 0) u->m_modal.niveaux[u->m_modal.niveauBloc].drapeaux[NIVEAU_MOUVEMENT] = 1;
    if (c->cercle) {
        if (c->registre >= 0 && c->registre < 6) u->m_modal.cerclesEcrits[c->registre] = 1;
    } else if (c->registre >= 1 && size_t(c->registre) < u->m_modal.axesEcrits.size()) {
        u->m_modal.axesEcrits[size_t(c->registre)] = 1;
    }
}

// Hooks every element of the AXE and CIR variables. The hooks hold bare pointers to the contexts
// owned by m_crochets, so a context has to live as long as its element can be written.
void CUlvo::InstalleCrochetsAxes()
{
    m_crochets.clear();
    auto installe = [this](CMacroVar* v, bool cercle) {
        if (!v) return;
        for (int i = 0; i < v->GetNombreElements(); ++i) {
            CValeur* e = v->GetElement(i);
            if (!e) continue;
            // The register is the number inside the element's name.
            int numero = i + v->GetPremierIndice();
            // A name with a bracket takes precedence over the position: an element named with [12]
            // is register 12 wherever it stands. Without a bracket the number is the position plus
            // the variable's first index.
            if (const char* nom = e->GetNom()) {
                const char* p = std::strchr(nom, '[');
                if (p) numero = int(EntierTexte(p + 1));
            }
            auto c = std::make_unique<CrochetAxe>();
            c->ulvo = this;
            // Circle registers are kept from 0 and axis registers from 1, as EcritureAxe expects:
            // the number 3 becomes 2 for a circle and stays 3 for an axis.
            c->registre = cercle ? numero - 1 : numero;
            c->cercle = cercle;
            e->SetHook(1, EcritureAxe, c.get());
            m_crochets.push_back(std::move(c));
        }
    };
    installe(m_def.VarSysteme(VS_AXE), false);
    installe(m_def.VarSysteme(VS_CIR), true);
    CMacroVar* axe = m_def.VarSysteme(VS_AXE);
    // Slot 0 is unused because axis registers start at 1. With 10 elements the table has 12 slots,
    // so registers 1 to 10 fit; EcritureAxe does not mark a number beyond the table.
    m_modal.axesEcrits.assign(size_t((axe ? axe->GetNombreElements() : 0) + 2), 0);
}

bool CUlvo::IsAxeEcrit(int r) const
{
    // A positive r asks about one register, and a register outside the table counts as not
    // written. Zero or a negative r asks whether any axis was written.
    if (r > 0) return size_t(r) < m_modal.axesEcrits.size() && m_modal.axesEcrits[size_t(r)];
    for (size_t i = 1; i < m_modal.axesEcrits.size(); ++i)
        if (m_modal.axesEcrits[i]) return true;
    return false;
}

// Gives null when no block is open, so callers must test the result before they index it.
unsigned char* CUlvo::GetDrapeauxNiveau()
{
    return m_modal.niveauBloc >= 0 && m_modal.niveauBloc < EtatModalUlvo::NIVEAUX_BLOC
               ? m_modal.niveaux[m_modal.niveauBloc].drapeaux
               : nullptr;
}

// The level is -1 when no block is open, so the lists are stored one slot further: slot 0 serves
// code run outside blocks and level 0 uses slot 1. The result changes with the level, so DebutBloc
// opens the level before it asks for a list.
CUlvoAtEob* CUlvo::GetAtEob() { return m_modal.atEob[m_modal.niveauBloc + 1].get(); }

CUlvoAtEob* CUlvo::GetAfterEob() { return m_modal.afterEob[m_modal.niveauBloc + 1].get(); }

// ---------------------------------------------------------------------------------------
// Per-block state

void CUlvo::SignaleLigne()
{
    if (!m_pile.programmeCourant || !m_pile.blocCourant) return;
    // A program that does not come from a file has no path to report, so the text of the block is
    // given in place of path and line.
    if (m_pile.programmeCourant->m_genreInterne != CProgram::FICHIER)
        SignaleErreurUlvo(this, TexteMessageDecodage(MsgInterpreteur::ERREUR_BLOC).c_str(),
                          m_pile.blocCourant->m_texte);
    else
        SignaleErreurUlvo(this, TexteMessageDecodage(MsgInterpreteur::ERREUR_FICHIER_LIGNE).c_str(),
                          m_pile.programmeCourant->GetChemin(), m_pile.blocCourant->m_ligne);
}

// Opens a block level. The word variables (comment, code count, codes and values) exist once for
// all levels, so those of the enclosing block are saved here and DepileEtatBloc puts them back.
// Both refusals throw before the level is raised, so nothing has to be closed after them.
void CUlvo::EmpileEtatBloc()
{
    if (m_modal.niveauBloc >= EtatModalUlvo::NIVEAUX_BLOC - 1) {
        SignaleErreurInterpreteur(this, "%s", TexteMessageDecodage(MsgInterpreteur::NIVEAUX_BLOCS).c_str());
        SignaleLigne();
        throw CArret{ARRET_STOP};
    }
    if (m_modal.niveauBloc >= 0) {
        EtatModalUlvo::NiveauBloc& n = m_modal.niveaux[m_modal.niveauBloc];
        const int nval = EntierDe(m_def.mot.nval);
        // The save area of a level has a fixed size, smaller limits than a block's own included,
        // so the count is checked before the first copy.
        if (nval > EtatModalUlvo::CODES_NIVEAU_MAX) {
            SignaleErreurUlvo(this, "A block that holds more than %d codes cannot start a nested block",
                              int(EtatModalUlvo::CODES_NIVEAU_MAX));
            throw CArret{ARRET_ERREUR};
        }
        n.commentaire.Libere();
        if (CValeur* c = m_def.mot.commentaire) n.commentaire.SetValeur(*c);
        n.nval = nval;
        CMacroVar* codes = m_def.mot.codes;
        CMacroVar* vals = m_def.mot.vals;
        for (int i = 0; i < nval; ++i) {
            // The slots may still hold an earlier nested block's values; freeing them first leaves
            // a slot undefined when the variable has no such element.
            n.codes[i].Libere();
            n.vals[i].Libere();
            if (CValeur* c = codes ? codes->GetElement(i) : nullptr) n.codes[i].SetValeur(*c);
            if (CValeur* v = vals ? vals->GetElement(i) : nullptr) n.vals[i].SetValeur(*v);
        }
    }
    ++m_modal.niveauBloc;
}

void CUlvo::DepileEtatBloc()
{
    // A call with no open level does nothing. When the outermost level closes the index falls to
    // -1 and there is no enclosing block to restore.
    if (m_modal.niveauBloc < 0) return;
    --m_modal.niveauBloc;
    if (m_modal.niveauBloc < 0) return;
    EtatModalUlvo::NiveauBloc& n = m_modal.niveaux[m_modal.niveauBloc];
    if (CValeur* c = m_def.mot.commentaire) {
        c->Libere();
        c->SetValeur(n.commentaire);
    }
    if (CValeur* v = m_def.mot.nval) v->SetValeur(n.nval);
    CMacroVar* codes = m_def.mot.codes;
    CMacroVar* vals = m_def.mot.vals;
    // Only the saved count is restored. That count, not the content of the tables, tells how many
    // entries belong to the enclosing block.
    for (int i = 0; i < n.nval; ++i) {
        if (CValeur* c = codes ? codes->GetElement(i) : nullptr) c->SetValeur(n.codes[i]);
        if (CValeur* v = vals ? vals->GetElement(i) : nullptr) v->SetValeur(n.vals[i]);
    }
}

// Prepares a new block. The enclosing block's words are saved first, because the steps after that
// clear the shared variables they live in.
void CUlvo::DebutBloc()
{
    EmpileEtatBloc();
    GetAtEob()->Vide();
    GetAfterEob()->Vide();
    if (CValeur* v = m_def.mot.nval) v->SetValeur(0);
    CMacroVar* codes = m_def.mot.codes;
    CMacroVar* vals = m_def.mot.vals;
    // The code names come back block after block: their buffers stay for the next ones.
    for (int i = 0; i < CODES_BLOC_MAX; ++i) {
        CValeur* c = codes ? codes->GetElement(i) : nullptr;
        // ChercheCodeMot fills the names upward from element 0, so the first undefined one ends
        // the sweep and short blocks do not pay for the whole table.
        if (!c || !c->IsDefinie()) break;
        c->LibereGardeTampon();
    }
    for (int i = 0; i < CODES_BLOC_MAX; ++i) {
        CValeur* v = vals ? vals->GetElement(i) : nullptr;
        if (!v || !v->IsDefinie()) break;
        v->Libere();
    }
    std::memset(m_modal.changementsRegistres, 0, sizeof m_modal.changementsRegistres);
    // Only the flags of the new level are cleared: a motion still pending in an enclosing block
    // keeps its flag.
    std::memset(m_modal.niveaux[m_modal.niveauBloc].drapeaux, 0, sizeof m_modal.niveaux[m_modal.niveauBloc].drapeaux);
    if (CValeur* c = m_def.mot.commentaire) c->Libere();

    CMacroVar* mode = m_def.bloc.mode;
    CMacroVar* axe = m_def.bloc.axe;
    const int n = m_nbRegistresCanal;
    // Element 0 is the default for the n registers at 2 to n + 1, and element 1 the default for
    // the three elements after them. With n = 3 these are 2 to 4 and 5 to 7, hence the 8 elements
    // asked for. A shorter variable is left alone.
    if (mode && mode->GetNombreElements() >= n + 5) {
        m_modal.suiviAxes = false;
        const CValeur* mode0 = mode->GetElement(0);
        for (int k = 0; k < n; ++k) {
            CValeur* m = mode->GetElement(k + 2);
            m->SetValeur(*mode0);
            // A register whose mode is 3 starts the block at 0.0 instead of keeping its last
            // value. The tracking is off here, since this write would otherwise mark the axis as
            // programmed.
            if (m->IsNumerique() && m->GetEntier() == 3)
                if (CValeur* a = axe ? axe->GetElement(k) : nullptr) a->SetValeur(0.0);
        }
        m_modal.suiviAxes = true;
        for (int j = 0; j < 3; ++j) mode->GetElement(n + 2 + j)->SetValeur(*mode->GetElement(1));
    }
    const CValeur* interp = m_def.bloc.interp;
    // The same value 23 is tested in CopiePositions, which frees the first nine CPOLY elements
    // once the motion is done.
    if (interp && interp->IsNumerique() && interp->GetEntier() == 23)
        if (CValeur* d = m_def.ElementSysteme(VS_DPOLY)) d->SetValeur(1.0);
}

// ---------------------------------------------------------------------------------------
// End of block

void CUlvo::CopiePositions()
{
    CMacroVar* curpos = m_def.bloc.curpos;
    for (size_t i = 0; curpos && i < m_modal.nouvellesValeurs.size(); ++i)
        if (CValeur* c = curpos->GetElement(int(i))) c->SetValeur(m_modal.nouvellesValeurs[i]);
    CMacroVar* cir = m_def.bloc.cir;
    CMacroVar* curcir = m_def.bloc.curcir;
    for (int i = 0; cir && curcir && i < 6; ++i) {
        CValeur* d = curcir->GetElement(i);
        const CValeur* s = cir->GetElement(i);
        if (!d || !s) continue;
        // Circle registers often stay the same from block to block, so equal values are not
        // written again.
        CopieSiAutre(*d, *s);
    }
    EffaceProgrammesBloc();
    const CValeur* interp = m_def.bloc.interp;
    if (interp && interp->IsNumerique() && interp->GetEntier() == 23)
        if (CMacroVar* cpoly = m_def.VarSysteme(VS_CPOLY))
            for (int i = 0; i < 9; ++i)
                if (CValeur* c = cpoly->GetElement(i)) c->Libere();
}

// Closes what the block has gathered, in order: the comment, the pending element step, then the
// motion. Each is cleared once handled, so a second call in the same block repeats nothing unless
// it was set again in between.
void CUlvo::MouvementFinBloc(int drapeau)
{
    CValeur* commentaire = m_def.mot.commentaire;
    if (m_drapeaux.enregistreProgramme && m_def.commentaires && commentaire && commentaire->IsDefinie()) {
        const CString texte = commentaire->IsTexte() ? CString(commentaire->GetChaine()) : commentaire->Formate();
        if (m_records) {
            auto* r = static_cast<NCConsult::RecordComment*>(m_records->AjouteRecord(NCConsult::COMMENT));
            // The cast relies on AjouteRecord giving a RecordComment for the kind COMMENT.
            r->m_texte = texte;
        }
        if (m_pile.rappelCommentaire) m_pile.rappelCommentaire(m_pile.donneesCommentaire, this, texte.c_str());
        commentaire->Libere();
    }
    unsigned char* d = GetDrapeauxNiveau();
    if (!d) return;
    if (d[NIVEAU_ELEMENT]) {
        EtapeElement();
        d[NIVEAU_ELEMENT] = 0;
    }
    if (d[NIVEAU_MOUVEMENT]) {
        // Positions are taken over only when the service is installed and returns true. The
        // machine positions are updated below in either case.
        if (ServicesUlvo::GetServicesMouvement().mouvementBloc &&
            ServicesUlvo::GetServicesMouvement().mouvementBloc(this, drapeau))
            CopiePositions();
        if (ServicesUlvo::GetServicesMouvement().metAJourPositionsMachine)
            ServicesUlvo::GetServicesMouvement().metAJourPositionsMachine(this);
        d[NIVEAU_MOUVEMENT] = 0;
    }
}

// ---------------------------------------------------------------------------------------
// The code table

void CUlvo::IndexeCodes()
{
    const int tries = std::min(m_def.nbCodesFichier, int(m_def.codes.GetNombre()));
    // The count and the NOCASE setting are the whole test of freshness. The exclusive mask is
    // rebuilt with the index too, so a change to contextesExclusifs alone does not reach it
    // through this test.
    if (m_def.codesIndexes == tries && m_def.indexNoCase == m_def.noCase) return;
    for (int i = 0; i < 256; ++i) m_def.premierCode[i] = -1, m_def.nombreCodesLettre[i] = 0;
    for (int i = 0; i < tries; ++i) {
        const unsigned char c = static_cast<unsigned char>(m_def.codes.Element(UINT(i))->nom.c_str()[0]);
        if (m_def.premierCode[c] < 0) m_def.premierCode[c] = i;
        ++m_def.nombreCodesLettre[c];
    }
    m_def.codesIndexes = tries;
    m_def.indexNoCase = m_def.noCase;
    m_def.masqueExclusif = 0;
    // One bit per exclusive context: contexts 0 and 3 give 1 + 8 = 9.
    for (int j = 0; j < 32; ++j)
        if (m_def.contextesExclusifs[j]) m_def.masqueExclusif |= 1u << unsigned(j);
}

// Finds the code that begins the text and reads its value. Entries whose name matches are first
// gathered in table order, then tried group by group, and the first whose context fits and whose
// value can be read wins. So between G and G1 the table order decides, not the length. On failure
// fin and code are left untouched.
bool CUlvo::TrouveCode(const char* texte, const char** fin, _CODE** code, CValeur& valeur)
{
    while (Blanc(*texte)) ++texte;
    const char premier = m_def.noCase ? Majuscule(*texte) : *texte;
    if (!premier) return false;
    const int total = int(m_def.codes.GetNombre());
    // The index is mostly up to date: checked here before it is rebuilt.
    if (m_def.codesIndexes != std::min(m_def.nbCodesFichier, total) || m_def.indexNoCase != m_def.noCase) IndexeCodes();
    const unsigned char c = static_cast<unsigned char>(premier);
    const int tries = m_def.codesIndexes;
    // The exclusive context: a bit of CTXT that LIMITED_CONTEXT= named.
    const CValeur* ctxtValeur = m_def.mot.ctxt;
    // A missing or non-numeric CTXT means no context at all, in which case only entries with a
    // mask of 0 can be chosen.
    const unsigned ctxt = ctxtValeur && ctxtValeur->IsNumerique() ? unsigned(ctxtValeur->GetEntier()) : 0u;
    const bool exclusif = (ctxt & m_def.masqueExclusif) != 0;

    struct Retenu {
        int indice;
        const char* fin;
    };
    Retenu retenus[CANDIDATS_MAX];
    int nombre = 0;
    // Every index below is under the table's count: its entries are read in place.
    _CODE* const codes = m_def.codes.GetElements();
    auto essaie = [&](int i) {
        _CODE& e = codes[i];
        // The flag works once: ExecuteActionsMot sets it and puts the pointer back on the word, so
        // the search that follows skips this entry and clears the flag. Later words can use the
        // code again.
        if (e.rejet) {
            e.rejet = false;
            TraceDebug(2, "ISO{%s} *** REJET ***", e.nom.c_str());
            return;
        }
        if (e.renumero) return;
        const char* f = nullptr;
        if (!NomEnTete(e.nom.c_str(), texte, m_def.noCase, &f)) return;
        if (nombre >= CANDIDATS_MAX) {
            SignaleErreurUlvo(this, "More than %d codes match the word %s", int(CANDIDATS_MAX), texte);
            throw CArret{ARRET_ERREUR};
        }
        retenus[nombre++] = Retenu{i, f};
    };
    if (m_def.premierCode[c] >= 0)
        for (int i = m_def.premierCode[c], n = i + m_def.nombreCodesLettre[c]; i < n; ++i) essaie(i);
    // These entries lie outside the index, so they are tried whatever their first letter, and
    // after the indexed ones.
    for (int i = tries; i < total; ++i) essaie(i);
    if (nombre == 0) return false;

    CValeur* trycode = m_def.mot.trycode;
    CValeur* lastdec = m_def.mot.lastdec;
    for (int g = 0; g < nombre;) {
        // A group of retained entries of one name.
        int finGroupe = g + 1;
        while (finGroupe < nombre && codes[retenus[finGroupe].indice].nom == codes[retenus[g].indice].nom) ++finGroupe;
        // Entries made for the current context go before general ones of the same name. With CTXT
        // at 4 and masks 0 and 4, pass 1 skips the first and tries the second; if its value cannot
        // be read, pass 2 falls back on mask 0. When the context is exclusive, mask 0 is refused
        // in both passes.
        for (int passe = 1; passe <= 2; ++passe) {
            for (int k = g; k < finGroupe; ++k) {
                _CODE& e = codes[retenus[k].indice];
                if (e.masque != 0 && !(e.masque & ctxt)) continue;
                if (e.masque == 0 && ((passe == 1 && ctxt != 0) || exclusif)) continue;
                // Written before the value is read, so after a failed search TRYCODE names the
                // last entry tried.
                EcritTexte(trycode, e.nom);
                const char* finValeur = retenus[k].fin;
                if (m_def.FormatSansValeur(e.format)) {
                    valeur.Libere();
                } else if (!LitValeurFormat(retenus[k].fin, &finValeur, e.format, valeur)) {
                    continue;
                }
                // LASTDEC receives only the text of the value: for X12.5 and the code X it is
                // 12.5.
                EcritTexte(lastdec, retenus[k].fin, size_t(finValeur - retenus[k].fin));
                *fin = finValeur;
                *code = &e;
                return true;
            }
        }
        g = finGroupe;
    }
    return false;
}

// Reads one word, records it in the block's codes and values, and returns the action list to run.
// Null means either that no code matches, with the pointer past the blanks only, or that the code
// has no action; code is set only in the second case.
const char* CUlvo::ChercheCodeMot(_CODE** code)
{
    m_modal.motEnregistre = false;
    while (Blanc(*m_pile.pointeur)) ++m_pile.pointeur;
    char* debut = m_pile.pointeur;
    CValeur* lastv = m_def.mot.lastv;
    std::optional<CValeur> brouillon;
    // The value is read straight into LASTV when the definition has it, so the actions find it
    // there; the local value only stands in for a missing one.
    CValeur& valeur = lastv ? *lastv : brouillon.emplace();
    const char* fin = nullptr;
    _CODE* c = nullptr;
    if (!TrouveCode(m_pile.pointeur, &fin, &c, valeur)) return nullptr;
    m_pile.pointeur = const_cast<char*>(fin);
    *code = c;
    // A code that wants a value but got an undefined one is consumed without being recorded, and
    // its own action list is not run.
    if (!valeur.IsDefinie() && !m_def.FormatSansValeur(c->format)) return "NOOP()";
    CValeur* lastc = m_def.mot.lastc;
    EcritTexte(lastc, c->nom);
    CValeur* nvalValeur = m_def.mot.nval;
    const int nval = EntierDe(nvalValeur);
    if (nval >= CODES_BLOC_MAX) {
        SignaleErreurUlvo(this, "More than %d codes in one block", int(CODES_BLOC_MAX));
        throw CArret{ARRET_ERREUR};
    }
    // The count is also the next free index: with 2 codes recorded, this one goes to element 2 and
    // the count becomes 3.
    EcritTexte(ElementDe(m_def.mot.codes, nval), c->nom);
    if (CValeur* e = ElementDe(m_def.mot.vals, nval)) {
        e->Libere();
        e->SetValeur(valeur);
    }
    if (nvalValeur) nvalValeur->SetValeur(nval + 1);
    // Set only after the count was raised. MotAffectation and RetireMotRejete rely on it to know
    // whether there is an entry to take back.
    m_modal.motEnregistre = true;
    if (m_debug)
        TraceDebug(2, "CODE \"%s\" trouv\xe9  avec valeur [%s]", c->nom.c_str(), valeur.FormateLitteral().c_str());
    if (c->action.IsEmpty()) return nullptr;
    const char* action = c->action.c_str();
    if (action[0] != 'S' || std::strncmp(action, "SCODE=", 6) != 0) return action;
    if (const char* sousCode = ActionSousCode(action)) return sousCode;
    // A sub-code without an action is reported only while a program is being recorded, and only if
    // the whole word, name and value, is not a variable of the running instance.
    if (m_drapeaux.enregistreProgramme) {
        const std::string mot(debut, size_t(m_pile.pointeur - debut));
        CValeur nom;
        nom.SetValeur(mot.c_str());
        CMacro* local = GetContexteLocal();
        CMacro* instance = local ? local->GetInstanceCourante() : nullptr;
        CMacroVar* variable = nullptr;
        CValeur* element = nullptr;
        if (!instance || instance->TrouveVariableNommee(nom, &variable, &element) < 0)
            SignaleErreurInterpreteur(this, TexteMessageDecodage(MsgInterpreteur::ACTION_SOUS_CODE_ABSENTE).c_str(),
                                      c->nom.c_str(), EntierDe(&valeur));
    }
    // Null would make DecodeMots run the text as a statement, so an exception tells it that the
    // word is finished. The pointer and code are already set at this point.
    throw CArret{ARRET_MOT_SUIVANT};
}

// ---------------------------------------------------------------------------------------
// The block

void CUlvo::ExecuteListe(CUlvoAtEob* liste, int reprise, bool reprend)
{
    if (!reprend) {
        liste->Joint();
        if (!liste->GetTexte().IsDefinie()) return;
        if (!EmpileActions(liste->GetTexte().GetChaine())) throw CArret{ARRET_ERREUR};
    }
    // If an action calls a program, the exception leaves this code in place, so the pass after the
    // return comes back to this list. The reset and the emptying below happen only when the list
    // ran to its end.
    m_pile.codeReprise = reprise;
    while (ActionSuivante()) {}
    m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    liste->Vide();
}

void CUlvo::AppelleCycle(const CValeur& nom, int reprise)
{
    const CString texte = nom.IsTexte() ? CString(nom.GetChaine()) : nom.Formate();
    CMacro* m = TrouveMacro(texte.c_str(), false);
    if (!m) {
        SignaleErreurUlvo(this, TexteMessageDecodage(MsgInterpreteur::MACRO_CYCLE_ABSENTE).c_str(), texte.c_str());
        throw CArret{ARRET_ERREUR};
    }
    // Set around the call for the same reason as in ExecuteListe: when the macro unwinds the
    // block, the code that stays behind says which cycle step was under way.
    m_pile.codeReprise = reprise;
    m->Appelle();
    m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
}

// Decides what becomes of the block's level when an exception leaves it. Errors, stops, returns
// and jumps close it; a call keeps it open, because the block goes on in the same level after the
// return.
void CUlvo::NettoieSortieBloc(int code, const char* debutPasse, bool niveauOuvert)
{
    auto videEtDepile = [this, niveauOuvert]() {
        // Without this test a refusal in EmpileEtatBloc, where no level was opened, would close
        // the level of the enclosing block.
        if (!niveauOuvert) return;
        GetAtEob()->Vide();
        GetAfterEob()->Vide();
        DepileEtatBloc();
    };
    if (code == ARRET_ERREUR || CValeur::IsErreurValeur(code)) {
        if (m_pile.programmeCourant && m_pile.blocCourant) {
            SignaleLigne();
            SignaleErreurInterpreteur(this, TexteMessageDecodage(MsgInterpreteur::BLOC).c_str(),
                                      debutPasse ? debutPasse : "");
        }
        videEtDepile();
        return;
    }
    switch (code) {
    case ARRET_FIN:
    case ARRET_STOP:
    case ARRET_RETOUR: videEtDepile(); return;
    case ARRET_SAUT:
    case ARRET_ABANDON:
        // A jump or an abandon does not come back into this block, so the next pass has to start
        // as a new one.
        m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
        videEtDepile();
        return;
    case ARRET_APPEL:
        // The saved resume code of the caller tells whether the block continues. If there is none,
        // or it asks for a new block, nobody will return to this level and it is closed now.
        if (m_pile.reprises.empty() || m_pile.reprises.back()->codeReprise == REPRISE_NOUVEAU_BLOC) videEtDepile();
        return;
    default: return;
    }
}

// The word decoded again: the code it was taken for is no code of the block.
void CUlvo::RetireMotRejete(EtatModalUlvo::NiveauBloc& niveau)
{
    if (!niveau.enregistre) return;
    // Cleared at once, so that one word is never taken back twice.
    niveau.enregistre = false;
    CValeur* nval = m_def.mot.nval;
    const int n = EntierDe(nval);
    if (n <= 0) return;
    // The count was above 0, so nval cannot be null here. With 3 codes it becomes 2 and element 2
    // is freed.
    nval->SetValeur(n - 1);
    if (CValeur* c = ElementDe(m_def.mot.codes, n - 1)) c->Libere();
    if (CValeur* v = ElementDe(m_def.mot.vals, n - 1)) v->Libere();
}

// Where a pass over the block starts from its resume code: the word loop, with an action
// list to go on with first, or a later step. A new block opens its level and runs the
// block's init macro.
CUlvo::DepartBloc CUlvo::ReprendBloc(int reprise, bool& niveauOuvert)
{
    DepartBloc d;
    d.etape = E_MOTS;
    if (reprise != REPRISE_NOUVEAU_BLOC)
        TraceDebug(1, "Reprise(%d) apr\xe8s appel",
                   reprise >= REPRISE_CYCLE && reprise < REPRISE_SUPCYCLE + 5 ? int(REPRISE_CYCLE) : reprise);
    switch (reprise) {
    case REPRISE_NOUVEAU_BLOC:
        TraceDebug(2, "ISO BLOC {%s}", m_pile.pointeur ? m_pile.pointeur : "");
        DebutBloc();
        // Set only after DebutBloc has returned: if it throws, NettoieSortieBloc must not close a
        // level.
        niveauOuvert = true;
        if (m_macroInitBloc) {
            // If the init macro unwinds the block, this code falls to the default case on the way
            // back: the word loop starts without opening the level or running the macro again.
            m_pile.codeReprise = REPRISE_INIT_BLOC;
            m_macroInitBloc->Appelle();
            m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
        }
        break;
    case REPRISE_ACTIONS_MOT: d.actions = true; break;
    case REPRISE_ATEOB:
    case REPRISE_AFTEREOB: d.etape = reprise == REPRISE_ATEOB ? E_ATEOB : E_AFTEREOB, d.liste = reprise; break;
    // The subtraction needs the cycle codes to follow each other, with REPRISE_SUPCYCLE just after
    // REPRISE_CYCLE. Coming back from CYCLE gives 0, from element 2 gives 3, and from element 4
    // gives 5, which ends the loop at once.
    case REPRISE_CYCLE:
    case REPRISE_SUPCYCLE:
    case REPRISE_SUPCYCLE + 1:
    case REPRISE_SUPCYCLE + 2:
    case REPRISE_SUPCYCLE + 3:
    case REPRISE_SUPCYCLE + 4:
        // After CYCLE, SUPCYCLE from its first element; after SUPCYCLE n, from n + 1.
        d.etape = E_SUPCYCLE, d.cycleDebut = reprise - REPRISE_CYCLE, m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
        break;
    case REPRISE_EXIT_BLOC: d.etape = E_CYCLE, m_pile.codeReprise = REPRISE_NOUVEAU_BLOC; break;
    default: m_pile.codeReprise = REPRISE_NOUVEAU_BLOC; break;
    }
    return d;
}

// A word's action list run to its end: true when an action ended the block. A rejected
// word (the code of index indiceCode, -1 for none) is decoded again from debutMot.
bool CUlvo::ExecuteActionsMot(EtatModalUlvo::NiveauBloc& niveau, char* debutMot, int indiceCode)
{
    bool fin = false;
    // Calls and errors leave through the rethrow with this code still set, and that is how a call
    // gets back to the rest of the word's actions.
    m_pile.codeReprise = REPRISE_ACTIONS_MOT;
    try {
        while (ActionSuivante()) {}
    } catch (const CArret& arret) {
        const int c = arret.code;
        if (c == ARRET_FIN_BLOC) {
            fin = true;
        } else if (c == ARRET_REJET) {
            if (debutMot) m_pile.pointeur = debutMot;
            // The index is checked against the present table because an action may have changed
            // the definition since the word was read.
            if (indiceCode >= 0 && indiceCode < m_def.GetNombreCodes()) ChangeCode(indiceCode).rejet = true;
            RetireMotRejete(niveau);
        } else {
            throw;
        }
    }
    m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    return fin;
}

// X1=5 with a code X: an assignment when X1 is a variable (or a bracket-parameter macro
// call) followed by an assignment symbol; the word is then read again as a statement.
bool CUlvo::MotAffectation(CMacro* instance, char* debutMot)
{
    char* reste = debutMot;
    CValeur* element = nullptr;
    // The search runs with this flag raised. It is put back to its earlier value on both ways out,
    // so an exception does not leave later searches in assignment mode.
    const bool avant = m_drapeaux.rechercheAffectation;
    m_drapeaux.rechercheAffectation = true;
    int trouve;
    try {
        trouve = instance->TrouveVariable(debutMot, &reste, &element);
    } catch (...) {
        m_drapeaux.rechercheAffectation = avant;
        throw;
    }
    m_drapeaux.rechercheAffectation = avant;
    bool instruction = false;
    if (trouve >= 0 && reste) {
        while (Blanc(*reste)) ++reste;
        instruction = instance->IsSymboleEgal(reste) > 0;
    }
    if (!instruction) {
        const char* f = nullptr;
        CMacro* m = TrouveMacroTexte(debutMot, &f, 1);
        instruction = m && m->IsCrochets();
    }
    if (instruction) {
        m_pile.pointeur = debutMot;
        // Lowering the count is enough to take the word back: the next recorded code overwrites
        // its entry. For X1=5, the code X with value 1 is dropped and the text is read again from
        // X1.
        if (m_modal.motEnregistre)
            if (CValeur* nval = m_def.mot.nval) nval->SetValeur(EntierDe(nval) - 1);
    }
    return instruction;
}

// The words of the block from the reading position, each through the code table or as a
// statement of the language: true when an action ended the block before its text.
bool CUlvo::DecodeMots(bool repriseActions)
{
    EtatModalUlvo::NiveauBloc& niveau = m_modal.niveaux[m_modal.niveauBloc];
    // An action list that a call interrupted goes on first.
    if (repriseActions && ExecuteActionsMot(niveau, niveau.debutMot, niveau.code)) return true;
    CMacro* local = GetContexteLocal();
    while (m_pile.pointeur && *m_pile.pointeur) {
        if (Blanc(*m_pile.pointeur)) {
            ++m_pile.pointeur;
            continue;
        }
        char* debutMot = m_pile.pointeur;
        if (m_debug) PauseMot(debutMot);
        // Kept in the level and not in local variables, since a call unwinds this function and the
        // resumed pass needs both to handle a rejection.
        niveau.debutMot = debutMot;
        niveau.code = -1;
        bool saut = false;
        _CODE* code = nullptr;
        const char* action = nullptr;
        try {
            action = ChercheCodeMot(&code);
        } catch (const CArret& arret) {
            if (arret.code != ARRET_MOT_SUIVANT) throw;
            saut = true;
        }
        if (code) niveau.code = int(code - &m_def.GetCode(0));
        niveau.enregistre = m_modal.motEnregistre;
        CMacro* instance = local ? local->GetInstanceCourante() : nullptr;
        // The symbol test comes first because it is cheap: the variable search runs only for a
        // code directly followed by an assignment symbol.
        const bool instruction =
            code && instance && instance->IsSymboleEgal(m_pile.pointeur) && MotAffectation(instance, debutMot);
        if (!instruction) {
            if (action && m_debug) {
                const CValeur* lastc = m_def.mot.lastc;
                const CValeur* lastv = m_def.mot.lastv;
                TraceDebug(2, "ISO{%s}/VAL{%s}", lastc ? lastc->FormateLitteral().c_str() : "",
                           lastv ? lastv->FormateLitteral().c_str() : "");
            }
            // The word was fully handled by its sub-code. This comes after the assignment test, so
            // X1=5 is still read as an assignment when X has no action for 1.
            if (saut) continue;
            if (action) {
                if (!EmpileActions(action)) throw CArret{ARRET_ERREUR};
                if (ExecuteActionsMot(niveau, debutMot, niveau.code)) return true;
                continue;
            }
        }
        // A statement of the language.
        if (!instance) throw CArret{ARRET_ERREUR};
        char* avant = m_pile.pointeur;
        char* reste = m_pile.pointeur;
        instance->ExecuteInstruction(m_pile.pointeur, &reste);
        m_pile.pointeur = reste;
        // A statement that consumed nothing would be tried forever, so the loop stops. The rest of
        // the text is dropped, but the end-of-block steps still run.
        if (m_pile.pointeur == avant) {
            // The line is said by its number, never quoted: a program's text stays out of the
            // outputs that others may read.
            SignaleErreurInterpreteur(this, TexteMessageMacro(MsgInterpreteur::LIGNE_NON_DECODEE).c_str(),
                                      m_pile.blocCourant ? m_pile.blocCourant->m_ligne : 0);
            break;
        }
    }
    return false;
}

// The end of the block from the given step: the exit macro, CYCLE and SUPCYCLE from
// element cycleDebut, the end-of-block list, the motion and the after-end-of-block list
// (a list resumed when liste names it), then its level closed.
void CUlvo::TermineBloc(int etape, int cycleDebut, int liste)
{
    // Each step runs when the start step is not past it, so a resumed block skips what was done
    // before the call: coming back from the exit macro starts at CYCLE, and the macro does not run
    // twice.
    if (etape <= E_EXITBLOC && m_macroExitBloc) {
        m_pile.codeReprise = REPRISE_EXIT_BLOC;
        m_macroExitBloc->Appelle();
        m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    }
    if (etape <= E_CYCLE) {
        const CValeur* cycle = m_def.ElementSysteme(VS_CYCLE);
        if (cycle && cycle->IsDefinie()) AppelleCycle(*cycle, REPRISE_CYCLE);
    }
    if (etape <= E_SUPCYCLE) {
        CMacroVar* supcycle = m_def.VarSysteme(VS_SUPCYCLE);
        for (int n = cycleDebut; supcycle && n < 5; ++n) {
            const CValeur* s = supcycle->GetElement(n);
            if (s && s->IsDefinie()) AppelleCycle(*s, REPRISE_SUPCYCLE + n);
        }
    }
    if (etape <= E_ATEOB) ExecuteListe(GetAtEob(), REPRISE_ATEOB, liste == REPRISE_ATEOB);
    if (etape <= E_MOUVEMENT) MouvementFinBloc(1);
    // No step test is needed, as this list is the last step and every start leads to it. When it
    // is resumed, the motion above is skipped and so is not made a second time.
    ExecuteListe(GetAfterEob(), REPRISE_AFTEREOB, liste == REPRISE_AFTEREOB);
    DepileEtatBloc();
}

// Decodes from the reading position, as a new block or from the resume code. It loops because an
// action can end a block before its text: the remaining words then form a new block with its own
// level and end-of-block steps.
void CUlvo::DecodeBloc()
{
    for (;;) {
        bool flush = false;
        // The text from the pointer at the start of the pass, for the block's error report;
        // the block's text stays in place while the block is decoded.
        const char* const texteDebut = m_pile.pointeur ? m_pile.pointeur : "";
        // Read before ReprendBloc, which resets or replaces the code for most starts.
        const int reprise = m_pile.codeReprise;
        // The block's level is open once DebutBloc has run, or from the earlier pass that a
        // call interrupted.
        bool niveauOuvert = reprise != REPRISE_NOUVEAU_BLOC;
        try {
            if (m_debug && m_pile.blocCourant && m_pile.pointeur &&
                (m_pile.pointeur < m_pile.blocCourant->m_texte || m_pile.pointeur > m_pile.blocCourant->m_texte + 100))
                m_debug->OuvreVuesAppels();
            const DepartBloc depart = ReprendBloc(reprise, niveauOuvert);
            int etape = depart.etape;
            if (etape <= E_MOTS) {
                flush = DecodeMots(depart.actions);
                etape = E_EXITBLOC;
            }
            TermineBloc(etape, depart.cycleDebut, depart.liste);
        } catch (const CArret& arret) {
            const int code = arret.code;
            NettoieSortieBloc(code, texteDebut, niveauOuvert);
            // An abandoned block ends quietly here. Every other code goes on to the caller, after
            // the level has been dealt with.
            if (code == ARRET_ABANDON) return;
            throw;
        }
        // If an action ends the block after G1 in G1 X5, the pass has finished G1 with its motion,
        // and X5 is decoded by the next pass. Trailing blanks alone do not start another block.
        if (!flush) return;
        while (m_pile.pointeur && Blanc(*m_pile.pointeur)) ++m_pile.pointeur;
        if (!m_pile.pointeur || !*m_pile.pointeur) return;
        m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    }
}
