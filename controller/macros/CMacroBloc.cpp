// The NC program's blocks in the controller's local context: a block runs as a line of the
// local context (its words go to the block decoder), a pass-through block moves the axes at
// once, and the decoder then advances to the next block.
#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "controller/values/CMacroVar.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The decoder's advance after a block: the end of the channel goes on, a return is done,
// a restarted range counts one line; any other stop is unexpected here. True when the
// reading went on to the next block: it becomes the pending jump target.
bool Avance(CUlvo* ulvo)
{
    CBloc* avant = ulvo->GetPile().GetBlocCourant();
    try {
        ulvo->BlocSuivant();
    } catch (const CArret& arret) {
        const int code = arret.code;
        switch (code) {
        case ARRET_FIN: throw;
        case ARRET_RETOUR: return false;
        case ARRET_SAUT: ulvo->CompteLigneEnregistrement(); return false;
        default:
            SignaleErreurUlvo(ulvo, TexteMessageDecodage(MsgInterpreteur::ARRET_FIN_BLOC_INATTENDU).c_str(), code);
            throw CArret{ARRET_STOP};
        }
    }
    CBloc* apres = ulvo->GetPile().GetBlocCourant();
    if (apres && apres != avant)
        ulvo->GetPile().PoseSaut(ulvo->GetPile().GetProgrammeCourant(), apres, ulvo->GetPile().GetPointeur());
    return true;
}

} // namespace

CMacroVar* CMacro::ChercheArgument(int index) const
{
    for (CMacroVar* v : m_vars->variables)
        if (v && v->GetIndiceParametre() == index) return v;
    return nullptr;
}

void CMacro::FinBloc()
{
    CUlvo* u = m_ulvo;
    CProgram* programme = u->GetPile().GetProgrammeCourant();
    int codes[CUlvo::PASSANTS_BLOC_MAX];
    double valeurs[CUlvo::PASSANTS_BLOC_MAX];
    const int n = programme ? programme->LitPositions(u->GetEtatModal().GetPositionPassant(), codes, valeurs) : 0;
    CMacroVar* axe = u->GetDefinition().VarSysteme(VS_AXE);
    for (int i = 0; i < n && i < CUlvo::PASSANTS_BLOC_MAX; ++i) {
        if (codes[i] < 0 || codes[i] >= u->GetDefinition().GetNombrePassants()) continue;
        const int a = u->GetDefinition().GetPassant(codes[i]).axe[0];
        CValeur* e = axe && a >= 1 ? axe->GetElement(a - 1) : nullptr;
        if (e) e->SetValeur(valeurs[i]); // the write hook marks the axis touched
    }
    const ServicesUlvo::ServicesMouvement& s = ServicesUlvo::GetServicesMouvement();
    if (s.prepareMouvementAxes && s.prepareMouvementAxes(u, true)) u->CopiePositions();
    if (s.metAJourPositionsAxes) s.metAJourPositionsAxes(u);
    Avance(u);
}

void CMacro::ContinueBloc()
{
    CUlvo* u = m_ulvo;
    if (!u) throw CArret{ARRET_ERREUR};
    if (!u->HasCycle() && u->LitBlocPassant()) {
        FinBloc();
        return;
    }
    CBloc* bloc = u->GetPile().GetBlocCourant();
    m_ligneCourante = bloc;
    m_position = u->GetPile().GetPointeur();
    m_deplace = false;
    ExecuteLigne();
    if (m_ligneCourante != bloc && m_ligneCourante) {
        u->GetPile().PoseSaut(u->GetPile().GetProgrammeCourant(), m_ligneCourante, m_ligneCourante->m_courant);
        return;
    }
    Avance(u);
}
