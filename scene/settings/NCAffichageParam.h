#pragma once
// How a running simulation advances between view refreshes (by simulated time, by NC blocks
// or not at all), the reference machine, channel, stock and part, and a few engine switches.
// Saved with the simulation element and changed from the interface while a run goes on, so
// the mode and the two steps are read and written under the object's own lock.
#include "core/system/NCObjetCritical.h"

class NCFile;

class NCAffichageParam : public NCObjetCritical {
public:
    enum { MODE_TEMPS = 0, MODE_BLOCS = 1, MODE_AUCUN = 2 };

    NCAffichageParam() = default;
    NCAffichageParam(const NCAffichageParam& autre) : NCObjetCritical() { *this = autre; }
    // Every member, under this object's lock.
    NCAffichageParam& operator=(const NCAffichageParam& autre);
    ~NCAffichageParam() override = default;

    unsigned int GetType();
    float GetTps();
    // A block step of 0 reads as 1.
    unsigned int GetBloc();
    void SetType(unsigned int type);
    void SetTps(float tps);
    void SetBloc(unsigned int bloc);
    void SetArret(bool oui);
    void SetGestionChute(bool oui);
    void SetCalculVolume(bool oui);
    void SetPrecisionVolume(unsigned int precision);
    void SetCanalReference(int canal);
    void SetMachineReference(int machine);
    void SetBrutReference(unsigned int brut);
    void SetPieceReference(unsigned int piece);
    void SetWorkspace(bool oui);
    void SetPrisePieces(bool oui);

    int GetCanalReference() const { return m_nCanalReference; }
    int GetMachineReference() const { return m_nMachineReference; }
    unsigned int GetBrutReference() const { return m_nBrutReference; }
    unsigned int GetPieceReference() const { return m_nPieceReference; }
    bool IsArret() const { return m_bArret; }
    bool IsGestionChute() const { return m_bGestionChute; }
    bool IsCalculVolume() const { return m_bCalculVolume; }
    unsigned int GetPrecisionVolume() const { return m_nPrecisionVolume; }
    bool IsWorkspace() const { return m_bWorkspace; }
    bool IsPrisePieces() const { return m_bPrisePieces; }

    // The keys of the simulation element's chapter, under the lock; 4.
    int Echange(NCFile& fichier);

private:
    // Holds the lock for a scope.
    struct Verrou {
        explicit Verrou(NCObjetCritical& o) : objet(o) { objet.Verrouille(); }
        ~Verrou() { objet.Deverrouille(); }
        NCObjetCritical& objet;
    };

    unsigned int m_nType = MODE_BLOCS;
    float m_fTps = 0.5f;
    unsigned int m_nBloc = 1;
    int m_nCanalReference = 0;
    int m_nMachineReference = 0;
    unsigned int m_nBrutReference = 0;
    unsigned int m_nPieceReference = 0;
    bool m_bArret = false;
    bool m_bGestionChute = false;
    bool m_bCalculVolume = false;
    unsigned int m_nPrecisionVolume = 1;
    bool m_bWorkspace = false;
    bool m_bPrisePieces = false;
};
