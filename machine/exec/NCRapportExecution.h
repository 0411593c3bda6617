#pragma once
// How the executors of a channel report: through the channel's controller, which sits above
// the machine and installs the functions below when it is bound to its running machine.
// Without a controller a report goes to the channel's error log and its error count, so
// nothing is lost.
#include "platform/mfc/CString.h"

class CUlvo;
class NCMachineMove;
namespace NCConsult {
class Indice;
class ListeRecords;
class Record;
} // namespace NCConsult

struct NCFonctionsExecution {
    // The error of a channel: tagged in the controller's own store, logged and counted.
    void (*signale)(CUlvo* ulvo, const char* texte) = nullptr;
    // The same, the error tag appended to the given store instead.
    void (*signaleListe)(CUlvo* ulvo, const char* texte, NCConsult::ListeRecords* liste) = nullptr;
    // The same, the text naming the block of that program file and line (RecordCanal::SetSource).
    void (*signaleListeSource)(CUlvo* ulvo, int fichier, int ligne, const char* texte,
                               NCConsult::ListeRecords* liste) = nullptr;
    // An error met while replaying a store, with the cursor where it happened.
    void (*signaleRelecture)(CUlvo* ulvo, const NCConsult::Indice& curseur, const char* texte) = nullptr;
    // An error caused by the block of that program file and line (RecordCanal::SetSource).
    void (*signaleSource)(CUlvo* ulvo, int fichier, int ligne, const char* texte) = nullptr;
    void (*setMuet)(CUlvo* ulvo, bool muet) = nullptr;
    bool (*isMuet)(const CUlvo* ulvo) = nullptr;
    // The controller's own record store.
    NCConsult::ListeRecords* (*listeRecords)(const CUlvo* ulvo) = nullptr;
};

class NCRapportExecution {
public:
    static void SetFonctions(const NCFonctionsExecution& fonctions);

    // The text of controller message [16,2,numero,0], safe to format with the arguments of
    // the built-in text.
    static CString Texte(int numero);

    void Lie(NCMachineMove* machine, int canal)
    {
        m_pMachine = machine;
        m_nCanal = canal;
    }
    void Signale(const char* texte);
    void SignaleListe(const char* texte, NCConsult::ListeRecords* liste);
    // The error of a record that an executor met after the controller had decoded further:
    // tagged in the given store, the text at the block that made the record.
    void SignaleListeSource(int fichier, int ligne, const char* texte, NCConsult::ListeRecords* liste);
    void SignaleRelecture(const NCConsult::Indice& curseur, const char* texte);
    // The error of a record, reported at the block that made it (the channel state's).
    void SignaleSource(int fichier, int ligne, const char* texte);
    // Mutes the controller's messages; the previous setting is returned.
    bool SetMuet(bool muet);
    // The last record of the controller's own store; null without one.
    NCConsult::Record* DernierRecordControleur() const;

private:
    CUlvo* Controleur() const;
    void SansControleur(const char* texte);

    NCMachineMove* m_pMachine = nullptr;
    int m_nCanal = 0;
};
