#include "machine/exec/NCExecCourse.h"

#include "machine/exec/EtatExecution.h"
#include "machine/exec/NCExecTime.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "services/messages/NumerosInterpreteur.h"

void NCExecCourse::Initialise(int canal, NCMachineMove* move)
{
    machineMove = move;
    channel = canal;
    m_rapport.Lie(move, canal);
    if (!move) return;
    controller = move->GetUlvo(canal);
    store = move->GetListeRecordsExecutee(canal);
    cursor = NCConsult::Indice(store, 0, 0);
    PrepareEtatExecution(state, move, false);
    NCExecTime* temps = move->GetExecTime(canal);
    m_pPoints = temps ? &temps->GetPointsCercle() : nullptr;
    machineState = state.GetEtatMachine(UINT(move->GetNumeroMachine()));
    channelState = state.GetEtatCanal(move->GetNumeroMachine(), canal);
    const UINT n = UINT(move->GetNbRegistres());
    for (NCTab<float*>* t : {&lowLimits, &highLimits}) {
        t->Vide();
        t->Dimensionne(n);
        for (UINT r = 0; r < n; ++r) *t->AjouteElement() = nullptr;
    }
    NCCinematique& entites = move->GetMachine()->GetCinematique();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCMachineEntite* e = entites.GetEntiteIndice(i);
        if (!e || e->GetRegistre() < 0 || UINT(e->GetRegistre()) >= n) continue;
        const UINT r = UINT(e->GetRegistre());
        lowLimits.GetElements()[r] = e->GetLiaison().GetAdresseCourseMin(0);
        highLimits.GetElements()[r] = e->GetLiaison().GetAdresseCourseMax(0);
    }
}

NCConsult::RecordMouvementGroupe* NCExecCourse::GroupeEntier(NCConsult::Record* r)
{
    const int k = r->GetType();
    if (k != NCConsult::GROUPE && k != NCConsult::CIRCULAIRE) return nullptr;
    auto* g = static_cast<NCConsult::RecordMouvementGroupe*>(r);
    if (g->GetNombrePas() == 0 || state.GetEtatMachine(UINT(g->GetMachine())) != machineState) return nullptr;
    if (machineState->GetCopieAxes().m_bActif) return nullptr;
    return g;
}

void NCExecCourse::Execute()
{
    if (!store || !machineState) return;
    float pire = 0.0f;
    bool trouve = false;
    UINT registrePire = 0;
    float valeur = 0.0f, bas = 0.0f, haut = 0.0f;
    int programme = 0, ligne = 0, fichier = -1, ligneFichier = 0;
    // One register's value at one point; the worst excess is kept, the first one met of
    // equal ones.
    auto verifieRegistre = [&](UINT r, float v) {
        const float* min = lowLimits.GetElements()[r];
        const float* max = highLimits.GetElements()[r];
        if (!min || !max) return;
        float exces = 0.0f;
        if (v < *min)
            exces = *min - v;
        else if (v > *max)
            exces = v - *max;
        if (!(exces > pire)) return;
        pire = exces;
        trouve = true;
        registrePire = r;
        valeur = v;
        bas = *min;
        haut = *max;
        if (channelState) {
            programme = channelState->m_nProgramme;
            ligne = channelState->m_nLigne;
            fichier = channelState->m_nFichier;
            ligneFichier = channelState->m_nLigneFichier;
        }
    };
    // The registers' values at one point: value(register).
    auto verifie = [&](auto&& valeurRegistre) {
        for (UINT r = 0; r < lowLimits.GetNombre(); ++r) verifieRegistre(r, valeurRegistre(r));
    };
    while (cursor < store->GetFin()) {
        currentRecord = cursor.GetRecord();
        if (NCConsult::RecordMouvementGroupe* g = GroupeEntier(currentRecord)) {
            // The points left of a group at once: each point writes the record's registers
            // and leaves the others, and the channel's line stays the record's, so the state
            // after the last point serves for all of them.
            const UINT n = g->GetNombrePas();
            const UINT premier = cursor.GetPas();
            g->Applique(n - 1, &state);
            const NCMachinePosition& position = machineState->GetPosition();
            if (premier + 1 >= n) {
                // Its last point only: the replay just wrote it into the position.
                verifie([&](UINT r) { return position.Get(r); });
                cursor.RecordSuivant();
                continue;
            }
            const UINT m = g->GetNombreRegistres();
            const int* registres = g->GetRegistres();
            const float* corrigees = g->GetValeursCorrigees();
            const bool valeurs = corrigees || g->HasNominal();
            columns.assign(lowLimits.GetNombre(), -1);
            for (UINT i = 0; valeurs && i < m; ++i)
                if (registres[i] >= 0 && UINT(registres[i]) < columns.size()) columns[size_t(registres[i])] = int(i);
            // The registers the group writes, in register order: after the first point only
            // they change, the others' excess staying the first point's, which never beats
            // the worst one found.
            moving.clear();
            for (UINT r = 0; r < columns.size() && r < lowLimits.GetNombre(); ++r)
                if (columns[r] >= 0) moving.push_back(r);
            float tampon[3];
            // An arc's points from the time executor, which computed them just before.
            const float* arc = !corrigees && m_pPoints ? g->LitPoints(*m_pPoints) : nullptr;
            const float* nominales = corrigees || arc ? nullptr : g->GetValeurs();
            const float* table = corrigees ? corrigees : arc ? arc : nominales;
            const UINT pasTable = arc ? 3 : m;
            auto lit = [&](UINT p) { return table ? table + size_t(p) * pasTable : g->LitPoint(p, tampon); };
            const float* point = lit(premier);
            verifie([&](UINT r) { return columns[r] >= 0 ? point[columns[r]] : position.Get(r); });
            if (table && premier + 1 < n) {
                // The points after it, register by register: each register's worst excess
                // and the first point that reaches it; the worst of them, at the earliest
                // point and then in register order, is the one a walk point by point finds.
                UINT meilleur = UINT(moving.size());
                float excesMeilleur = pire, valeurMeilleure = 0.0f;
                UINT pointMeilleur = 0;
                for (UINT j = 0; j < moving.size(); ++j) {
                    const UINT r = moving[j];
                    const float* min = lowLimits.GetElements()[r];
                    const float* max = highLimits.GetElements()[r];
                    if (!min || !max) continue;
                    const float b = *min, h = *max;
                    const float* colonne = table + columns[r];
                    float excesRegistre = 0.0f, valeurRegistre = 0.0f;
                    UINT pointRegistre = 0;
                    for (UINT p = premier + 1; p < n; ++p) {
                        const float v = colonne[size_t(p) * pasTable];
                        const float e = v < b ? b - v : v > h ? v - h : 0.0f;
                        if (!(e > excesRegistre)) continue;
                        excesRegistre = e;
                        pointRegistre = p;
                        valeurRegistre = v;
                    }
                    if (excesRegistre > excesMeilleur ||
                        (meilleur < moving.size() && excesRegistre == excesMeilleur && pointRegistre < pointMeilleur)) {
                        meilleur = j;
                        excesMeilleur = excesRegistre;
                        pointMeilleur = pointRegistre;
                        valeurMeilleure = valeurRegistre;
                    }
                }
                if (meilleur < moving.size()) verifieRegistre(moving[meilleur], valeurMeilleure);
            } else if (!table) {
                for (UINT p = premier + 1; p < n; ++p) {
                    point = lit(p);
                    for (const UINT r : moving) verifieRegistre(r, point[columns[r]]);
                }
            }
            cursor.RecordSuivant();
            continue;
        }
        currentRecord->Applique(cursor.GetPas(), &state);
        if (cursor.IsMouvement()) {
            const NCMachinePosition& position = machineState->GetPosition();
            verifie([&](UINT r) { return position.Get(r); });
        }
        cursor.Suivant();
    }
    if (!trouve) return;
    const NCMachineEntite* e = machineMove->GetEntiteRegistre(int(registrePire));
    const CString nom = e ? e->GetNom() : CString();
    CString texte;
    texte.Format(NCRapportExecution::Texte(MsgMachine::COURSE_DEPASSEE), nom.c_str(), double(valeur), double(bas),
                 double(haut));
    m_rapport.SignaleSource(fichier, ligneFichier, texte);
    // The error tag points at the line where the excess happened.
    if (NCConsult::Record* tag = m_rapport.DernierRecordControleur(); tag && tag->GetType() == NCConsult::TAG_ERREUR)
        static_cast<NCConsult::RecordCanal*>(tag)->SetProgrammeLigne(programme, ligne);
}
