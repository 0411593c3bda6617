#pragma once
// The simulation definitions' storage inside the CAD document: four attribute definitions
// registered with the host at connect, and the writing, reading and deleting of their
// named instances (the document's list of simulations, each simulation, each tool, each
// link to a CAD entity). Without a document given, the host's active document is used;
// with none, a write does nothing and a read answers false.
#include <vector>

#include "platform/cadhost/InterfaceHoteCao.h"
#include "platform/mfc/CString.h"

class SC_DocumentSimulation;
class SC_Simulation;
class SC_SimulationTools;

class CSimulationAttributes {
public:
    explicit CSimulationAttributes(HoteApplication* hote = nullptr) : m_hote(hote) {}

    HoteApplication* GetHote() const { return m_hote; }
    void SetHote(HoteApplication* hote) { m_hote = hote; }

    // Declares "KVRDTX_DocumentSimulation", "KVRDTX_Simulation", "KVRDTX_Tools" and
    // "KVRDTX_LinkObject" with their parameters and registers each; instance options 1.
    void DefineAttributes();

    void WriteDocumentSimulation(const CString& nom, const SC_DocumentSimulation& liste, HoteDocument* document);
    bool ReadDocumentSimulation(const CString& nom, SC_DocumentSimulation& liste, HoteDocument* document);
    void WriteSimulation(const CString& nom, const SC_Simulation& simulation, HoteDocument* document);
    bool ReadSimulation(const CString& nom, SC_Simulation& simulation, HoteDocument* document);
    void WriteTool(const CString& nom, const SC_SimulationTools& outil, HoteDocument* document);
    bool ReadTool(const CString& nom, SC_SimulationTools& outil, HoteDocument* document);
    // A link instance owned by the component or by the entity (one of them null).
    void WriteLink(const CString& nom, const CString& p1, HoteComposant* composant, HoteEntite* entite,
                   HoteDocument* document);
    // Selects the instance by its name ("ATTRIBUTE") and deletes the selection; false for an
    // empty name, no document or no such instance.
    bool DeleteAttribute(HoteDocument* document, const CString& nom);
    // The attribute of an instance of that name; null when there is none.
    HoteAttribut* FindInstance(const CString& nom, HoteDocument* document);

private:
    struct Parametre {
        const char* nom;
        int type; // 0 real, 1 text, 2 integer
        double reel;
        CString texte;
    };
    HoteDocument* Document(HoteDocument* document) const;
    void Ecrit(HoteDefinitionAttribut* definition, const CString& nom, const std::vector<Parametre>& valeurs,
               HoteComposant* composant, HoteEntite* entite, HoteDocument* document, const char* echec);
    bool Lit(const CString& nom, std::vector<Parametre>& valeurs, HoteDocument* document);

    HoteApplication* m_hote;
    int m_options = 0;
    HoteDefinitionAttribut* m_document = nullptr;
    HoteDefinitionAttribut* m_simulation = nullptr;
    HoteDefinitionAttribut* m_outil = nullptr;
    HoteDefinitionAttribut* m_lien = nullptr;
};
