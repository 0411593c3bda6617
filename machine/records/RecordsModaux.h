#pragma once
// Records of a change of one modal setting of a channel (inclined plane, PQR direction,
// trihedra, feed, dwell, spindle, origin, radius compensation, length correction, RTCP) and
// of sub-program calls and returns. Replay puts each value into the channel state.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/records/NCAvance.h"
#include "machine/records/NCCompRayon.h"
#include "machine/records/NCCorrLongueur.h"
#include "machine/records/NCOrigine.h"
#include "machine/records/NCVitesseBrocheCompacte.h"
#include "machine/records/Record.h"
#include "machine/records/Triedre.h"

class CValeur;

namespace NCConsult {

class ListeRecords;

// Kind 15.
class RecordPlanIncline : public RecordCanal {
public:
    // The plane frame, then its inverse (which throws 1 for a singular frame, the plane
    // being set already).
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCRepere3D m_repere;
};

// Kind 16.
class RecordPQR : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCVecteur3D m_pqr;
};

// Kinds 17 to 21: principal, circular, second circular, left and right trihedron.
class RecordTriedre : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    Triedre m_triedre;
};

// Kind 22.
class RecordFeedrat : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;
    void SetAvance(int u, float v) { m_avance.SetAvance(u, v); }

    NCAvance m_avance;
};

// Kind 23.
class RecordTempo : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    float m_fTempo = 0.0f;
};

// Kind 24: the spindle, its followed-as-an-axis part kept aside when it has one.
class RecordSpindl : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCVitesseBrocheCompacte m_broche;
};

// Kind 27.
class RecordOrigin : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;
    // Takes the four members of an origin value, which it releases.
    void SetValeur(NCOrigine* valeur);

    NCOrigine m_origine;
};

// Kind 28: the nesting depth after the call, the controller's call count, and the called
// program by its designation value (text or integer; not owned) or its name.
class RecordProgCall : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nNiveau = 0;
    int m_nAppel = 0;
    const CValeur* m_pDesignation = nullptr;
    CString m_nomProgramme;
};

// The name of the program a call record calls: its designation (a text, or a number as
// text), else its stored name.
CString NomProgrammeAppele(const RecordProgCall& appel);

// Kind 29.
class RecordProgRet : public RecordCanal {
public:
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    int m_nNiveau = 0;
    int m_nAppel = 0;
};

// Kind 30.
class RecordCutcom : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCCompRayon m_compRayon;
};

// Kind 31.
class RecordCorrLongueur : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    NCCorrLongueur m_corr;
};

// Kind 32: RTCP on or off, and the index of its configuration in the machine definition.
class RecordRtcp : public RecordCanal {
public:
    void AppliqueCanal(NCEtatCanal* etatCanal) override;
    int Ecrit(CString& texte) override;
    void Copie(const Record& autre) override;

    unsigned char m_bRtcp = 0;
    int m_nMode = 0;
};

// The first program-call record of the store with that call number; null when none.
RecordProgCall* ChercheProgCall(ListeRecords* liste, int appel);

} // namespace NCConsult
