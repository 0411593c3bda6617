#pragma once
// A channel of the three-axis test mill with a controller definition and programs written
// into a fresh folder: programs are loaded, started and stepped to their end, and the
// channel's log, variables and records are looked at afterwards.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/model/tests/MachinesDefinition.h"
#include "machine/records/ListeRecords.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"

namespace essai {

// The ISO milling dialect of the tests: G codes through sub-codes, the three axes, circle
// centres, feed, spindle and M codes; sequence numbers N.
inline const char* const kDefinitionIso = "DFORMAT1=0,0,5,4,2\n"
                                          "NFORMAT2=0,4\n"
                                          "NAXE=3,X,1,Y,2,Z,3\n"
                                          "SEQ=N,2\n"
                                          "CODE,G=MOT,2,SCODE=1\n"
                                          "STARTSUBCODE:1\n"
                                          "0:INTERP=0,RAPID=1\n"
                                          "1:INTERP=1,RAPID=0\n"
                                          "2:INTERP=8,RAPID=0\n"
                                          "3:INTERP=7,RAPID=0\n"
                                          "90:MODE[1]=2\n"
                                          "91:MODE[1]=3\n"
                                          "ENDSUBCODE\n"
                                          "CODE,X=AXE,1,AXE[1]=LASTV\n"
                                          "CODE,Y=AXE,1,AXE[2]=LASTV\n"
                                          "CODE,Z=AXE,1,AXE[3]=LASTV\n"
                                          "CODE,I=CIR,1,CIR[1]=LASTV\n"
                                          "CODE,J=CIR,1,CIR[2]=LASTV\n"
                                          "CODE,F=F,1,FEEDRAT=LASTV\n"
                                          "CODE,S=S,1,SPINDL=LASTV\n"
                                          "CODE,M=M,2,SCODE=2\n"
                                          "STARTSUBCODE:2\n"
                                          "3:NOOP()\n"
                                          "5:NOOP()\n"
                                          "30:ENDPRG()\n"
                                          "ENDSUBCODE\n";

using Lignes = std::vector<std::string>;

class CanalEssai {
public:
    explicit CanalEssai(const std::string& definition)
    {
        m_dossier = std::filesystem::temp_directory_path() /
                    ("orvanix_canal_" + std::to_string(::getpid()) + "_" + std::to_string(Compteur()++));
        std::filesystem::create_directories(m_dossier);
        FraiseuseTroisAxes(*m_machine.GetMachine());
        m_machine.MetAJourCanaux();
        // Controller axes 1 to 3 on the registers X, Y and Z.
        if (NCMachineCanal* canal = m_machine.GetCanal(0))
            for (int r = 0; r < 3; ++r) canal->SetAxeRegistre(r, r + 1);
        // The channel's working state with the machine in it.
        NCEtat* etat = m_machine.GetEtatCanal(0);
        InitialiseEtatMachine(etat->AjouteMachine(&m_machine), etat, &m_machine);
        ulvo = std::make_unique<CUlvo>(&m_machine, 0);
        ulvo->SetJournal(Journal, &lignes);
        ulvo->SetRepertoireMacros(Chemin().c_str());
        ulvo->GetPile().SetDossierProgrammes(0, Chemin().c_str());
        charge = ulvo->LitDefinition(Ecrit("control.lvo", definition).c_str(), "essai");
        ulvo->SetListeRecords(&records);
        lignes.clear();
    }
    ~CanalEssai()
    {
        ulvo.reset();
        std::error_code e;
        std::filesystem::remove_all(m_dossier, e);
    }

    std::string Chemin() const { return m_dossier.string() + "/"; }
    std::string Ecrit(const std::string& nom, const std::string& texte) const
    {
        std::ofstream(m_dossier / nom, std::ios::binary) << texte;
        return (m_dossier / nom).string();
    }

    // Loads and starts a program file, then steps the channel until it stops; the number of
    // steps, or -1 when the program could not be started.
    int Lance(const std::string& nom, const std::string& texte, int pasMax = 100000)
    {
        CValeur identifiant;
        CProgram* p = ulvo->ChargeProgramme(Ecrit(nom, texte).c_str(), identifiant);
        if (!p || !ulvo->DemarreProgramme(identifiant)) return -1;
        int pas = 0;
        while (pas < pasMax && ulvo->Pas()) ++pas;
        return pas;
    }

    // The value of a variable (or element) of the local context as printed; "?" when none.
    std::string Valeur(const char* nom)
    {
        CMacro* local = ulvo->GetContexteLocal();
        std::string texte = nom;
        char* reste = nullptr;
        CValeur* element = nullptr;
        if (!local || local->TrouveVariable(texte.data(), &reste, &element) < 0 || !element) return "?";
        return element->Formate().c_str();
    }

    // A log line that begins with the text.
    bool Message(const std::string& debut) const
    {
        for (const std::string& l : lignes)
            if (l.find(debut) != std::string::npos) return true;
        return false;
    }
    std::string Journal() const
    {
        std::string t;
        for (const std::string& l : lignes) t += l + "\n";
        return t;
    }
    int NombreRecords(int genre) const
    {
        int n = 0;
        for (UINT i = 0; i < records.GetNombre(); ++i)
            if (records.GetRecord(i)->GetType() == genre) ++n;
        return n;
    }

    NCConsult::ListeRecords records;
    std::unique_ptr<CUlvo> ulvo;
    Lignes lignes;
    bool charge = false;

private:
    static void Journal(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }
    static int& Compteur()
    {
        static int n = 0;
        return n;
    }
    NCMachineMove m_machine;
    std::filesystem::path m_dossier;
};

} // namespace essai
