// The controller's side of program files: the list of loaded programs, the reading
// position and its resume frames, the preparation of blocks while a program is loaded, and
// the action lists that start words and block prefixes run.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "controller/ulvo/CBloc.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "controller/values/TexteMacro.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The identifier reduced to a plain file name: no folder, drive or "..".
CString NomFeuille(const CString& identifiant)
{
    const char* t = identifiant.c_str();
    const char* debut = t;
    // Each separator moves the start on, so the last one decides: "C:\dir\a.nc" gives "a.nc", and
    // "dir/" gives an empty name.
    for (const char* p = t; *p; ++p)
        if (*p == '/' || *p == '\\' || *p == ':') debut = p + 1;
    CString nom(debut);
    nom.Trim();
    if (nom == "." || nom == "..") return CString();
    return nom;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Loaded programs

CProgram* CUlvo::ChargeProgramme(const char* chemin, CValeur& nom)
{
    // Emptied first, so that every null return leaves the caller with an undefined name.
    nom.Libere();
    if (!chemin) return nullptr;
    CProgram* programme = nullptr;
    // Paths are compared without regard to case, and programs split out of another one are passed
    // over, so only a program read from a file of its own can match.
    for (CProgram* p = m_pile.programmes; p; p = p->m_suivant)
        if (CString(p->GetChemin()).CompareNoCase(chemin) == 0 && !p->m_interne) {
            programme = p;
            break;
        }
    // A program that still has its content is handed back without reading the file again. An empty
    // one is refilled below in the same object, so pointers to it stay good.
    if (programme && !programme->IsVide()) {
        nom.SetValeur(programme->m_nom);
        return programme;
    }
    if (programme) {
        // The programs split out of it go; it is read again in place.
        for (CProgram* p = m_pile.programmes; p;) {
            // The next program is noted before the delete, because p can no longer be read
            // afterwards.
            CProgram* suivant = p->m_suivant;
            if (p->m_interne && p->m_interne->parent == programme) delete p;
            p = suivant;
        }
    } else {
        programme = new CProgram(this, nullptr, CProgram::EN_TETE);
    }
    if (!programme->Charge(chemin)) {
        // A load that fails partway may already have split programs out. They go before their
        // parent, as they are found by their pointer to it.
        for (CProgram* p = m_pile.programmes; p;) {
            CProgram* suivant = p->m_suivant;
            if (p->m_interne && p->m_interne->parent == programme) delete p;
            p = suivant;
        }
        delete programme;
        return nullptr;
    }
    nom.SetValeur(programme->m_nom);
    return programme;
}

// Clears the reading position, line program, source, jump positions and marks that name this
// program, so that none of them is followed once it is gone.
void CUlvo::OublieProgramme(const CProgram* programme)
{
    if (!programme) return;
    if (m_pile.programmeCourant == programme) m_pile.SetPosition(nullptr, nullptr, nullptr);
    if (m_pile.programmeLigne == programme) m_pile.programmeLigne = nullptr;
    if (m_programmeSource == programme) m_programmeSource = nullptr;
    const auto oublie = [programme](PileProgrammes::Position& p) {
        if (p.programme == programme) p = PileProgrammes::Position{};
    };
    oublie(m_pile.saut);
    oublie(m_pile.retourSaut);
    for (PileProgrammes::Position& marque : m_pile.marques) oublie(marque);
}

// The loop has no step of its own: it relies on each delete taking the program off the head of the
// list.
void CUlvo::LibereProgrammes()
{
    while (m_pile.programmes) delete m_pile.programmes;
    m_pile.programmeCourant = nullptr;
    m_pile.blocCourant = nullptr;
    m_pile.pointeur = nullptr;
}

// ---------------------------------------------------------------------------------------
// Resume frames

void CUlvo::SauveReprise()
{
    // The frame keeps plain pointers to the program, block and text, which RetourAppel puts back
    // as they are. They must therefore stay valid for as long as the frame is on the stack.
    auto r = std::make_unique<PileProgrammes::Reprise>();
    r->programme = m_pile.programmeCourant;
    r->bloc = m_pile.blocCourant;
    r->pointeur = m_pile.pointeur;
    r->from.SetValeur(m_pile.from);
    r->to.SetValeur(m_pile.to);
    r->repetitions = m_pile.repetitions;
    r->numeroAppel = m_pile.numeroAppel;
    r->codeReprise = m_pile.codeReprise;
    r->typeRecherche = m_pile.typeRecherche;
    r->blocFin = m_pile.blocFin;
    m_pile.reprises.push_back(std::move(r));
}

// Saves the caller's state, then starts the new program with one repetition and no from or to
// limits. The call number is not reset here; it is only kept in the frame.
void CUlvo::EntreProgramme(CProgram* programme, CBloc* bloc, char* texte)
{
    // Checked before anything is saved or moved, so the caller's position is still whole when the
    // stop is thrown.
    if (m_pile.reprises.size() >= size_t(PileProgrammes::REPRISES_MAX)) {
        SignaleErreurUlvo(this, "Too many nested program calls (%d)", int(PileProgrammes::REPRISES_MAX));
        throw CArret{ARRET_ERREUR};
    }
    SauveReprise();
    m_pile.SetPosition(programme, bloc, texte);
    m_pile.typeRecherche = 1;
    m_pile.repetitions = 1;
    m_pile.from.Libere();
    m_pile.to.Libere();
    // The caller's own code is already in the frame by now, and that is the one ActionSuivante
    // looks at after a call.
    m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    m_pile.blocFin = nullptr;
}

void CUlvo::RetourAppel()
{
    if (m_pile.reprises.empty()) return;
    // Must be read before SetPosition below, which makes the calling program the current one.
    const bool fichier = m_pile.programmeCourant && m_pile.programmeCourant->m_genreInterne == CProgram::FICHIER;
    std::unique_ptr<PileProgrammes::Reprise> r = std::move(m_pile.reprises.back());
    m_pile.reprises.pop_back();
    m_pile.SetPosition(r->programme, r->bloc, r->pointeur);
    m_pile.typeRecherche = r->typeRecherche;
    m_pile.from.Libere();
    m_pile.from.SetValeur(r->from);
    m_pile.to.Libere();
    m_pile.to.SetValeur(r->to);
    m_pile.repetitions = r->repetitions;
    m_pile.codeReprise = r->codeReprise;
    m_pile.blocFin = r->blocFin;
    // The call number goes back only on leaving a program of the FICHIER kind outside loading; for
    // other kinds the current number runs on.
    if (fichier && !m_drapeaux.chargement) {
        m_pile.numeroAppel = r->numeroAppel;
        EnregistreRetourProgramme();
    }
    // PRGNAME and PRGDIR must follow the program that is taken up again, otherwise they would
    // still name the one just left.
    if (m_pile.programmeCourant) {
        if (CMacroVar* v = m_def.GetVariableSysteme("PRGNAME"))
            v->GetElement(0)->SetValeur(m_pile.programmeCourant->m_nom);
        if (CMacroVar* v = m_def.GetVariableSysteme("PRGDIR"))
            v->GetElement(0)->SetValeur(m_pile.programmeCourant->m_dossier);
        m_drapeaux.enregistreProgramme = m_pile.programmeCourant->m_genreInterne != CProgram::TEXTE_PDECODE;
    }
}

// ---------------------------------------------------------------------------------------
// Preparation steps of program loading

bool CUlvo::JointLignesSuite(CProgram* programme)
{
    // Another loaded program with the same name from the same file, whatever the case of its path,
    // makes the whole step fail before any line has been changed.
    for (CProgram* p = m_pile.programmes; p; p = p->m_suivant) {
        if (p == programme || !p->m_nom.IsDefinie() || !programme->m_nom.IsDefinie()) continue;
        if (!CValeur::TypesCompatibles(p->m_nom, programme->m_nom) || !(p->m_nom == programme->m_nom)) continue;
        if (!p->m_fichier.IsTexte() || !programme->m_fichier.IsTexte()) continue;
        if (CString(p->m_fichier.GetChaine()).CompareNoCase(programme->m_fichier.GetChaine()) != 0) continue;
        SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::PROGRAMME_DOUBLE).c_str(),
                          programme->m_nom.FormateLitteral().c_str());
        return false;
    }
    auto joint = [](CBloc* cible, const char* texte) {
        // m_courant points into the text that SetTexte replaces, so it is kept as an offset and
        // rebuilt: a position 4 characters in is still 4 characters in after the join.
        const long decalage = long(cible->m_courant - cible->m_texte);
        std::string nouveau = cible->m_texte;
        nouveau += ' ';
        nouveau += texte;
        cible->SetTexte(nouveau.c_str());
        cible->m_courant = cible->m_texte + decalage;
    };
    // A line that ends with the first mark goes on in the next line.
    const CValeur& finLigne = m_def.marquesSpeciales[0];
    if (IsTexteDefini(finLigne)) {
        CBloc* cible = programme->m_premier;
        for (CBloc* b = cible ? cible->m_suivant : nullptr; b; b = b->m_suivant) {
            char* ou = nullptr;
            // The target stays put while its joined text still ends with the mark. With ~ as the
            // mark, the lines "A~", "B~" and "C" become "A B~", then "A B C", followed by two
            // empty blocks.
            if (cible->TermineePar(finLigne, &ou)) {
                *ou = 0;
                joint(cible, b->m_texte);
                // The block is emptied and stays in the chain, so the number of blocks does not
                // change.
                b->SetTexte("");
            } else {
                cible = b;
            }
        }
    }
    // A line that begins with the third mark continues the line before it.
    const CValeur& debutLigne = m_def.marquesSpeciales[2];
    if (IsTexteDefini(debutLigne)) {
        CBloc* cible = programme->m_premier;
        for (CBloc* b = cible ? cible->m_suivant : nullptr; b; b = b->m_suivant) {
            char* apres = nullptr;
            if (b->CommencePar(debutLigne, &apres)) {
                const std::string suite = apres;
                joint(cible, suite.c_str());
                b->SetTexte("");
            } else if (*b->m_texte) {
                // Only a line with text becomes a target. Lines emptied by the first pass or blank
                // in the file are stepped over, so "A", an empty line and a continuation "B" still
                // give "A B".
                cible = b;
            }
        }
    }
    return true;
}

bool CUlvo::EcritProgrammeInterne(CProgram* programme)
{
    const CValeur& dossier = m_pile.dossiersProgrammes[0];
    const CString feuille = NomFeuille(programme->GetIdentifiant());
    // Nothing is put between folder and name, so the folder's text must bring its own closing
    // separator.
    CString chemin = (dossier.IsTexte() ? CString(dossier.GetChaine()) : CString()) + feuille;
    if (!dossier.IsTexte() || feuille.IsEmpty()) {
        SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::FICHIER_NON_OUVERT).c_str(), chemin.c_str());
        return false;
    }
    // Written whole or not at all (a temporary beside the target, renamed once complete), and
    // only where the running plan may write.
    FichierSortie sortie;
    bool ok = sortie.Ouvre(chemin.c_str());
    int numero = 0;
    for (CBloc* b = programme->m_premier; ok && b; b = b->m_suivant) {
        // Blocks are numbered again from 1, so that each one carries the number of its line in the
        // written file.
        b->m_ligne = ++numero;
        ok = sortie.EcritLigne(b->m_texte);
    }
    if (!ok || !sortie.Termine()) {
        sortie.Abandonne();
        SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::FICHIER_NON_OUVERT).c_str(), chemin.c_str());
        return false;
    }
    // The program takes on its new path, file and folder only once the file is complete; after a
    // failure it keeps its old ones. Renomme runs last, when all three are in place.
    programme->SetChemin(chemin.c_str());
    programme->m_fichier.SetValeur(feuille.c_str());
    programme->m_dossier.SetValeur(dossier);
    programme->Renomme();
    return true;
}

bool CUlvo::PreAnalyseBloc()
{
    CBloc* b = m_pile.blocCourant;
    if (!b) return true;
    // Preparation can start partway through a block. PRELOAD and the block-skip prefix are then
    // left out, as both apply only at the start of the text.
    char* p = m_pile.pointeur ? m_pile.pointeur : b->m_texte;
    // 1. PRELOAD rewrites the block's text.
    if (m_macroPreload && p == b->m_texte) {
        // There is at least one slot, even for a macro that declares no parameter, because the
        // block's text is always put into the first.
        std::vector<CValeur> arguments(size_t(std::max(1, m_macroPreload->GetNombreParametres())));
        arguments[0].SetValeur(b->m_texte);
        m_macroPreload->AppelleAvecArguments(arguments.data());
        const CValeur& retour = m_macroPreload->GetValeurRetour();
        // An undefined return value means that the macro leaves the text as it is.
        if (retour.IsDefinie()) b->SetTexte(retour.IsTexte() ? retour.GetChaine() : retour.Formate().c_str());
        // The old position may belong to the replaced text, so reading starts again from the new
        // one.
        p = b->m_texte;
    }
    // 2. Block-skip prefix.
    if (p == b->m_texte) {
        p = SauteBlancs(p);
        // The first prefix that matches wins and only one is taken; m_sauts is left alone when
        // none does.
        for (int i = 0; i < m_def.nbOpSkip; ++i) {
            const char* apres = nullptr;
            if (!IsTexteDefini(m_def.opSkip[i].mot) || !m_def.opSkip[i].mot.Correspond(p, &apres, false)) continue;
            b->m_sauts = unsigned(m_def.opSkip[i].bit);
            p = const_cast<char*>(apres);
            break;
        }
    }
    p = SauteBlancs(p);
    // The VS_ numbers count from 1 and the table from 0.
    CMacroVar* lastv = m_def.variablesSysteme[VS_LASTV - 1].variable;
    CMacroVar* trycode = m_def.variablesSysteme[VS_TRYCODE - 1].variable;
    // 3. A word read with its format: the sequence number or the label.
    auto litMot = [&](const DefinitionUlvo::MotFormat& mot, bool etiquette) {
        if (mot.format < 0) return;
        char* debut = p;
        char* q = p;
        if (IsTexteDefini(mot.mot)) {
            const char* apres = nullptr;
            if (!mot.mot.Correspond(p, &apres, false)) return;
            q = const_cast<char*>(apres);
        }
        if (trycode) {
            CValeur* e = trycode->GetElement(0);
            // TRYCODE is written only when its text would change.
            if (!(e->IsChaine() && mot.mot.IsChaine() && std::strcmp(e->GetChaine(), mot.mot.GetChaine()) == 0))
                e->SetValeur(mot.mot);
        }
        CValeur* valeur = lastv ? lastv->GetElement(0) : nullptr;
        CValeur lu;
        const char* fin = q;
        if (!LitValeurFormat(q, &fin, mot.format, lu)) {
            p = debut;
            return;
        }
        // LASTV and the position past the value are both set before the actions run, since these
        // may use either of them.
        if (valeur) valeur->SetValeur(lu);
        m_pile.SetPosition(m_pile.programmeCourant, b, const_cast<char*>(fin));
        if (!mot.texte.IsEmpty()) {
            if (EmpileActions(mot.texte.c_str()))
                while (ActionSuivante()) {}
            // The actions may have read further, so their pointer is taken over, but only while
            // this block is still the current one.
            p = m_pile.blocCourant == b && m_pile.pointeur ? m_pile.pointeur : const_cast<char*>(fin);
            // When a label has actions, they must give the block its label. If they leave it
            // undefined, the word is handed back to be decoded as ordinary text.
            if (etiquette && (!b->m_etiquette || !b->m_etiquette->IsDefinie())) p = debut;
        } else {
            if (etiquette)
                b->SetEtiquette(lu);
            else
                b->SetValeur(lu);
            p = const_cast<char*>(fin);
        }
    };
    // The sequence number comes before the label: the label is looked for in what is left after
    // it.
    litMot(m_def.seq, false);
    p = SauteBlancs(p);
    litMot(m_def.label, true);
    p = SauteBlancs(p);
    // Decoding of the block starts here, after the skip prefix, sequence number and label.
    b->m_courant = p;
    m_pile.pointeur = p;
    // 4. The end-of-block mark is cut off.
    char* marque = nullptr;
    if (IsTexteDefini(m_def.marquesSpeciales[1]) && b->TermineePar(m_def.marquesSpeciales[1], &marque)) *marque = 0;
    return true;
}

// ---------------------------------------------------------------------------------------
// Action lists

std::shared_ptr<ListeActions> CUlvo::ListeDe(const char* texte)
{
    PileProgrammes::ListesActions& listes = m_pile.listesActions;
    // The same text at the same address is mostly a code's own actions again: its entry is
    // taken back without hashing the text.
    PileProgrammes::ListeRetenue& retenue =
        m_pile.listesRetenues[(reinterpret_cast<uintptr_t>(texte) >> 3) % std::size(m_pile.listesRetenues)];
    const std::shared_ptr<ListeActions>* entree = nullptr;
    // The address alone is not enough, as the same memory may hold another text later, so the
    // texts are compared too.
    if (retenue.texte == texte && retenue.liste && std::strcmp((*retenue.liste)->GetTexte().data(), texte) == 0) {
        entree = retenue.liste;
    } else {
        const auto trouvee = listes.find(std::string_view(texte));
        if (trouvee != listes.end()) {
            entree = &trouvee->second;
            retenue = {texte, entree};
        }
    }
    // A list already gone through by an outer level gets a copy of its own, so that neither
    // level puts back the text the other is reading.
    if (entree && (*entree)->m_lecteurs == 0) return *entree;
    // When the known list is busy, this new one goes to the caller only and is not entered in the
    // table.
    auto liste = std::make_shared<ListeActions>(texte, ++m_pile.serieActions);
    if (entree) return liste;
    // Texts made while running (lists joined for the end of a block) could fill the table:
    // it starts again past a size no dialect's own codes reach.
    if (listes.size() >= PileProgrammes::LISTES_ACTIONS_MAX) {
        listes.clear();
        // These slots point at entries of the table just emptied and must go with it. Lists being
        // run live on, as their levels hold a share of them.
        for (PileProgrammes::ListeRetenue& r : m_pile.listesRetenues) r = {};
    }
    const auto ajoutee = listes.emplace(liste->GetTexte(), liste).first;
    retenue = {texte, &ajoutee->second};
    return liste;
}

// Only puts the list on the stack; the caller runs it with ActionSuivante until that returns
// false. The result is false only for a null text, and an empty list is pushed like any other.
bool CUlvo::EmpileActions(const char* texte)
{
    if (!texte) return false;
    if (m_pile.profondeurActions >= PileProgrammes::ACTIONS_MAX) {
        SignaleErreurUlvo(this, "Too many nested action lists (%d)", int(PileProgrammes::ACTIONS_MAX));
        throw CArret{ARRET_ERREUR};
    }
    if (m_debug) {
        CString trace;
        trace.Format("/ EXEC{%s}", texte);
        m_debug->Trace(4, trace.c_str());
    }
    // Levels are kept after use and taken again, so the container grows only when the depth passes
    // its highest point so far.
    if (size_t(m_pile.profondeurActions) == m_pile.actions.size()) m_pile.actions.emplace_back();
    PileProgrammes::NiveauActions& niveau = m_pile.actions[size_t(m_pile.profondeurActions)];
    niveau.liste = ListeDe(texte);
    niveau.suivante = 0;
    // Marks the list as being read: from now on ListeDe makes a copy for any other level that asks
    // for the same text.
    ++niveau.liste->m_lecteurs;
    ++m_pile.profondeurActions;
    return true;
}

void CUlvo::DepileActions()
{
    if (m_pile.profondeurActions <= 0) return;
    if (m_debug) m_debug->Trace(4, "\\ EXEC{...}");
    --m_pile.profondeurActions;
    PileProgrammes::NiveauActions& niveau = m_pile.actions[size_t(m_pile.profondeurActions)];
    // The count goes down while the list is still held, because the reset may free it.
    --niveau.liste->m_lecteurs;
    niveau.liste.reset();
}

// Gives the text that replaces a SCODE= action, chosen by the number in LASTV. A null result means
// that the action is to be run as it stands, which also covers a LASTV that is not numeric and a
// number the table lacks.
const char* CUlvo::ActionSousCode(const char* texte)
{
    // Most actions are no sub-code table: their first letter tells it.
    if (!texte || texte[0] != 'S' || std::strncmp(texte, "SCODE=", 6) != 0) return nullptr;
    const char* n = texte + 6;
    // "SCODE=3" gives table 3 directly and "SCODE=10" goes through LitEntierC. "SCODE=11", or a
    // value that does not begin with a digit, stops with an error.
    int table = 0;
    // Mostly one digit: read as LitEntierC would.
    if (*n >= '0' && *n <= '9' && !n[1])
        table = *n - '0';
    else if (!LitEntierC(n, table) || table < 0 || table > 10 || *n < '0' || *n > '9') {
        SignaleErreurUlvo(this, "%s", TexteMessageMacro(MsgInterpreteur::SOUS_CODE_ABSENT).c_str());
        throw CArret{ARRET_ERREUR};
    }
    CMacroVar* lastv = m_def.variablesSysteme[VS_LASTV - 1].variable;
    const CValeur* v = lastv ? lastv->GetElement(0) : nullptr;
    if (!v || !v->IsNumerique()) return nullptr;
    const DefinitionUlvo::SousCode* s = m_def.TrouveSousCode(table, v->GetEntier());
    return s ? s->texte.c_str() : nullptr;
}

std::vector<DefinitionUlvo::SousCode>& CUlvo::ChangeSousCodes(int table)
{
    // The caller gets a table it may change, so its index is marked as no longer valid first.
    m_def.sousCodesIndexes[table] = false;
    return m_def.sousCodes[table];
}

// Runs one action of the top list. False means that this list is finished and off the stack, so a
// loop started after EmpileActions drains that list and leaves the levels below it alone.
bool CUlvo::ActionSuivante()
{
    if (m_pile.profondeurActions <= 0) return false;
    PileProgrammes::NiveauActions* niveau = &m_pile.actions[size_t(m_pile.profondeurActions - 1)];
    if (niveau->suivante >= niveau->liste->GetNombre()) {
        DepileActions();
        return false;
    }
    // The position moves on before the action runs, so a list kept through a call goes on with the
    // action after it.
    char* action = niveau->liste->Action(niveau->suivante++);
    try {
        // Sub-code tables begin with S (SCODE=): other actions are not looked into.
        if (const char* sousCode = action[0] == 'S' ? ActionSousCode(action) : nullptr) {
            // The sub-code's actions take the place of the list.
            std::shared_ptr<ListeActions> liste = ListeDe(sousCode);
            --niveau->liste->m_lecteurs;
            niveau->liste = std::move(liste);
            ++niveau->liste->m_lecteurs;
            niveau->suivante = 0;
            // A sub-code without actions ends the level at once, as there is nothing to put in
            // place of the SCODE= action.
            if (niveau->liste->GetNombre() == 0) {
                DepileActions();
                return false;
            }
            action = niveau->liste->Action(niveau->suivante++);
        }
        if (m_debug) m_debug->Trace(4, action);
        ExecuteAction(action);
    } catch (const CArret& arret) {
        // The message needs the action's text, which belongs to the list, so it is given before
        // DepileActions lets go of that list.
        const int code = arret.code;
        if (code == ARRET_ERREUR || CValeur::IsErreurValeur(code))
            SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::ERREUR_ACTION).c_str(), action);
        // The codes named here end the list, other codes leave it on the stack, and the stop is
        // thrown on to the caller in either case.
        switch (code) {
        case ARRET_FIN:
        case ARRET_ERREUR:
        case ARRET_FIN_BLOC:
        case ARRET_ABANDON:
        case ARRET_STOP:
        case ARRET_REJET:
        case ARRET_RETOUR:
        case ARRET_SAUT:
        case CValeur::ERREUR_TYPE:
        case CValeur::ERREUR_INDEFINIE:
        case CValeur::ERREUR_DIVISION:
        case CValeur::ERREUR_NON_FINI: DepileActions(); break;
        case ARRET_APPEL:
            // After a call the list is dropped if the caller is to resume with a new block. With
            // another resume code it stays, ready to go on at its next action after the return.
            if (m_pile.reprises.empty() || m_pile.reprises.back()->codeReprise == REPRISE_NOUVEAU_BLOC) DepileActions();
            break;
        default: break;
        }
        throw;
    }
    return true;
}

// Runs exactly one instruction through the root macro. Without a root macro it stops with an
// error.
void CUlvo::ExecuteAction(char* texte)
{
    if (m_debug) {
        CString trace;
        trace.Format("EXEC {%s}", texte);
        m_debug->Trace(4, trace.c_str());
    }
    CMacro* racine = GetRacine();
    if (!racine) throw CArret{ARRET_ERREUR};
    racine->PrepareExecution();
    char* reste = texte;
    try {
        racine->ExecuteInstruction(texte, &reste);
    } catch (const CArret& arret) {
        // A division or a remainder by zero is the controller's error.
        if (arret.code == CValeur::ERREUR_DIVISION) throw CArret{ARRET_ERREUR};
        throw;
    }
    // Only blanks may follow the instruction. The test comes after it has run, so its effects
    // remain even when the rest of the text is refused.
    reste = SauteBlancs(reste);
    if (*reste) {
        SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::TEXTE_APRES_ACTION).c_str(), texte);
        throw CArret{ARRET_ERREUR};
    }
}
