#pragma once
// Test fixture of the machine built-ins: a five-axis running machine of one channel with its
// controller, record store and decoding state; a current plan whose tool library holds a
// few tools; statements of the controller language run on the controller; its reports
// collected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "plan/process/NCGamme.h"
#include "tools/factory/CreeOutil.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilFraisage.h"

class EnvironnementBuiltins : public testing::Test {
protected:
    // Registers 0 X, 1 Y, 2 Z, 3 B (head), 4 C (table, a motor of controller number 7).
    // Head 5 (controller number 1) is carried by B; two accessories 8 and 9 are mounted in
    // place of one another on B, and head 10 (controller number 2) is carried by 8. Z is the
    // spindle motor (controller number 3). The table has controller number 1; a second fixed
    // table (controller number 2) stands 500 above the base. One RTCP configuration (B, C).
    static void Machine(NCMachine& m)
    {
        using essai::Entite;
        Entite(m, "base", 0, -1, -1)->GetLiaison().SetFixe(NCRepere3D::Identite);
        Entite(m, "X", 1, 0, 0)->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1000, 1000);
        Entite(m, "Y", 2, 1, 1)->GetLiaison().SetTranslation(NCVecteur3D(0, 1, 0), -1000, 1000);
        NCMachineEntite* c = Entite(m, "C", 6, 2, 4);
        c->GetLiaison().SetRotation(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), -1e6f, 1e6f);
        c->SetMoteur(true);
        c->SetNumUlvo(7);
        c->GetTime()->m_fVitesseMax = 2500;
        Entite(m, "table", 3, 6, -1, NCMachineEntite::ELEMENT_Table)->SetNumUlvo(1);
        NCMachineEntite* z = Entite(m, "Z", 4, 0, 2);
        z->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), -1000, 1000);
        z->SetMoteur(true);
        z->SetNumUlvo(3);
        NCMachineEntite* b = Entite(m, "B", 7, 4, 3);
        b->GetLiaison().SetRotation(NCVecteur3D(0, 0, 100), NCVecteur3D(0, 1, 0), -1e6f, 1e6f);
        NCRepere3D bas;
        bas.SetOrigine(NCVecteur3D(0, 0, -50));
        NCMachineEntite* tete = Entite(m, "tete", 5, 7, -1, NCMachineEntite::ELEMENT_Tete);
        tete->GetLiaison().SetFixe(bas);
        tete->SetNumUlvo(1);
        for (int id : {8, 9}) {
            NCMachineEntite* a = Entite(m, id == 8 ? "renvoi" : "rallonge", id, 7, -1);
            a->GetLiaison().SetFixe(NCRepere3D::Identite);
            a->SetMontage(true);
        }
        NCMachineEntite* tete2 = Entite(m, "tete2", 10, 8, -1, NCMachineEntite::ELEMENT_Tete);
        tete2->GetLiaison().SetFixe(bas);
        tete2->SetNumUlvo(2);
        NCRepere3D haut;
        haut.SetOrigine(NCVecteur3D(0, 0, 500));
        NCMachineEntite* table2 = Entite(m, "table2", 11, 0, -1, NCMachineEntite::ELEMENT_Table);
        table2->GetLiaison().SetFixe(haut);
        table2->SetNumUlvo(2);
        m.GetListeRtcpConfig().AjouteElement()->LitValeur("B!!C");
        m.MiseAJour();
    }

    void SetUp() override
    {
        Machine(*m_machine.GetMachine());
        m_machine.MetAJourCanaux();
        NCMachineCanal& c0 = *m_machine.GetCanal(0);
        for (int r = 0; r < 5; ++r) c0.SetAxeRegistre(r, r + 1);
        c0.GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
        m_ulvo = new CUlvo(&m_machine, 0);
        m_machine.SetUlvo(0, m_ulvo); // the running machine owns it
        m_records = m_machine.CreeListesRecords(0);
        m_ulvo->SetListeRecords(m_records);
        m_ulvo->SetJournal(Journal, &m_lignes);
        Definition(LignesDefinition());
        m_etat.AjouteMachine(&m_machine);
        InitialiseEtatMachine(m_etat.GetEtatMachine(0u), &m_etat, &m_machine);
        m_etat.MiseAJourListes();
        m_ulvo->SetEtat(&m_etat);
        m_canal = m_ulvo->GetEtatCanal();
        m_canal->m_triedrePrincipal = NCConsult::Triedre(0, 1, 2);
        m_ulvo->GetEtatEnregistre().m_triedrePrincipal = m_canal->m_triedrePrincipal;
        m_ulvo->GetDrapeaux().SetEnregistrement(true);
        m_precedente = GetGammeCourante();
    }
    void TearDown() override { SetGammeCourante(m_precedente); }

    // Lines a fixture adds to the controller definition.
    virtual std::string LignesDefinition() const { return ""; }
    // Reads a controller definition made of the fixture's axes (X, Y, Z, B, C), origins (G54,
    // G55) and declarations, and the given lines; the reading's own reports are dropped.
    bool Definition(const std::string& lignes)
    {
        m_dossier.Ecrit("control.lvo", "NAXE=5,X,1,Y,2,Z,3,B,4,C,5\nNORG=2,G54,G55\nDECLARE NOREC INT A,B,N\nDECLARE "
                                       "NOREC REAL X,Y\nDECLARE NOREC S\n" +
                                           lignes);
        const bool lue = m_ulvo->LitDefinition(m_dossier.Hote("control.lvo").c_str(), m_dossier.Hote().c_str());
        m_lignes.clear();
        return lue;
    }

    // A plan whose one tool library holds a standard cutter (tool 12, radius 5) and a drill
    // (tool 7, named "Foret-8", gauge (1.5, 2.5, 120)); made current.
    void Outils()
    {
        NCGammeElement* lib = m_gamme.CreerElement(NCGammeElement::TYPE_OUTIL_LIB);
        m_gamme.AjouteElement(lib);
        m_gamme.NumeroteElements();
        NCOutil* fraise = CreeOutil(1, NCOutil::ROLE_Outil);
        fraise->SetNum(12);
        static_cast<NCOutilFraisage*>(fraise)->SetDimensions(100, 30, 5);
        m_fraise = lib->GetOutilLib()->AjouteOutil(fraise);
        NCOutil* foret = CreeOutil(2, NCOutil::ROLE_Outil);
        foret->SetNum(7);
        foret->SetReference("Foret-8");
        m_foret = lib->GetOutilLib()->AjouteOutil(foret);
        m_foret->SetModeCorrectionLongueur(3);
        m_foret->SetCorrectionLongueurManuel(NCVecteur3D(1.5f, 2.5f, 120.0f));
        SetGammeCourante(&m_gamme);
    }

    // Runs statements of the controller language on the controller; the stop code thrown (0
    // when none).
    int Execute(const std::string& texte)
    {
        std::string copie = texte;
        try {
            m_ulvo->ExecuteAction(copie.data());
        } catch (const CArret& arret) {
            return arret.code;
        }
        return 0;
    }
    // The value of a variable or element, as printed.
    std::string Valeur(const std::string& nom)
    {
        CValeur* v = Element(nom);
        return v ? std::string(v->Formate().c_str()) : "?";
    }
    // A numeric variable or element as a real; -1e9 when it is not a number.
    double Reel(const std::string& nom)
    {
        CValeur* v = Element(nom);
        return v && v->IsNumerique() ? v->GetReel() : -1e9;
    }
    CValeur* Element(const std::string& nom)
    {
        std::string texte = nom;
        CMacro* local = m_ulvo->GetContexteLocal();
        char* reste = nullptr;
        CValeur* element = nullptr;
        try {
            if (local->TrouveVariable(texte.data(), &reste, &element) < 0) return nullptr;
        } catch (const CArret&) {
            return nullptr;
        }
        return element;
    }
    // The kinds of the records appended since `depuis`.
    std::vector<int> Types(UINT depuis = 0) const
    {
        std::vector<int> types;
        for (UINT i = depuis; i < m_records->GetNombre(); ++i) types.push_back(m_records->GetRecord(i)->GetType());
        return types;
    }
    // The number of records of a kind appended since `depuis`.
    int Nombre(int type, UINT depuis = 0) const
    {
        int n = 0;
        for (int t : Types(depuis)) n += t == type;
        return n;
    }
    template <class R>
    R* Dernier(int type) const
    {
        for (UINT i = m_records->GetNombre(); i-- > 0;)
            if (m_records->GetRecord(i)->GetType() == type) return static_cast<R*>(m_records->GetRecord(i));
        return nullptr;
    }
    bool Message(const std::string& texte) const
    {
        for (const std::string& l : m_lignes)
            if (l.find(texte) != std::string::npos) return true;
        return false;
    }
    static void Journal(void* d, int, const char* t) { static_cast<std::vector<std::string>*>(d)->push_back(t); }

    DossierTemporaire m_dossier;
    NCMachineMove m_machine;
    CUlvo* m_ulvo = nullptr;
    NCConsult::ListeRecords* m_records = nullptr;
    NCEtat m_etat;
    NCEtatCanal* m_canal = nullptr;
    NCGamme m_gamme;
    NCGamme* m_precedente = nullptr;
    NCOutilLibElement* m_fraise = nullptr;
    NCOutilLibElement* m_foret = nullptr;
    std::vector<std::string> m_lignes;
};
