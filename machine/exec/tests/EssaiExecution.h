#pragma once
// Test fixture of the executors: a running machine of the plan (three or five axes; a second
// channel on an extra axis when asked), its channel stores and executors, and a program
// written into a decoded store record by record as the channel's controller would decode it,
// the decoding state following every record. The benchmark of the executors uses it too.
#include <cmath>
#include <string>
#include <vector>

#include "machine/exec/EtatExecution.h"
#include "machine/exec/NCExecCorrection.h"
#include "machine/exec/NCExecCourse.h"
#include "machine/exec/NCExecTime.h"
#include "machine/exec/NCExecTimeEntreCanaux.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/trajectory/NCContexteCercle.h"
#include "machine/trajectory/NCTrajectoireMachine.h"

namespace essai {

class ProgrammeEssai {
public:
    // A second channel drives an extra linear axis "U" (the register after the others).
    explicit ProgrammeEssai(bool cinqAxes = false, bool deuxCanaux = false)
    {
        NCMachine& m = *machine.GetMachine();
        MachineFraiseuse(m, cinqAxes);
        if (deuxCanaux) {
            NCMachineEntite* u = Entite(m, "U", 20, 0, m.GetNbRegistres(), 0, 1);
            u->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1000, 1000);
            m.MiseAJour();
        }
        machine.MetAJourCanaux();
        for (int c = 0; c < machine.GetNbCanaux(); ++c) {
            machine.GetCanal(c)->GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
            machine.CreeListesRecords(c);
            NCEtat& decodage = *machine.GetEtatCanal(c);
            MetAJourEtatGammeCourante(decodage);
            decodage.CreeFiltreRecords();
        }
    }

    // The executors of every channel, bound to the stores and states as they stand.
    void Demarre() { machine.CreeExecutions(); }

    NCConsult::ListeRecords& Decodee(int c = 0) { return *machine.GetListeRecordsDecodee(c); }
    NCConsult::ListeRecords& Executee(int c = 0) { return *machine.GetListeRecordsExecutee(c); }
    NCEtatMachine& Decodage(int c = 0) { return *machine.GetEtatMachineCanal(c); }
    NCEtatCanal& CanalDecodage(int c = 0) { return *machine.GetEtatCanalCourant(c); }

    // A new program line: the records that follow carry it.
    void Bloc(int c = 0) { ++m_lignes[c]; }
    int Ligne(int c = 0) const { return m_lignes[c]; }

    // A record appended to channel c's decoded store on the current line and decoded.
    template <class T>
    T* Ajoute(int type, int c = 0)
    {
        NCConsult::Record* r = Decodee(c).AjouteRecord(type);
        if (NCConsult::RecordsCanal[type]) static_cast<NCConsult::RecordCanal*>(r)->SetProgrammeLigne(1, m_lignes[c]);
        return static_cast<T*>(r);
    }
    void Decode(NCConsult::Record* r, int c = 0) { r->Applique(r->GetNombrePas() - 1, machine.GetEtatCanal(c)); }

    NCConsult::RecordCutcom* Cutcom(int type, float rayon, int mode = 29, int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordCutcom>(NCConsult::CUTCOM, c);
        r->m_compRayon.m_nType = type;
        r->m_compRayon.m_fValeur = rayon;
        r->m_compRayon.m_nMode = mode;
        Decode(r, c);
        return r;
    }
    NCConsult::Record* Commentaire(const char* texte, int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordComment>(NCConsult::COMMENT, c);
        r->m_texte = texte;
        Decode(r, c);
        return r;
    }
    void Avance(int unite, float valeur, int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordFeedrat>(NCConsult::FEEDRAT, c);
        r->SetAvance(unite, valeur);
        Decode(r, c);
    }
    // The spindle: programmed speed (none when negative), mode (1: followed as an axis), its
    // register and its computed speed.
    void Broche(float vitesse, int mode = 0, int registre = -1, float calculee = 0, int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordSpindl>(NCConsult::SPINDL, c);
        NCVitesseBroche broche;
        if (vitesse >= 0) broche.m_vitesse.SetValeur(double(vitesse));
        broche.m_nDeuxValeurs = mode;
        broche.m_nRegistre = registre;
        broche.m_fValeur = calculee;
        r->m_broche = broche;
        Decode(r, c);
    }
    void ChangeOutil(int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordChgTool>(NCConsult::CHG_TOOL, c);
        r->m_bPresent = 1;
        Decode(r, c);
    }
    void Tempo(float secondes, int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordTempo>(NCConsult::TEMPO, c);
        r->m_fTempo = secondes;
        Decode(r, c);
    }
    void Semaphore(const char* nom, bool pose, int c = 0)
    {
        auto* r = Ajoute<NCConsult::RecordSemaphore>(NCConsult::SEMAPHORE, c);
        r->m_nom = nom;
        r->m_nOperation = pose ? 1 : 0;
        Decode(r, c);
    }

    // The current decoded position with some registers changed.
    NCMachinePosition Vers(std::initializer_list<std::pair<int, float>> valeurs, int c = 0)
    {
        NCMachinePosition p = Decodage(c).GetPosition();
        for (const auto& v : valeurs) p.Set(UINT(v.first), v.second);
        return p;
    }
    // A linear move of the principal axes (a group record, as the store records it).
    NCConsult::RecordMouvementGroupe* Droite(float x, float y, float z = NAN, bool rapide = false, int c = 0)
    {
        NCMachinePosition a = Decodage(c).GetPosition();
        NCMachinePosition b = Vers({{0, x}, {1, y}, {2, std::isnan(z) ? a.Get(2) : z}}, c);
        return Mouvement(a, b, rapide, c);
    }
    NCConsult::RecordMouvementGroupe* Mouvement(NCMachinePosition a, NCMachinePosition b, bool rapide = false,
                                                int c = 0)
    {
        NCConsult::RecordMouvementGroupe* r = Decodee(c).EnregistreMouvement(a, b, rapide);
        r->SetProgrammeLigne(1, m_lignes[c]);
        Decode(r, c);
        return r;
    }
    // An arc in the XY plane from the current position about the centre, counter-clockwise
    // or clockwise, to the end point.
    NCConsult::RecordMouvementGroupe* Arc(float cx, float cy, float ex, float ey, bool antihoraire, float angle,
                                          int c = 0)
    {
        NCConsult::ListeRecords& l = Decodee(c);
        NCTrajectoireMachine& t = *l.GetTrajectoire();
        const NCMachinePosition& p = Decodage(c).GetPosition();
        NCContexteCercle cercle;
        cercle.m_centre = NCVecteur3D(cx, cy, p.Get(2));
        cercle.m_debut = NCVecteur3D(p.Get(0), p.Get(1), p.Get(2));
        cercle.m_fin = NCVecteur3D(ex, ey, p.Get(2));
        cercle.m_axe = NCVecteur3D(0, 0, antihoraire ? 1.0f : -1.0f);
        cercle.m_fRayon = (NCVecteur3D(cercle.m_debut) - cercle.m_centre).Norme();
        cercle.m_fAngle = angle;
        cercle.m_nValeur = antihoraire ? 3 : 2;
        cercle.m_nCercleG = cercle.m_nValeur;
        t.SetPosition(p);
        NCConsult::RecordMouvementGroupe* r = t.DecoupeCercle(cercle);
        r->SetProgrammeLigne(1, m_lignes[c]);
        Decode(r, c);
        return r;
    }

    // One block: its records, then the executors, as the plan runs them.
    template <class F>
    void Passe(F&& f, int c = 0)
    {
        Bloc(c);
        f();
        Execute(false, c);
    }

    // A hairpin narrower than the tool under left compensation: the compensated segment
    // between its two inside corners runs down while the programmed one runs up.
    void Epingle()
    {
        Passe([&] { Droite(-10, 0, 0, true); });
        Passe([&] { Avance(13, 1000); });
        Passe([&] { Cutcom(10, 5); });
        Passe([&] { Droite(0, 0); });
        Passe([&] { Droite(20, 0); });
        Passe([&] { Droite(20, 2); });
        Passe([&] { Droite(0, 2); });
        Passe([&] { Droite(-20, 2); });
        Execute(true);
    }
    // Five-axis compensation on a five-axis machine whose principal axes name its rotary
    // register: the offsets have no linear solution.
    void CinqAxesSansSolution()
    {
        Passe([&] { Droite(0, -10, 0, true); });
        Passe([&] {
            auto* r = Ajoute<NCConsult::RecordTriedre>(NCConsult::TRIEDRE_PRINCIPAL);
            r->m_triedre = NCConsult::Triedre(0, 1, 3);
            Decode(r);
            Avance(13, 1000);
        });
        Passe([&] { Cutcom(10, 2, 30); });
        Passe([&] { Droite(0, 0); });
        Passe([&] { Droite(20, 0); });
        Passe([&] { Droite(20, 20); });
        Execute(true);
    }

    // What the plan does after each block: the four executors of the channel in order.
    void Execute(bool final = false, int c = 0)
    {
        machine.GetExecCorrection(c)->Execute(final);
        machine.GetExecTime(c)->Execute();
        machine.GetExecCourse(c)->Execute();
        machine.GetExecTimeEntreCanaux(c)->Execute();
    }

    // The driven position after every motion record of the executed store, replayed.
    std::vector<NCMachinePosition> Trajet(int c = 0)
    {
        NCEtat etat;
        PrepareEtatExecution(etat, &machine, false);
        std::vector<NCMachinePosition> trajet;
        NCConsult::ListeRecords& l = Executee(c);
        for (UINT n = 0; n < l.GetNombre(); ++n) {
            NCConsult::Record* r = l.GetRecord(n);
            r->Applique(r->GetNombrePas() - 1, &etat);
            if (NCConsult::ListeRecords::IsMouvement(r))
                trajet.push_back(etat.GetEtatMachine(UINT(machine.GetNumeroMachine()))->GetPosition());
        }
        return trajet;
    }
    // The texts of the records that are not motions, in order.
    static std::vector<std::string> NonMouvements(NCConsult::ListeRecords& l)
    {
        std::vector<std::string> textes;
        for (UINT n = 0; n < l.GetNombre(); ++n) {
            NCConsult::Record* r = l.GetRecord(n);
            if (NCConsult::ListeRecords::IsMouvement(r)) continue;
            CString t;
            r->Ecrit(t);
            textes.push_back(t.c_str());
        }
        return textes;
    }
    int Erreurs(int c = 0) { return machine.GetStatistique(c)->m_nErreurs; }

    NCMachineMove machine;
    GammeEssai gamme{&machine};

private:
    int m_lignes[2] = {0, 0};
};

} // namespace essai
