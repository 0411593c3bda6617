#pragma once
// The run flags and error counters of a controller's (CUlvo) channel. The controller sets
// most of them as it loads and runs; callers read them and set the few below that they
// switch around a step of their own (quiet evaluation, recording, program loading).
class DrapeauxUlvo {
public:
    bool IsDefinitionChargee() const { return definitionChargee; }
    // Messages are neither shown nor counted (the caller restores the previous state).
    bool IsMuet() const { return muet; }
    void SetMuet(bool on) { muet = on; }
    void SetPremiereErreur(bool on) { premiereErreur = on; }
    int GetNombreErreurs() const { return nombreErreurs; }
    int GetSerieErreur() const { return serieErreur; }
    // The running flag (cleared when plan execution ends the channel).
    void SetMarche(bool on) { marche = on; }
    // Recording of the channel's records.
    bool IsEnregistrement() const { return enregistrement; }
    void SetEnregistrement(bool on) { enregistrement = on; }
    bool IsTraductionCoupee() const { return traductionCoupee; }
    bool IsRechercheAffectation() const { return rechercheAffectation; }
    void SetRechercheAffectation(bool on) { rechercheAffectation = on; }
    bool IsAutoDeclaration() const { return autoDeclaration; }
    // A program is being loaded, and whether it records its lines meanwhile.
    bool IsChargement() const { return chargement; }
    void SetChargement(bool on) { chargement = on; }
    bool IsEnregistreProgramme() const { return enregistreProgramme; }
    void SetEnregistreProgramme(bool on) { enregistreProgramme = on; }
    // Set by the debugger's variable windows while they evaluate.
    bool IsEvaluationDebug() const { return evaluationDebug; }
    void SetEvaluationDebug(bool on) { evaluationDebug = on; }
    // The axis macros of the machine elements run on the points of a move: while one runs,
    // GetStatePosition reads the previous and the next positions given to it.
    bool IsDansMacroAxe() const { return dansMacroAxe; }
    int GetCompteurMacrosAxes() const { return compteurMacrosAxes; }

private:
    friend class CUlvo;
    friend class ChargeurDefinition;

    bool enregistrement = false;       // records are written for this channel
    bool traductionCoupee = false;     // subscript translation is off
    bool marche = true;                // the channel runs
    bool definitionChargee = false;    // the definition is loaded
    bool autoDeclaration = true;       // variables are declared from a root
    bool muet = false;                 // messages are not shown
    bool premiereErreur = false;       // the next error is the first of its step
    int serieErreur = 0;               // errors of the current series
    int nombreErreurs = 0;             // errors reported
    bool chargement = false;           // a program is being loaded
    bool enregistreProgramme = true;   // the program records its lines
    bool rechercheAffectation = false; // the target of an assignment is looked up
    bool evaluationDebug = false;      // the debugger evaluates
    int compteurPas = 0;               // steps since the last message pump
    bool retourEnAttente = false;      // a return is pending
    bool dansMacroAxe = false;         // an axis macro runs
    int compteurMacrosAxes = 0;        // axis macros run
};
