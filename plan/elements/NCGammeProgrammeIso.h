#pragma once
// An NC program of the plan: its name is the program file, looked up in the user's ISO
// program folder. A program under edition is saved as numbered versions in the work folder;
// the version counter, kept in memory only, says which is current (0: the file itself).
#include "plan/elements/NCGammeElement.h"

class NCGammeProgrammeIso : public NCGammeElement {
public:
    NCGammeProgrammeIso() : NCGammeProgrammeIso(TYPE_PROGRAMME_ISO) {}

    // The current version's name.
    CString GetNom() const override { return NomVersion(m_nVersion); }
    // The current version's path, then its size on a second line when it can be read.
    CString GetLibelle() const override;
    // The current version's size ("%d Ko") when it can be read; empty otherwise.
    CString GetInfo() const override;
    NCGammeElement* Duplique() const override { return new NCGammeProgrammeIso(*this); }
    // Loaded when the current version's file may be read for the user; nothing of it is read
    // here (the controller reads it when the plan runs).
    bool Charge() override;

    // Version n (1 to the counter): the program's file name followed by "_n" in the work
    // folder; any other n: the element's name.
    virtual CString NomVersion(int n) const;
    // Version n (1 to the counter) as NomVersion; any other n: the name resolved in the
    // program folder (ISO or APT).
    virtual CString CheminVersion(int n) const;
    virtual CString CheminVersionCourante() const { return CheminVersion(m_nVersion); }
    virtual CString NomOuChemin(int n) const { return n != 0 ? NomVersion(n) : CheminVersion(0); }
    virtual CString NomOuCheminCourant() const { return NomOuChemin(m_nVersion); }

    int GetVersion() const { return m_nVersion; }
    void AjouteVersion() { ++m_nVersion; }
    void RetireVersion()
    {
        if (m_nVersion > 0) --m_nVersion;
    }
    void RazVersions() { m_nVersion = 0; }

protected:
    explicit NCGammeProgrammeIso(int type) : NCGammeElement(type, CATEGORIE_OBJET, true) {}
    // The folder of the program files of this kind.
    virtual int GetRepertoire() const;

private:
    int m_nVersion = 0;
};

// The file size as the plan shows it: the size in bytes times 0.001, rounded, then " Ko";
// empty when the file cannot be read.
CString TexteTailleFichier(const char* chemin);
