#pragma once
// The program texts of a plan's run, read from the program files: a channel's programs are
// known by the call numbers that its program-call records give them in the plan's record
// store, and the NC block of a record is the line of its program at its line number.
// Texts are read on first use and kept.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "machine/records/Indice.h"
#include "machine/records/RecordsModaux.h"
#include "platform/mfc/CString.h"

class NCGamme;
namespace NCConsult {
class RecordProgCall;
}

// The file of a called program: a program of the plan by its element's name, else the name
// in the program folder, with the usual extension when the bare name is not there.
CString CheminProgrammeAppele(const NCGamme* gamme, const CString& nom);

class NCTextesProgrammes {
public:
    explicit NCTextesProgrammes(NCGamme* gamme) : m_pGamme(gamme) {}

    // The lines of program n of a channel (0-based, as record lines count them); null when
    // the program is not known or its file cannot be read.
    const std::vector<std::string>* GetLignes(int machine, int canal, int programme);
    // The largest call number of the channel's programs, 0 when none.
    int GetDernierProgramme(int machine, int canal);
    // The NC block of the record at the position, empty when none.
    CString GetTexteBloc(const NCConsult::Indice& position);
    // The program names are searched again at the next use (a new store).
    void Oublie();

private:
    typedef std::tuple<int, int, int> Cle;
    void ListeAppels();
    CString Chemin(const CString& nom) const;

    NCGamme* m_pGamme;
    bool m_bAppelsListes = false;
    std::map<Cle, CString> m_noms;
    std::map<Cle, std::vector<std::string>> m_textes;
    std::map<Cle, bool> m_lus;
};

// "N%d" of an NC block that starts with the letter N and a number, else empty.
CString LibelleBloc(const CString& bloc);
