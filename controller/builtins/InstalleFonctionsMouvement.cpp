/*
 * Connects the controller's movement services to the CUlvo methods that carry them out, then
 * installs the movement built-ins and the axis macros. The small functions adapt the services'
 * signatures to those methods. A static initialiser runs the whole installation once, however
 * often it is asked for.
 */
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"

namespace {

bool MouvementBloc(CUlvo* ulvo, int drapeau) { return ulvo->CalculeMouvementBloc(drapeau != 0); }

void PositionsMachine(CUlvo* ulvo) { ulvo->MetAJourPositionsMachine(); }

// The principal axes come first because ResynchronisePositions applies the inverse MTRX to them.
void InitialisePositions(CUlvo* ulvo)
{
    ulvo->InitAxesPrincipaux();
    ulvo->ResynchronisePositions();
}

} // namespace

void InstalleFonctionsMouvement()
{
    static const bool installees = [] {
        ServicesUlvo::ServicesMouvement s;
        s.mouvementBloc = MouvementBloc;
        s.metAJourPositionsMachine = PositionsMachine;
        s.prepareMouvementAxes = [](CUlvo* ulvo, bool interpole) { return ulvo->CalculeMouvementBloc(interpole); };
        s.metAJourPositionsAxes = PositionsMachine;
        s.initialisePositions = InitialisePositions;
        ServicesUlvo::SetServicesMouvement(s);
        InstalleFonctionsCinematiqueSerie();
        InstalleFonctionsTricept();
        InstalleFonctionsEntitesMachine();
        InstalleFonctionsOrientationOutil();
        InstalleFonctionsTriedres();
        InstalleFonctionsDefinitionOutil();
        InstalleFonctionsMoteurs();
        InstalleFonctionsAxes();
        InstalleFonctionsProfils();
        InstalleFonctionsNurbs();
        InstalleMacrosAxes();
        return true;
    }();
    (void)installees;
}
