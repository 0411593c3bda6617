#pragma once
// The process-wide hooks of every controller (CUlvo): what the application, the machine
// built-ins and the macro language install at start-up, and the limits of a channel that
// runs without moving. Without them a controller pumps no messages, computes no motion and
// evaluates formulas only.
class CLangageUlvo;
class CUlvo;
class CValeur;

class ServicesUlvo {
public:
    // The application's services to a running channel: window messages let through every
    // 100 steps, the global cancel request read then, and the progress of main-program lines.
    struct ServicesApplication {
        void (*traiteMessages)() = nullptr;
        bool (*annulation)() = nullptr;
        void (*progression)(CUlvo* ulvo, int ligne) = nullptr;
    };
    static void SetServicesApplication(const ServicesApplication& s) { s_application = s; }
    static const ServicesApplication& GetServicesApplication() { return s_application; }

    // The limits of a channel that runs without moving: statements executed (macro lines and
    // blocks) and seconds spent executing since its last motion; 0 turns a limit off. Past
    // one, the channel reports the macro or program and the line it stands on, and stops.
    struct LimitesSansMouvement {
        double instructions = 10000000;
        double secondes = 60;
    };
    static void SetLimitesSansMouvement(const LimitesSansMouvement& l) { s_limites = l; }
    static const LimitesSansMouvement& GetLimitesSansMouvement() { return s_limites; }

    // What the machine built-ins do for block decoding: the block's motion (true when it
    // moved), the MACPOS update, the pending move of a pass-through block (true when the
    // positions must be copied) and the position variables after it. Without them no
    // motion is computed.
    struct ServicesMouvement {
        bool (*mouvementBloc)(CUlvo* ulvo, int drapeau) = nullptr;
        void (*metAJourPositionsMachine)(CUlvo* ulvo) = nullptr;
        bool (*prepareMouvementAxes)(CUlvo* ulvo, bool interpole) = nullptr;
        void (*metAJourPositionsAxes)(CUlvo* ulvo) = nullptr;
        // The positions made from the machine state before the INIT macro runs.
        void (*initialisePositions)(CUlvo* ulvo) = nullptr;
    };
    static void SetServicesMouvement(const ServicesMouvement& s) { s_mouvement = s; }
    static const ServicesMouvement& GetServicesMouvement() { return s_mouvement; }

    // The language a controller is made with (the macro language by default); without one
    // the controller evaluates formulas only (CLangageFormules).
    typedef CLangageUlvo* (*FabriqueLangage)(CUlvo* ulvo);
    static void SetFabriqueLangage(FabriqueLangage fabrique) { s_fabriqueLangage = fabrique; }
    static FabriqueLangage GetFabriqueLangage() { return s_fabriqueLangage; }

    // The variables bound to built-in ids (the system variables): read and written through
    // LitVariableSysteme and EcritVariableSysteme, unless handlers are installed in their
    // place.
    typedef void (*LectureInterne)(CUlvo* ulvo, int id, const int* positions, CValeur* element);
    typedef void (*EcritureInterne)(CUlvo* ulvo, int id, const int* positions, CValeur* element, const CValeur& valeur,
                                    const char* texte);
    static void SetVariablesInternes(LectureInterne lecture, EcritureInterne ecriture)
    {
        s_lectureInterne = lecture;
        s_ecritureInterne = ecriture;
    }
    static LectureInterne GetLectureInterne() { return s_lectureInterne; }
    static EcritureInterne GetEcritureInterne() { return s_ecritureInterne; }

private:
    static ServicesApplication s_application;
    static LimitesSansMouvement s_limites;
    static ServicesMouvement s_mouvement;
    static FabriqueLangage s_fabriqueLangage;
    static LectureInterne s_lectureInterne;
    static EcritureInterne s_ecritureInterne;
};
