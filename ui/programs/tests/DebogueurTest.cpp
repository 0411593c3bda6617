// The controller debugger on a sample plan's controller: its macro list and texts, the
// close box, a breakpoint set on a macro line that stops the plan's run there with the line
// marked, a step to the next line, the abort command, and lines past the end refused.
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineMove.h"
#include "machine/values/CodesUlvo.h"
#include "plan/process/NCGamme.h"
#include "platform/registry/WinRegistry.h"
#include "platform/ui/CMenu.h"
#include "ui/programs/CFrameDebug.h"
#include "ui/programs/CListVariable.h"
#include "ui/programs/CMacWin.h"
#include "ui/programs/CUlvoTextBuffer.h"
#include "ui/programs/CUlvoTextView.h"
#include "ui/programs/CVarWin.h"
#include "ui/programs/tests/FenetreVueProgramme.h"
#include "ui/programs/tests/RangeesVariables.h"

namespace {

class Debogueur : public FenetreEssai {
protected:
    void SetUp() override
    {
        FenetreEssai::SetUp();
        SetFabriqueDebogueur(&CFrameDebug::Fabrique);
    }
    void TearDown() override
    {
        if (m_ulvo) m_ulvo->SetDebug(false);
        SetFabriqueDebogueur(nullptr);
        FenetreEssai::TearDown();
    }
    // The sample mill's channel with its debugger open.
    CFrameDebug* Ouvre()
    {
        m_plan = &Recalcule("fraiseuse3.ovn");
        NCMachineMove* machine = GetMachineMoveGamme(0);
        m_ulvo = machine ? machine->GetUlvo(0) : nullptr;
        if (!m_ulvo) return nullptr;
        m_ulvo->SetDebug(true);
        return dynamic_cast<CFrameDebug*>(m_ulvo->GetFenetreDebug());
    }
    // The EXITBLOC macro with the breakpoint of its first line set: the run pauses there.
    CMacro* SortieEnArret()
    {
        CMacro* sortie = m_ulvo->TrouveMacroNom("EXITBLOC");
        if (CBloc* l = Ligne(sortie, 1)) l->m_pointArret = 1;
        return sortie;
    }
    static CBloc* Ligne(CMacro* m, int n)
    {
        CBloc* l = m ? m->GetPremiereLigne() : nullptr;
        while (l && l->m_ligne != n) l = l->m_suivant;
        return l;
    }
    // Runs the plan with debugging on; at each pause in a macro the action sees the frame
    // (the pauses of the plan's programs, stepped from their first block, run on).
    void LanceEnPause(CFrameDebug* f, const std::function<void(CFrameDebug*)>& action,
                      const std::function<void(CFrameDebug*)>& actionProgramme = nullptr)
    {
        QTimer minuteur;
        minuteur.setInterval(0);
        bool occupe = false;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            if (occupe || !f->IsEnPause() || f->continuer) return;
            occupe = true;
            CUlvoTextView* vue = f->GetVueActive();
            if (vue && vue->GetBuffer()->GetGenre() == CUlvoTextBuffer::PROGRAMME) {
                ++m_pausesProgramme;
                if (actionProgramme)
                    actionProgramme(f);
                else
                    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
            } else {
                action(f);
            }
            occupe = false;
        });
        minuteur.start();
        m_plan->Recalcule(1);
        minuteur.stop();
    }

    // Whether the frame enables the command now.
    static bool Actif(CFrameDebug* f, UINT id)
    {
        CTestCmdUI etat;
        etat.m_nID = id;
        etat.DoUpdate(f, FALSE);
        return etat.m_bEnabled;
    }
    std::string TexteTrace(CFrameDebug* f, int ligne)
    {
        CUlvoTextBuffer* b = f->GetTrace()->GetBuffer();
        return std::string(b->TexteLigne(ligne), size_t(b->LongueurLigne(ligne)));
    }

    static std::string Onglet(CFrameDebug* f)
    {
        SECTabWnd& haut = f->GetPanneauHaut()->GetOnglets();
        int i = -1;
        return haut.GetActiveTab(i) ? std::string(haut.GetTabLabel(i).c_str()) : std::string();
    }

    NCGammeSelection* m_plan = nullptr;
    CUlvo* m_ulvo = nullptr;
    int m_pausesProgramme = 0;
};

TEST_F(Debogueur, OpensOnTheChannelWithItsMacrosAndTextsAndIgnoresTheCloseBox)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(IsWindow(f->m_hWnd));
    SECTabWnd& bas = f->GetPanneauBas()->GetOnglets();
    ASSERT_EQ(bas.GetTabCount(), 4);
    EXPECT_EQ(std::string(bas.GetTabLabel(0).c_str()), "MACROS");
    EXPECT_EQ(std::string(bas.GetTabLabel(3).c_str()), "KINE");
    EXPECT_EQ(f->GetTrace()->GetBuffer()->NombreLignes(), 1);
    // The menu shows words, no placeholder label.
    CMenu* barre = f->GetMenu();
    ASSERT_NE(barre, nullptr);
    std::vector<CString> libelles;
    for (UINT i = 0; i < barre->GetMenuItemCount(); ++i) {
        CString texte;
        barre->GetMenuString(i, texte, MF_BYPOSITION);
        libelles.push_back(texte);
        if (CMenu* popup = barre->GetSubMenu(int(i)))
            for (UINT j = 0; j < popup->GetMenuItemCount(); ++j)
                if (popup->GetMenuString(j, texte, MF_BYPOSITION) > 0) libelles.push_back(texte);
    }
    ASSERT_GE(libelles.size(), 10u);
    for (const CString& l : libelles) EXPECT_NE(l.Left(1), "_") << l.c_str();
    // One row a macro of the controller, in its order, with its debug flag.
    CListCtrlCheckboxB& liste = f->GetMacros()->GetListe();
    ASSERT_GT(m_ulvo->GetDefinition().GetNombreMacros(), 5);
    ASSERT_EQ(liste.GetItemCount(), m_ulvo->GetDefinition().GetNombreMacros());
    CMacro* m = m_ulvo->GetDefinition().GetMacro(2);
    EXPECT_EQ(std::string(liste.GetItemText(2, 0).c_str()), m->GetTexteNom());
    EXPECT_EQ(std::string(liste.GetItemText(2, 1).c_str()), "UnChecked");
    // A click on the Debug cell switches the macro's debugging at once, a second one back.
    CRect cellule;
    ASSERT_TRUE(liste.GetSubItemRect(2, 1, LVIR_BOUNDS, cellule));
    const LPARAM point = MAKELPARAM(cellule.CenterPoint().x, cellule.CenterPoint().y);
    liste.SendMessage(WM_LBUTTONDOWN, 0, point);
    EXPECT_TRUE(m->IsDebug());
    EXPECT_EQ(std::string(liste.GetItemText(2, 1).c_str()), "Checked");
    liste.SendMessage(WM_LBUTTONDOWN, 0, point);
    EXPECT_FALSE(m->IsDebug());
    // The close box does nothing; switching debugging off destroys the frame.
    f->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_ulvo->GetFenetreDebug(), f);
    const HWND h = f->m_hWnd;
    m_ulvo->SetDebug(false);
    EXPECT_EQ(m_ulvo->GetFenetreDebug(), nullptr);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(Debogueur, ABreakpointStopsTheRunOnItsLineAndAStepMovesToTheNextOne)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = m_ulvo->TrouveMacroNom("EXITBLOC");
    ASSERT_NE(sortie, nullptr);
    // Without a source tab the breakpoint command does nothing.
    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_POINT_ARRET);
    // The breakpoint of line 1, set from its tab; twice toggled is as before.
    CUlvoTextView* vue = f->OuvreVueMacro(sortie);
    ASSERT_NE(vue, nullptr);
    vue->SetCaret(0, 0);
    for (int fois = 0; fois < 3; ++fois) f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_POINT_ARRET);
    EXPECT_EQ(Ligne(sortie, 1)->m_pointArret, 1);
    EXPECT_EQ(vue->GetBuffer()->MarquesLigne(0) & CUlvoTextBuffer::MARQUE_ARRET, CUlvoTextBuffer::MARQUE_ARRET);
    // A line past the end is refused: no mark moves.
    const int n = vue->GetBuffer()->NombreLignes();
    f->MontreLigne(vue, n);
    EXPECT_EQ(vue->GetBuffer()->ChercheMarque(CUlvoTextBuffer::MARQUE_EXECUTION), -1);
    EXPECT_EQ(vue->GetBuffer()->SetMarque(n, CUlvoTextBuffer::MARQUE_EXECUTION, true, true), -1);
    f->FermeVue(vue);
    EXPECT_TRUE(f->GetVuesSource().empty());

    struct Pause {
        std::string titre, source;
        int ligne;
    };
    std::vector<Pause> pauses;
    LanceEnPause(f, [&](CFrameDebug* cadre) {
        CUlvoTextView* active = cadre->GetVueActive();
        CString titre;
        cadre->GetWindowText(titre);
        pauses.push_back({titre.c_str(), active ? active->GetBuffer()->GetSource()->GetTexteNom() : "",
                          active ? active->GetBuffer()->ChercheMarque(CUlvoTextBuffer::MARQUE_EXECUTION) : -2});
        if (pauses.size() == 1) {
            cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_PAS);
        } else {
            Ligne(sortie, 1)->m_pointArret = 0;
            cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
        }
    });
    // The plan's program paused at its first block, then ran to the breakpoint.
    EXPECT_EQ(m_pausesProgramme, 1);
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0].source, "EXITBLOC");
    EXPECT_EQ(pauses[0].titre, "MAC:EXITBLOC");
    EXPECT_EQ(pauses[0].ligne, 0);
    // The step paused at the next statement of the same macro.
    EXPECT_EQ(pauses[1].source, "EXITBLOC");
    EXPECT_GT(pauses[1].ligne, 0);
    // The run went on to its end; the macro's tab closed when its call ended.
    EXPECT_TRUE(f->GetVuesSource().empty());
    EXPECT_NE(m_ulvo->GetPile().GetStatutArret(), int(ARRET_STOP));
}

TEST_F(Debogueur, ClearBreakpointsIsEnabledByAnyBreakpointAndClearsThemAll)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = m_ulvo->TrouveMacroNom("EXITBLOC");
    CMacro* autre = m_ulvo->GetDefinition().GetMacro(0) == sortie ? m_ulvo->GetDefinition().GetMacro(1)
                                                                  : m_ulvo->GetDefinition().GetMacro(0);
    ASSERT_NE(sortie, nullptr);
    ASSERT_NE(Ligne(autre, 1), nullptr);
    EXPECT_FALSE(Actif(f, ID_DEBOGUEUR_EFFACE_ARRETS));
    // One breakpoint set from a tab, one on a macro that has no tab.
    CUlvoTextView* vue = f->OuvreVueMacro(sortie);
    ASSERT_NE(vue, nullptr);
    vue->SetCaret(0, 0);
    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_POINT_ARRET);
    EXPECT_TRUE(Actif(f, ID_DEBOGUEUR_EFFACE_ARRETS));
    Ligne(autre, 1)->m_pointArret = 1;
    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_EFFACE_ARRETS);
    EXPECT_EQ(Ligne(sortie, 1)->m_pointArret, 0);
    EXPECT_EQ(Ligne(autre, 1)->m_pointArret, 0);
    EXPECT_EQ(vue->GetBuffer()->ChercheMarque(CUlvoTextBuffer::MARQUE_ARRET), -1);
    EXPECT_FALSE(Actif(f, ID_DEBOGUEUR_EFFACE_ARRETS));
    // A block of a loaded program counts too.
    CProgram* p = m_ulvo->GetPile().GetPremierProgramme();
    ASSERT_TRUE(p && p->m_premier);
    p->m_premier->m_pointArret = 1;
    EXPECT_TRUE(Actif(f, ID_DEBOGUEUR_EFFACE_ARRETS));
    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_EFFACE_ARRETS);
    EXPECT_EQ(p->m_premier->m_pointArret, 0);
    f->FermeVue(vue);
}

TEST_F(Debogueur, StepIntoDebugsTheCalledProgramsAndUnsetRunsThemThrough)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    const auto Programmes = [&](bool entre) {
        if (f->entreDansAppels != entre) f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_ENTRE_APPELS);
        std::set<std::string> vus;
        LanceEnPause(
            f, [](CFrameDebug* c) { c->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE); },
            [&](CFrameDebug* c) {
                vus.insert(Onglet(c));
                c->SendMessage(WM_COMMAND, ID_DEBOGUEUR_PAS);
            });
        return vus;
    };
    const std::set<std::string> dedans = Programmes(true), dessus = Programmes(false);
    EXPECT_TRUE(f->entreDansAppels == false);
    // Stepped into: the plan's programs each had their tab; stepped over: none of them.
    const auto Poche = [](const std::set<std::string>& vus) {
        for (const std::string& n : vus)
            if (n.find("poche") != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(Poche(dedans)) << dedans.size();
    EXPECT_FALSE(Poche(dessus)) << dessus.size();
    EXPECT_LT(dessus.size(), dedans.size());
}

TEST_F(Debogueur, WordStepsSelectThePartOfTheBlockDecodedSoFar)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    struct Pause {
        CPoint debut, fin;
        std::string ligne;
    };
    std::vector<Pause> pauses;
    LanceEnPause(
        f, [](CFrameDebug* c) { c->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE); },
        [&](CFrameDebug* c) {
            CUlvoTextView* vue = c->GetVueActive();
            CUlvoTextBuffer* b = vue->GetBuffer();
            const int l = vue->GetDebutSelection().y;
            pauses.push_back({vue->GetDebutSelection(), vue->GetFinSelection(),
                              l >= 0 && l < b->NombreLignes()
                                  ? std::string(b->TexteLigne(l), size_t(b->LongueurLigne(l)))
                                  : std::string()});
            c->SendMessage(WM_COMMAND, pauses.size() < 12 ? ID_DEBOGUEUR_MOT : ID_DEBOGUEUR_CONTINUE);
        });
    // Word pauses select from column 0 up to the next word of the same line.
    int mots = 0;
    for (const Pause& p : pauses) {
        if (p.fin.x <= 0) continue;
        ++mots;
        EXPECT_EQ(p.debut, CPoint(0, p.fin.y));
        ASSERT_LT(size_t(p.fin.x), p.ligne.size()) << p.ligne;
        EXPECT_NE(p.ligne[size_t(p.fin.x)], ' ') << p.ligne << " @" << p.fin.x;
        EXPECT_EQ(p.ligne[size_t(p.fin.x) - 1], ' ') << p.ligne << " @" << p.fin.x;
    }
    EXPECT_GT(mots, 2);
}

TEST_F(Debogueur, ANameTypedInTheVarsTabIsWatchedAndItsValueCanBeWritten)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = SortieEnArret();
    ASSERT_NE(sortie, nullptr);
    std::vector<std::string> valeurs;
    bool ecrite = false;
    LanceEnPause(f, [&](CFrameDebug* cadre) {
        Ligne(sortie, 1)->m_pointArret = 0;
        CVarWin* vars = cadre->GetVariables();
        CListVariable& l = vars->GetListe();
        // A known name in the blank row resolves and a new blank row follows; an unknown one
        // shows "?".
        ASSERT_TRUE(Tape(l, 0, 0, "CORRZ"));
        ASSERT_TRUE(Tape(l, 1, 0, "INCONNUE"));
        ASSERT_EQ(vars->GetNombreLignes(), 3);
        valeurs = {l.GetItemText(0, 1).c_str(), l.GetItemText(1, 1).c_str()};
        // A value typed for CORRZ is evaluated and written; text that does not evaluate is
        // refused and the value stays.
        ASSERT_TRUE(Tape(l, 0, 1, "3+4"));
        valeurs.push_back(l.GetItemText(0, 1).c_str());
        ASSERT_TRUE(Tape(l, 0, 1, "(("));
        valeurs.push_back(l.GetItemText(0, 1).c_str());
        CMacroVar* v = nullptr;
        CValeur* valeur = nullptr;
        ecrite = !cadre->ResoutNom("INCONNUE", v, valeur) && cadre->ResoutNom("CORRZ", v, valeur) && v &&
                 v->GetElement(0)->IsNumerique() && v->GetElement(0)->GetReel() == 7;
        cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
    });
    ASSERT_EQ(valeurs.size(), 4u);
    EXPECT_NE(valeurs[0], "?");
    EXPECT_EQ(valeurs[1], "?");
    EXPECT_EQ(valeurs[2], "7");
    EXPECT_EQ(valeurs[3], "7");
    EXPECT_TRUE(ecrite);
    EXPECT_EQ(f->GetNomsSurveilles(), (std::vector<CString>{CString("CORRZ"), CString("INCONNUE")}));
    // Once the controller runs on, the rows keep their names but no longer its variables.
    CVarWin* vars = f->GetVariables();
    ASSERT_EQ(vars->GetNombreLignes(), 3);
    EXPECT_EQ(vars->GetLigne(0)->valeur, nullptr);
    EXPECT_EQ(std::string(vars->GetListe().GetItemText(0, 0).c_str()), "CORRZ");
    // The remove command of the menu takes a row and its name, resolved or not.
    CListVariable& l = vars->GetListe();
    l.SetItemState(-1, 0, LVIS_SELECTED);
    l.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_TRUE(Actif(f, ID_DEBOGUEUR_SUPPRIME_VARIABLE));
    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_SUPPRIME_VARIABLE);
    EXPECT_EQ(vars->GetNombreLignes(), 2);
    EXPECT_EQ(f->GetNomsSurveilles(), std::vector<CString>{CString("CORRZ")});
    // An element is named by its indices, as many as the array has dimensions.
    const struct {
        const char* nom;
        bool resolu;
    } elements[] = {{"AXE[1]", true}, {"AXE[ 2 ]", true}, {"AXE[1,1]", false}, {"AXE[0]", false}, {"AXE[X]", false}};
    for (const auto& e : elements) {
        ASSERT_TRUE(Tape(l, vars->GetNombreLignes() - 1, 0, e.nom));
        EXPECT_EQ(std::string(l.GetItemText(vars->GetNombreLignes() - 2, 0).c_str()), e.nom);
        EXPECT_EQ(std::string(l.GetItemText(vars->GetNombreLignes() - 2, 1).c_str()) != "?", e.resolu) << e.nom;
    }
    // A name already watched is not watched twice; the name added from a source tab outside
    // a pause has its row at once.
    const int lignes = vars->GetNombreLignes();
    ASSERT_TRUE(Tape(l, lignes - 1, 0, "AXE[1]"));
    EXPECT_EQ(vars->GetNombreLignes(), lignes);
    EXPECT_EQ(std::string(l.GetItemText(lignes - 1, 0).c_str()), NCFenetreVariables::TEXTE_VIDE);
    f->AjouteVariable("NOUVELLE");
    f->AjouteVariable("NOUVELLE");
    ASSERT_EQ(vars->GetNombreLignes(), lignes + 1);
    EXPECT_EQ(std::string(l.GetItemText(lignes - 1, 0).c_str()), "NOUVELLE");
    // The commas between an element's indices stay in its name when the list is read back.
    const CString stockee = f->GetNoms();
    EXPECT_EQ(stockee, "CORRZ,AXE[1],AXE[ 2 ],AXE[1,1],AXE[0],AXE[X],NOUVELLE");
    m_ulvo->SetDebug(false);
    m_ulvo->SetDebug(true);
    f = dynamic_cast<CFrameDebug*>(m_ulvo->GetFenetreDebug());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetNoms(), stockee);
}

TEST_F(Debogueur, TheAbortCommandEndsTheRunAsAFailureAndHidesTheFrame)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = SortieEnArret();
    ASSERT_NE(sortie, nullptr);
    int pauses = 0;
    LanceEnPause(f, [&](CFrameDebug* cadre) {
        ++pauses;
        cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_ABANDON);
    });
    Ligne(sortie, 1)->m_pointArret = 0;
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(m_ulvo->GetPile().GetStatutArret(), int(ARRET_STOP));
    EXPECT_FALSE(f->IsWindowVisible());
    EXPECT_TRUE(f->GetVuesSource().empty());
}

TEST_F(Debogueur, ShowAllOpensATabForEveryLevelOfTheCallStackInItsOrder)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = SortieEnArret();
    ASSERT_NE(sortie, nullptr);
    std::vector<std::string> titres, onglets;
    int niveaux = 0;
    LanceEnPause(f, [&](CFrameDebug* cadre) {
        Ligne(sortie, 1)->m_pointArret = 0;
        niveaux = 0;
        for (int i = 0; i < m_ulvo->GetPile().GetProfondeurAppels(); ++i)
            if (m_ulvo->GetPile().GetAppel(i) && m_ulvo->GetPile().GetAppel(i) != m_ulvo->GetRacine()) ++niveaux;
        // The nested pause of the command ends with the resume posted before it.
        cadre->PostMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
        cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_TOUT_VOIR);
        SECTabWnd& haut = cadre->GetPanneauHaut()->GetOnglets();
        for (int i = 0; i < haut.GetTabCount(); ++i) {
            onglets.push_back(haut.GetTabLabel(i).c_str());
            cadre->MetAJourTitre(dynamic_cast<CUlvoTextView*>(haut.GetTabWnd(i)));
            CString titre;
            cadre->GetWindowText(titre);
            titres.push_back(titre.c_str());
        }
    });
    ASSERT_GT(niveaux, 1);
    ASSERT_EQ(int(onglets.size()), niveaux);
    // The programs' tabs come before the macro's, which was opened first.
    EXPECT_EQ(onglets.back(), "EXITBLOC");
    EXPECT_EQ(titres.back(), "MAC:EXITBLOC");
    EXPECT_EQ(titres.front().rfind("PRG:", 0), 0u) << titres.front();
    // Every tab closed with its level.
    EXPECT_TRUE(f->GetVuesSource().empty());
}

TEST_F(Debogueur, TheTraceShowsErrorsAlwaysAndOtherClassesIndentedWhenChosen)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    SECTabWnd& bas = f->GetPanneauBas()->GetOnglets();
    int onglet = -1;
    // No class chosen: only the error, behind its marker, with the TRACE tab brought forward.
    f->Trace(CFrameDebug::TRACE_APPELS, "/ CALL MAC:{M1}");
    f->Trace(CFenetreDebug::TRACE_ERREUR, "Division by zero");
    ASSERT_EQ(f->GetTrace()->GetBuffer()->NombreLignes(), 2);
    EXPECT_EQ(TexteTrace(f, 1), "!0Division by zero");
    ASSERT_TRUE(bas.GetActiveTab(onglet));
    EXPECT_EQ(onglet, int(CFrameDebug::ONGLET_TRACE));
    // Calls chosen: each call opens a level, its return closes it.
    f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_TRACE_APPELS);
    f->Trace(CFrameDebug::TRACE_APPELS, "/ CALL MAC:{M1}");
    f->Trace(CFrameDebug::TRACE_APPELS, "/ CALL MAC:{M2}");
    f->Trace(CFrameDebug::TRACE_ISO, "ISO BLOC {G1}");
    f->Trace(CFrameDebug::TRACE_APPELS, "/ CALL MAC:{M3}");
    f->Trace(CFrameDebug::TRACE_APPELS, "\\ CALL MAC:{M3}");
    EXPECT_EQ(TexteTrace(f, 3), "| / CALL MAC:{M2}");
    EXPECT_EQ(TexteTrace(f, 4), "| | / CALL MAC:{M3}");
    EXPECT_EQ(TexteTrace(f, 5), "| | \\ CALL MAC:{M3}");
    EXPECT_EQ(f->GetTrace()->GetBuffer()->NombreLignes(), 6);
    // A run's start empties the trace and the depth.
    f->DebutExecution();
    EXPECT_EQ(f->GetTrace()->GetBuffer()->NombreLignes(), 1);
    EXPECT_EQ(f->profondeurTrace, 0);
}

TEST_F(Debogueur, ThePauseCommandIsEnabledOnlyWhileTheControllerRunsOnAfterRunOrLeave)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = SortieEnArret();
    ASSERT_NE(sortie, nullptr);
    std::vector<bool> pendant, apres;
    LanceEnPause(f, [&](CFrameDebug* cadre) {
        pendant.push_back(Actif(cadre, ID_DEBOGUEUR_PAUSE));
        if (pendant.size() == 1) {
            cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_PAS);
            apres.push_back(Actif(cadre, ID_DEBOGUEUR_PAUSE));
            return;
        }
        Ligne(sortie, 1)->m_pointArret = 0;
        cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
        apres.push_back(Actif(cadre, ID_DEBOGUEUR_PAUSE));
    });
    EXPECT_EQ(pendant, (std::vector<bool>{false, false}));
    EXPECT_EQ(apres, (std::vector<bool>{false, true}));
}

TEST_F(Debogueur, TheWatchListFollowsTheSelectedNameAndIsKeptForTheController)
{
    CFrameDebug* f = Ouvre();
    ASSERT_NE(f, nullptr);
    CMacro* sortie = SortieEnArret();
    ASSERT_NE(sortie, nullptr);
    std::string valeur;
    LanceEnPause(f, [&](CFrameDebug* cadre) {
        // "IF CORRZ==1 THEN": the name selected in the source tab is watched.
        CUlvoTextView* vue = cadre->GetVueActive();
        vue->SetSelection(CPoint(3, 0), CPoint(8, 0));
        cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_AJOUTE_VARIABLE);
        CVarWin* vars = cadre->GetVariables();
        if (vars->GetNombreLignes() > 1) valeur = vars->GetListe().GetItemText(0, 1).c_str();
        Ligne(sortie, 1)->m_pointArret = 0;
        cadre->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
    });
    EXPECT_EQ(f->GetNomsSurveilles(), std::vector<CString>{CString("CORRZ")});
    EXPECT_FALSE(valeur.empty());
    EXPECT_NE(valeur, "?");
    // Switching off stores the list under the controller's definition; a new frame reads it.
    m_ulvo->SetDebug(false);
    m_ulvo->SetDebug(true);
    f = dynamic_cast<CFrameDebug*>(m_ulvo->GetFenetreDebug());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GetNomsSurveilles(), std::vector<CString>{CString("CORRZ")});
    // A list too long for the stored value keeps the names that fit; a stored value too
    // long to read is ignored.
    for (int i = 0; i < 200; ++i) f->AjouteVariable(("VARIABLE" + std::to_string(i)).c_str());
    EXPECT_LT(f->GetNoms().GetLength(), int(CFrameDebug::TAILLE_VARIABLES));
    EXPECT_EQ(f->GetNoms().Left(6), CString("CORRZ,"));
    f->AjouteVariable("");
    EXPECT_EQ(f->GetNomsSurveilles().size(), 201u);
    m_ulvo->SetDebug(false);
    HKEY cle = nullptr;
    const CString chemin =
        CString("SOFTWARE\\Halvorn\\Orvanix8\\ULVO\\") + m_ulvo->GetDefinition().GetCheminDefinition().GetChaine();
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, chemin.Left(CFrameDebug::TAILLE_CLE).c_str(), 0, nullptr, 0, KEY_WRITE,
                             nullptr, &cle, nullptr),
              ERROR_SUCCESS);
    const std::string long_(1200, 'A');
    RegSetValueEx(cle, "VARS", 0, REG_SZ, reinterpret_cast<const BYTE*>(long_.c_str()), DWORD(long_.size() + 1));
    RegCloseKey(cle);
    m_ulvo->SetDebug(true);
    f = dynamic_cast<CFrameDebug*>(m_ulvo->GetFenetreDebug());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->GetNomsSurveilles().empty());
}

} // namespace
