// PRFOPEN and PRFCLOSE: the moves of the blocks between them are captured into one of the
// channel's ten profile slots (the block move appends them) instead of moving the machine;
// the programmed position is saved at the opening and given back at the closing.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/ProfilSlot.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineMove.h"

namespace {

// Register r of the channel's axis a (from 1), -1 when none.
int Registre(CUlvo* u, int a)
{
    return u->GetMachine() ? u->GetMachine()->GetRegistreAxeControleur(u->GetCanal(), a) : a - 1;
}

void PRFOPEN(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "PRFOPEN", argument);
    cadre.Exige(1);
    const int slot = cadre.Entier(0, 1);
    if (slot < 0 || slot > 9) cadre.ErreurArgument(1);
    CUlvo* u = cadre.GetUlvo();
    // The programmed position by controller axis, and CURPOS as it stands.
    std::vector<double>& sauve = u->GetEtatModal().GetPositionProfil();
    std::vector<double>& curpos = u->GetEtatModal().GetCurposProfil();
    std::vector<double>& programmees = u->GetEtatModal().GetValeursProgrammees();
    sauve.assign(100, 0.0);
    curpos.assign(100, 0.0);
    CMacroVar* cp = u->GetDefinition().VarSysteme(VS_CURPOS);
    for (int a = 1; a <= 100; ++a) {
        const int r = Registre(u, a);
        if (r >= 0 && size_t(r) < programmees.size()) sauve[size_t(a - 1)] = programmees[size_t(r)];
        const CValeur* v = cp && a <= cp->GetNombreElements() ? cp->GetElement(a - 1) : nullptr;
        if (v && v->IsNumerique()) curpos[size_t(a - 1)] = v->GetReel();
    }
    u->GetEtatModal().SetProfilOuvert(slot);
    if (ProfilSlot* p = u->GetProfil(slot)) p->Vide();
}

void PRFCLOSE(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "PRFCLOSE", argument);
    cadre.Exige(0);
    CUlvo* u = cadre.GetUlvo();
    u->GetEtatModal().SetProfilOuvert(-1);
    const std::vector<double>& sauve = u->GetEtatModal().GetPositionProfil();
    const std::vector<double>& curpos = u->GetEtatModal().GetCurposProfil();
    if (sauve.size() < 100) return;
    std::vector<double>& programmees = u->GetEtatModal().GetValeursProgrammees();
    std::vector<double>& nouvelles = u->GetEtatModal().GetNouvellesValeurs();
    CMacroVar* cp = u->GetDefinition().VarSysteme(VS_CURPOS);
    for (int a = 1; a <= 100; ++a) {
        const int r = Registre(u, a);
        if (r < 0) continue;
        if (size_t(r) < programmees.size()) programmees[size_t(r)] = sauve[size_t(a - 1)];
        if (size_t(a - 1) < nouvelles.size()) nouvelles[size_t(a - 1)] = curpos[size_t(a - 1)];
        if (CValeur* v = cp && a <= cp->GetNombreElements() ? cp->GetElement(a - 1) : nullptr)
            v->SetValeur(curpos[size_t(a - 1)]);
    }
    u->MetAJourPositionsMachine();
}

} // namespace

void InstalleFonctionsProfils()
{
    InstalleFonctionInterne(86, PRFOPEN);
    InstalleFonctionInterne(87, PRFCLOSE);
}
