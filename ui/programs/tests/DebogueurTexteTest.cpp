// The debugger's text buffer and text view: lines of a macro with their marks, the trace's
// own text, the colours of trace lines and of marked lines, and scrolling and selecting
// with the mouse.
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/ulvo/CBloc.h"
#include "ui/programs/CUlvoTextBuffer.h"
#include "ui/programs/CUlvoTextView.h"
#include "ui/programs/tests/FenetreVueProgramme.h"

namespace {

// A view that keeps the notifications it hears.
class VueNotee : public CUlvoTextView {
public:
    struct Note {
        DWORD indications;
        int ligne;
    };
    void MiseAJour(CUlvoTextView* source, const CUpdateContext* contexte, DWORD indications, int ligne) override
    {
        notes.push_back({indications, ligne});
        CUlvoTextView::MiseAJour(source, contexte, indications, ligne);
    }
    std::vector<Note> notes;
};

class TexteDebogueur : public FenetreEssai {
protected:
    void TearDown() override
    {
        for (auto& v : m_vues)
            if (v->m_hWnd) {
                v->AttacheBuffer(nullptr);
                v.release()->DestroyWindow(); // views delete themselves
            }
        m_buffers.clear();
        FenetreEssai::TearDown();
    }
    // A macro of six statements, the third with a breakpoint.
    CMacro& Macro()
    {
        Ecrit("Controleurs/essai.mac", "I=1\nIF I==1 THEN\nK=2\nENDIF\n# a comment\nK=K+I\nENDMACRO\n");
        m_macro = std::make_unique<CMacro>(nullptr, "ESSAI");
        EXPECT_TRUE(m_macro->ChargeFichier(m_dossier.Win(Demo("Controleurs/essai.mac")).c_str(), false));
        CBloc* b = m_macro->GetPremiereLigne();
        for (int i = 0; b && i < 2; ++i) b = b->m_suivant;
        if (b) b->m_pointArret = 1;
        return *m_macro;
    }
    // A view in the main frame over the buffer, of the kind given.
    template <class V = CUlvoTextView>
    V* Vue(CUlvoTextBuffer& buffer, int genre, int largeur = 400, int hauteur = 10 * 16)
    {
        auto v = std::make_unique<V>();
        v->SetTypeTexte(genre);
        EXPECT_TRUE(v->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, largeur, hauteur), m_cadre, 4100));
        v->AttacheBuffer(&buffer);
        v->SetTypeTexte(genre);
        V* r = v.get();
        m_vues.push_back(std::move(v));
        return r;
    }

    CUlvoTextBuffer& Buffer()
    {
        m_buffers.push_back(std::make_unique<CUlvoTextBuffer>());
        return *m_buffers.back();
    }

    std::unique_ptr<CMacro> m_macro;
    std::vector<std::unique_ptr<CUlvoTextView>> m_vues;
    std::vector<std::unique_ptr<CUlvoTextBuffer>> m_buffers;
};

TEST_F(TexteDebogueur, AMacroBufferShowsTheStatementsWithTheirBreakpoints)
{
    CMacro& m = Macro();
    CUlvoTextBuffer& buffer = Buffer();
    CUlvoTextView* vue = Vue(buffer, CUlvoTextView::TEXTE_MACRO);
    buffer.ChargeMacro(&m);
    ASSERT_EQ(buffer.NombreLignes(), 6);
    EXPECT_EQ(buffer.GetGenre(), CUlvoTextBuffer::MACRO);
    EXPECT_EQ(std::string(buffer.TexteLigne(1), size_t(buffer.LongueurLigne(1))), "IF I==1 THEN");
    // The lines are the controller's nodes, not copies.
    EXPECT_EQ(buffer.NoeudLigne(0), m.GetPremiereLigne());
    EXPECT_EQ(buffer.ChercheMarque(CUlvoTextBuffer::MARQUE_ARRET), 2);
    EXPECT_EQ(buffer.MarquesLigne(2), CUlvoTextBuffer::MARQUE_ARRET);
    EXPECT_EQ(vue->GetTypeTexte(), CUlvoTextView::TEXTE_MACRO);
    CString texte;
    buffer.Extrait(1, 3, 2, 1, texte);
    EXPECT_EQ(std::string(texte.c_str()), "I==1 THEN\nK");
    // The controller's colouring: the keyword IF first, the comment line as a comment.
    auto couleurEn = [&](int ligne, int colonne) {
        std::vector<CUlvoTextView::Segment> s;
        vue->Colore(ligne, s);
        int c = -1;
        for (const auto& r : s)
            if (r.colonne <= colonne) c = r.couleur;
        return c;
    };
    EXPECT_EQ(couleurEn(1, 0), 6);
    EXPECT_EQ(couleurEn(4, 3), 8);
    buffer.Libere();
    EXPECT_FALSE(buffer.IsCharge());
    EXPECT_EQ(buffer.NombreLignes(), 0);
}

TEST_F(TexteDebogueur, MarksChangeOneBitAtATimeAndTellTheViewsOfEachLine)
{
    CUlvoTextBuffer& buffer = Buffer();
    VueNotee* vue = Vue<VueNotee>(buffer, CUlvoTextView::TEXTE_TRACE);
    buffer.InitVide();
    for (int i = 0; i < 6; ++i) buffer.AjouteLigne("ligne");
    const int X = CUlvoTextBuffer::MARQUE_EXECUTION, A = CUlvoTextBuffer::MARQUE_ARRET;
    ASSERT_EQ(buffer.SetMarque(2, X, true, true), 0);
    vue->notes.clear();
    // Exclusive: line 2 loses the execution mark, both lines are told.
    EXPECT_EQ(buffer.SetMarque(5, X, true, true), 0);
    EXPECT_EQ(buffer.MarquesLigne(2), 0);
    EXPECT_EQ(buffer.MarquesLigne(5), X);
    ASSERT_EQ(vue->notes.size(), 2u);
    EXPECT_EQ(vue->notes[0].ligne, 2);
    EXPECT_EQ(vue->notes[1].ligne, 5);
    EXPECT_EQ(vue->notes[1].indications, DWORD(0x300));
    vue->notes.clear();
    struct Cas {
        int ligne, marque;
        bool active;
        int resultat;
    } cas[] = {
        {5, X, true, X},      // already there: nothing changes, the old marks come back
        {3, X | A, true, -1}, // two bits
        {0, 0, true, -1},     // no bit
        {99, A, true, -1},    // past the last line
        {-1, A, false, -1},   // no line has it
    };
    for (const Cas& c : cas) EXPECT_EQ(buffer.SetMarque(c.ligne, c.marque, c.active, false), c.resultat) << c.ligne;
    EXPECT_TRUE(vue->notes.empty());
    EXPECT_EQ(buffer.MarquesLigne(3), 0);
    // Line -1: the first line that has the mark.
    EXPECT_EQ(buffer.SetMarque(-1, X, false, true), 0);
    EXPECT_EQ(buffer.ChercheMarque(X), -1);
}

TEST_F(TexteDebogueur, TheTraceStartsWithOneBlankLineAndColoursItsLines)
{
    CUlvoTextBuffer& buffer = Buffer();
    CUlvoTextView* vue = Vue(buffer, CUlvoTextView::TEXTE_TRACE);
    buffer.InitVide();
    ASSERT_EQ(buffer.NombreLignes(), 1);
    EXPECT_EQ(std::string(buffer.TexteLigne(0), 1), " ");
    vue->AjouteLigneTrace("!0Division by zero");
    vue->AjouteLigneTrace("| / CALL MAC:{M1}");
    EXPECT_EQ(buffer.NombreLignes(), 3);
    EXPECT_EQ(vue->LigneCaret(), 2);
    auto runs = [&](int ligne) {
        std::vector<CUlvoTextView::Segment> s;
        vue->Colore(ligne, s);
        std::string t;
        for (const auto& r : s) t += std::to_string(r.colonne) + ":" + std::to_string(r.couleur) + " ";
        return t;
    };
    // The marker invisible (white), the message in bold red.
    EXPECT_EQ(runs(1), "0:2 0:5 2:16 ");
    EXPECT_TRUE(CUlvoTextView::IsGras(16));
    // Bar, blank and slash in italic green; the words; the name in red; the brace plain.
    EXPECT_EQ(runs(2), "0:2 0:8 4:2 14:9 16:2 ");
    EXPECT_TRUE(CUlvoTextView::IsItalique(8));
    vue->VideTrace();
    EXPECT_EQ(buffer.NombreLignes(), 1);
    EXPECT_EQ(vue->LigneCaret(), 0);
    // A tab at column 1 takes three columns.
    vue->AjouteLigneTrace("a\tb");
    EXPECT_EQ(vue->LongueurEtendue(1), 5);
}

TEST_F(TexteDebogueur, ABreakpointLineIsRedAcrossTheRowAndTheExecutionIconWins)
{
    CMacro& m = Macro();
    CUlvoTextBuffer& buffer = Buffer();
    CUlvoTextView* vue = Vue(buffer, CUlvoTextView::TEXTE_MACRO);
    buffer.ChargeMacro(&m);
    COLORREF fond = 0, texte = 0;
    ASSERT_TRUE(vue->CouleursMarques(CUlvoTextBuffer::MARQUE_ARRET, fond, texte));
    EXPECT_EQ(fond, RGB(255, 0, 0));
    EXPECT_EQ(texte, RGB(255, 255, 255));
    EXPECT_FALSE(vue->CouleursMarques(CUlvoTextBuffer::MARQUE_EXECUTION, fond, texte));
    EXPECT_EQ(CUlvoTextView::IconeMarques(CUlvoTextBuffer::MARQUE_EXECUTION | CUlvoTextBuffer::MARQUE_ARRET), 0);
    EXPECT_EQ(CUlvoTextView::IconeMarques(CUlvoTextBuffer::MARQUE_ARRET), 1);
    EXPECT_EQ(CUlvoTextView::IconeMarques(0), -1);
    // Drawn: the breakpoint row is red far right of its text, the row above is not.
    const QImage image = vue->GetWidget()->grab().toImage();
    const int h = vue->GetHauteurLigne();
    EXPECT_EQ(image.pixelColor(380, 2 * h + h / 2).rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(image.pixelColor(380, h + h / 2).rgb() & 0xFFFFFF, 0xFF0000u);
}

TEST_F(TexteDebogueur, TheWheelAndTheMarginMoveAndSelectByWholeLines)
{
    CUlvoTextBuffer& buffer = Buffer();
    CUlvoTextView* vue = Vue(buffer, CUlvoTextView::TEXTE_TRACE);
    buffer.InitVide();
    for (int i = 0; i < 30; ++i) vue->AjouteLigneTrace(("line " + std::to_string(i)).c_str());
    vue->SendMessage(WM_VSCROLL, SB_TOP);
    ASSERT_EQ(vue->GetPremiereLigne(), 0);
    // Three lines a notch, never above the first line nor below the last.
    vue->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120)), 0);
    EXPECT_EQ(vue->GetPremiereLigne(), 3);
    vue->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(240)), 0);
    EXPECT_EQ(vue->GetPremiereLigne(), 0);
    vue->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-120 * 20)), 0);
    EXPECT_EQ(vue->GetPremiereLigne(), 30);
    vue->SendMessage(WM_VSCROLL, SB_TOP);
    const int h = vue->GetHauteurLigne();
    // A click in the margin selects that line whole; with Ctrl, everything.
    vue->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 2 * h + h / 2));
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 2 * h + h / 2));
    CString t;
    vue->TexteSelection(t);
    EXPECT_EQ(std::string(t.c_str()), "line 1\n");
    vue->SendMessage(WM_LBUTTONDOWN, MK_CONTROL, MAKELPARAM(5, h / 2));
    EXPECT_EQ(vue->GetDebutSelection().y, 0);
    EXPECT_EQ(vue->GetFinSelection().y, 30);
    EXPECT_EQ(vue->GetCaret().y, 30);
    // A click in the text puts the caret at the nearest character boundary.
    const int cw = vue->GetLargeurCaractere();
    vue->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(vue->GetLargeurMarge() + 3 * cw + 1, 4 * h + 1));
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(vue->GetLargeurMarge() + 3 * cw + 1, 4 * h + 1));
    EXPECT_EQ(vue->GetCaret().x, 3);
    EXPECT_EQ(vue->GetCaret().y, 4);
}

} // namespace
