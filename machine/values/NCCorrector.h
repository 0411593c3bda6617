#pragma once
// One line of a controller's tool-offset table: a tool and a corrector number, eight real
// correction values and one integer value, each of which may be absent. The channel
// controllers and the machine's controller environment both hold tables of them, so the
// line sits below both. Its value text is
// "CORR:%d,%d,%d,%d,%d,%f,...,%d,%d": tool flag and number, corrector flag and number, the
// eight values (flag, value), then the integer value (flag, value).
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCFloatV.h"
#include "core/files/NCObjetFile.h"
#include "core/files/NCUIntV.h"

class NCCorrector : public NCObjetFile {
public:
    enum { NB_VALEURS = 8 };

    NCCorrector() = default;
    NCCorrector(const NCCorrector&) = default;
    NCCorrector& operator=(const NCCorrector&) = default;
    ~NCCorrector() override;

    // The tool number becomes 0 and valid, then the text's numbers are read in order;
    // the fields the text does not supply keep their values.
    void LitValeur(const CString& texte) override;
    void EcritValeur(CString& texte) override;

    NCUIntV m_outil;
    NCUIntV m_correcteur;
    NCFloatV m_valeurs[NB_VALEURS];
    NCUIntV m_entier;
};

// The tool-offset table: chunks of 10 correctors.
class NCListeCorrectors : public NCListeTabFixe<NCCorrector> {
public:
    NCListeCorrectors() : NCListeTabFixe<NCCorrector>(10) {}

    // The first corrector with the same tool and corrector numbers (both unset, or both set
    // and equal) takes every value and the integer value that c sets; without one, a copy
    // of c is appended.
    void AjouteOuFusionne(const NCCorrector& c);
    // Removes corrector i; the following ones move up one place.
    void Retire(UINT i);
};
