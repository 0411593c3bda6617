#pragma once
// Test fixture of the state collision tests: a three-axis machine whose Z slide and table
// carry a box each, a head with a tool (a cutter box under a holder box), a stock, a
// fixture and a part, each a box of 10. Every object starts far from the others; a test
// brings two of them together by setting their frames in both states.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/GammeEssai.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/collision/NCCollision.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/tests/StlBoites.h"
#include "scene/settings/NCReserveParam.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/library/NCOutilLibElement.h"

class EtatsCollisionEssai : public testing::Test {
public:
    // Entity identifiers of the test machine.
    static constexpr int TABLE = 3, Z = 4;

    void SetUp() override
    {
        essai::MachineFraiseuse(*machine.GetMachine());
        for (int id : {TABLE, Z}) machine.GetMachine()->GetEntite(id)->AjouteBoite({0, 0, 0}, {10, 10, 10});
        machine.GetMachine()->MiseAJour();
        machine.GetMachine()->InitialiseTableCollision();
        machine.MetAJourCanaux();
        gamme = std::make_unique<essai::GammeEssai>(std::initializer_list<NCMachineMove*>{&machine});

        brut.SetNom("bloc.rgh");
        brut.AjouteBoite({0, 0, 0}, {10, 10, 10});
        bride.SetNom("etau.clp");
        bride.AjouteBoite({0, 0, 0}, {10, 10, 10});
        pieces.AjouteBoite({0, 0, 0}, {10, 10, 10})->GetPieceSansCharger()->SetNomFichier("C:\\cao/roue.stl");

        dossier.Ecrit("fraise.stl", StlBoites({{{0, 0, 0}, {10, 10, 10}}}));
        dossier.Ecrit("porte.stl", StlBoites({{{0, 0, 0}, {10, 10, 10}}}));
        NCOutil* fraise = CreeOutil(57, 0);
        NCOutil* porte = CreeOutil(52, 2);
        fraise->SetNomFichierExterne(dossier.Win("fraise.stl"));
        porte->SetNomFichierExterne(dossier.Win("porte.stl"));
        outil.SetOutilEtAttachement(fraise, porte);
        outil.SetLongueurSousBroche(NCVecteur3D(0, 0, 100));
        outil.MetAJourObjetsGraphiques(NCCouleur(), NCCouleur(), NCCouleur(), NCCouleur());

        for (NCEtat* e : {&avant, &apres}) Prepare(*e);
    }
    void TearDown() override { gamme.reset(); }

    // The state of the plan with the three objects, every attribute active and far apart.
    void Prepare(NCEtat& etat)
    {
        MetAJourEtatGammeCourante(etat);
        etat.DimensionneBruts(1);
        etat.DimensionneBrides(1);
        etat.DimensionnePieces(1);
        etat.GetBruts().Element(0)->SetObjet(&brut);
        etat.GetBrides().Element(0)->SetObjet(&bride);
        etat.GetPieces().Element(0)->SetObjet(pieces.GetElement(0));
        etat.MiseAJourListes();
        NCTab<NCAttribut*>& attributs = etat.GetAttributs();
        for (UINT i = 0; i < attributs.GetNombre(); ++i) {
            NCAttribut* a = attributs.GetElements()[i];
            a->SetActif(true);
            a->SetRepereGlobal(NCRepere3D(NCVecteur3D(1000.0f * float(i + 1), 0, 0)));
        }
        etat.GetTetes().Element(0)[0]->SetOutil(1, 1, 0, &outil);
    }

    // Attributes of the object kinds in a state.
    NCAttribut* Attribut(NCEtat& etat, int type, int id = -1)
    {
        NCTab<NCAttribut*>& attributs = etat.GetAttributs();
        for (UINT i = 0; i < attributs.GetNombre(); ++i) {
            NCAttribut* a = attributs.GetElements()[i];
            if (a->GetType() != type) continue;
            if (id >= 0 && static_cast<NCAttributEntite*>(a)->GetEntite()->GetId() != id) continue;
            return a;
        }
        return nullptr;
    }
    // Sets an attribute's frame in both states (start and end of the step).
    void Place(int type, const NCVecteur3D& position, int id = -1)
    {
        for (NCEtat* e : {&avant, &apres}) Attribut(*e, type, id)->SetRepereGlobal(NCRepere3D(position));
    }
    // The world position that puts a box of 10 across the cutter (or the holder) of the
    // tool, the head being at the origin.
    NCVecteur3D TraverseOutil(bool attachement)
    {
        Place(NCAttribut::HEAD, NCVecteur3D(0, 0, 0));
        NCObjetCol* partie =
            attachement ? outil.GetObjetGraphiqueAttachement(true) : outil.GetObjetGraphiqueOutil(true);
        const NCBoite3D b = partie->GetBoite(false).Transforme(outil.GetPosition() * partie->GetPosition());
        return (b.m_Min + b.m_Max) * 0.5f - NCVecteur3D(2, 2, 2);
    }

    DossierTemporaire dossier;
    NCMachineMove machine;
    std::unique_ptr<essai::GammeEssai> gamme;
    NCBrut brut;
    NCBride bride;
    NCObjetSet pieces;
    NCOutilLibElement outil;
    NCEtat avant, apres;
    NCReserveParam parametres;
};
