#pragma once
// The parts of the decoder's modal state that only its function records carry (the rest lives
// in the interpreter and the translation): the display flags of the modal state text, the tool
// slots, the correction numbers, the offset register, the selectors shown in the text, the
// display-item switches, the extra-axis settings and the origin tables; and the marks of the
// run's report (the tools the program named, those the tool table lacks).
#include <cstdint>
#include <vector>

constexpr int NB_SLOTS_MODAUX = 10;

struct EtatModal {
    // Display flags: set when the item was recorded or replayed, cleared by RazAffichages.
    int afficheArrosage = 0, afficheAvance = 0, afficheBroche = 0, afficheCompensation = 0;
    int afficheTemps = 1; // the machining time line (0: switched off)
    int correcteurs[3] = {};
    int slotCorrecteur = 0;
    int entreesSlots[NB_SLOTS_MODAUX] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int slotOutil = 0;
    int16_t valeurCourteOutil = 0;
    float cycles[5][3] = {}; // the cycle values of sub-kinds 1 to 5
    float avantEchelles[3] = {};
    int secondMode = 0;
    int items[4][10] = {}; // the display-item switches of the four tables
    int communItems = 0;
    int axesExtra[3][6] = {};
    float originesTables[8][21] = {}; // matrix rows, translation, the matrix's inverse
    // The registers the text shows from an axis table (non-zero entries).
    int registresAffiches[10] = {4, 5, 6};
    // The report's marks: the tools a program named, and the numbers the tool table lacks.
    int outilsProgrammes[2000] = {};
    std::vector<int> outilsAbsents;
};
