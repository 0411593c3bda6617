#pragma once
// RTCP configurations of a machine: each names the rotary axes whose rotation the controller
// compensates by moving the linear axes, and gives the pivot vector of that compensation. The
// machine derives two register tables from each configuration whenever it recomputes its
// derived data; an RTCP record selects a configuration by its index.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/state/NCMachineFlag.h"
#include "platform/mfc/CString.h"

class NCFile;
class NCMachine;

class NCRtcpConfig : public NCObjetFile {
public:
    NCRtcpConfig();
    NCRtcpConfig(const NCRtcpConfig& autre);
    ~NCRtcpConfig() override;
    // Everything but the carried-linear table (the machine rebuilds both tables).
    NCRtcpConfig& operator=(const NCRtcpConfig& autre);

    // The axis names, separated by "!!".
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;
    // "type", "canal", "num_ulvo", "mode" and "longueur pivot" in the current chapter; 4.
    int EchangeValeurs(NCFile& fichier) override;

    // Rebuilds both register tables from the machine's entities and registers.
    void CalculeRegistres(NCMachine& machine);

    unsigned int GetType() const { return m_nType; }
    void SetType(unsigned int type) { m_nType = type; }
    int GetCanal() const { return m_nCanal; }
    void SetCanal(int canal) { m_nCanal = canal; }
    int GetNumUlvo() const { return m_nNumUlvo; }
    void SetNumUlvo(int numero) { m_nNumUlvo = numero; }
    NCListeTabFixe<CString>& GetNomsAxes() { return m_nomsAxes; }
    const NCMachineFlag& GetRegistresRotatifs() const { return m_registresRotatifs; }
    const NCMachineFlag& GetRegistresLineairesPortes() const { return m_registresLineaires; }
    const NCVecteur3D& GetPivot() const { return m_pivot; }
    void SetPivot(const NCVecteur3D& pivot) { m_pivot = pivot; }

private:
    unsigned int m_nType = 0;
    int m_nCanal = 0;
    int m_nNumUlvo = 0;
    NCListeTabFixe<CString> m_nomsAxes;
    NCMachineFlag m_registresRotatifs;
    NCMachineFlag m_registresLineaires;
    NCVecteur3D m_pivot;
};

// The configurations of a machine, held by value, as numbered chapters "rtcp config %d".
class NCListeRtcpConfig : public NCListeTabFixe<NCRtcpConfig> {
public:
    NCListeRtcpConfig() : NCListeTabFixe<NCRtcpConfig>(5) {}
    NCListeRtcpConfig(const NCListeRtcpConfig& autre) : NCListeTabFixe<NCRtcpConfig>(5) { *this = autre; }
    NCListeRtcpConfig& operator=(const NCListeRtcpConfig& autre);

    // Configuration i, null out of range.
    NCRtcpConfig* GetConfig(int i);
    // The first configuration of that channel and controller number.
    NCRtcpConfig* Cherche(int canal, int numero);
    // Writes one chapter per configuration; reads the chapters 0, 1, ... up to the first
    // missing index (the list is emptied first). 4.
    int Echange(NCFile& fichier);
    // Name of chapter i.
    static CString NomChapitre(int i);
};
