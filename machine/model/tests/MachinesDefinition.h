#pragma once
// Test machines with everything their file keeps: a three-axis mill, a five-axis machine with
// a rotary head and a rotary table, and a Tricept machine whose central leg is a parallel
// head of three jacks.
#include <cmath>

#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/MachineEssai.h"

namespace essai {

inline NCRepere3D Translation(float x, float y, float z)
{
    NCRepere3D r;
    r.SetOrigine(NCVecteur3D(x, y, z));
    return r;
}

// Registers 0 X, 1 Y (the table), 2 Z (the spindle); table top 100 above Y, spindle nose
// 300 above Z's origin.
inline void FraiseuseTroisAxes(NCMachine& m)
{
    NCMachineEntite* base = Entite(m, "bati", 0, -1, -1);
    base->GetLiaison().SetFixe(NCRepere3D::Identite);
    base->AjouteBoite(NCVecteur3D(-800, -600, -200), NCVecteur3D(800, 600, 0));
    NCMachineEntite* x = Entite(m, "X", 1, 0, 0);
    x->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -500, 500);
    x->GetTime()->m_fVitesseMax = 20000;
    x->GetTime()->m_fAcceleration = 2;
    x->AjouteBoite(NCVecteur3D(-600, -300, 0), NCVecteur3D(600, 300, 50));
    NCMachineEntite* y = Entite(m, "Y", 2, 1, 1);
    y->GetLiaison().SetTranslation(NCVecteur3D(0, 1, 0), -400, 400);
    y->AjouteBoite(NCVecteur3D(-400, -250, 50), NCVecteur3D(400, 250, 100));
    NCMachineEntite* table = Entite(m, "table", 3, 2, -1, NCMachineEntite::ELEMENT_Table);
    table->GetLiaison().SetFixe(Translation(0, 0, 100));
    table->AjouteBoite(NCVecteur3D(-300, -200, 100), NCVecteur3D(300, 200, 120));
    NCMachineEntite* z = Entite(m, "Z", 4, 0, 2);
    z->GetLiaison().SetTranslation(NCVecteur3D(0, 0, 1), 0, 600);
    z->AjouteCylindre(NCVecteur3D(0, 0, 300), NCVecteur3D(0, 0, 1), 0, 400, 0, 80);
    NCMachineEntite* broche = Entite(m, "broche", 5, 4, -1, NCMachineEntite::ELEMENT_Tete);
    broche->GetLiaison().SetFixe(Translation(0, 0, 300));
    m.GetZeroMachine().SetNbRegistres(3);
    m.GetZeroMachine().Set(2, 50);
    m.GetTemps().m_fChgTool = 4.5f;
    m.GetTemps().m_fBloc = 0.01f;
    m.SetNomCanal(0, "Canal principal");
    m.MiseAJour();
    m.InitialiseTableCollision();
    m.SetCollision(3, 4, true);
    m.SetCollisionSpeciale(4, 3, true);
}

// The five-axis machine of MachineFraiseuse (B head about Y through (0, 0, 100), C table
// about Z) with two head mounts on B (the second active), an RTCP configuration of B and C,
// two special positions, Z driven by a second channel and a machine zero on X.
inline void CinqAxesTeteTable(NCMachine& m)
{
    MachineFraiseuse(m, true);
    m.GetEntite(0)->GetLiaison().SetFixe(NCRepere3D::Identite);
    m.GetEntite(4)->SetCanal(1);
    m.GetEntite(6)->AjouteCylindre(NCVecteur3D(0, 0, -20), NCVecteur3D(0, 0, 1), 0, 20, 0, 250);
    m.GetEntite(7)->SetCallMu(3);
    for (int id : {8, 9}) {
        NCMachineEntite* tete =
            Entite(m, id == 8 ? "tete_courte" : "tete_longue", id, 7, -1, NCMachineEntite::ELEMENT_Tete);
        tete->GetLiaison().SetFixe(Translation(0, 0, id == 8 ? 20.0f : 60.0f));
        tete->SetMontage(true);
    }
    m.GetEntite(7)->SetMontageActif(1);
    NCRtcpConfig* rtcp = m.GetListeRtcpConfig().AjouteElement();
    rtcp->LitValeur("B!!C");
    rtcp->SetPivot(NCVecteur3D(0, 0, -100));
    rtcp->SetNumUlvo(1);
    NCMachinePosition* origine = m.GetPositionsSpeciales().AjouteElement();
    origine->SetNom("origine");
    origine->SetNbRegistres(5);
    NCMachinePosition* changement = m.GetPositionsSpeciales().AjouteElement();
    changement->SetNom("changement outil");
    changement->SetNbRegistres(5);
    changement->Set(2, 450);
    changement->Set(3, -90);
    m.GetZeroMachine().SetNbRegistres(5);
    m.GetZeroMachine().Set(0, 12.5f);
    m.SetNomMGI("mgi_tc");
    m.MiseAJour();
    m.InitialiseTableCollision();
}

// A Tricept: the central leg (e1 about Y, e2 about X through the origin, e3 telescopic along
// -Z, the parallel entity) carried by three jacks of four entities (two rotations at a foot on
// a circle of 300 in the plane z = 0, an extension, a ball joint at an end on a circle of 150
// at z = -800 on e3), then a wrist of e4 about the central axis and e5 about X at z = -1000,
// and the head offset 150 along Y from e5's centre (across the tilt axis, in the plane the tool
// tilts in).
inline void Tricept(NCMachine& m)
{
    NCMachineEntite* base = Entite(m, "base", 0, -1, -1);
    base->GetLiaison().SetFixe(NCRepere3D::Identite);
    NCMachineEntite* e1 = Entite(m, "A1", 1, 0, 0);
    e1->GetLiaison().SetRotation(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 1, 0), -90, 90);
    NCMachineEntite* e2 = Entite(m, "A2", 2, 1, 1);
    e2->GetLiaison().SetRotation(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), -90, 90);
    // The jacks stand before the parallel entity in the chain.
    const float pi = 3.14159265f;
    for (int k = 0; k < 3; ++k) {
        const float a = pi / 2 + float(k) * 2 * pi / 3;
        const NCVecteur3D pied(300 * std::cos(a), 300 * std::sin(a), 0);
        const NCVecteur3D bout(150 * std::cos(a), 150 * std::sin(a), -800);
        NCVecteur3D bras = bout - pied;
        bras.Normalise();
        const NCVecteur3D tangente(-std::sin(a), std::cos(a), 0);
        // Identifiers and registers right after the parallel entity's, jack after jack.
        const int id = 4 + 4 * k;
        const int r = 3 + 6 * k;
        NCMachineEntite* j1 = Entite(m, "", id, 0, r);
        j1->GetLiaison().SetRotation(pied, NCVecteur3D(0, 0, 1), -180, 180);
        NCMachineEntite* j2 = Entite(m, "", id + 1, id, r + 1);
        j2->GetLiaison().SetRotation(pied, tangente, -90, 90);
        NCMachineEntite* j3 = Entite(m, "", id + 2, id + 1, r + 2);
        j3->GetLiaison().SetTranslation(bras, -500, 500);
        NCMachineEntite* j4 = Entite(m, "", id + 3, id + 2, r + 3);
        j4->GetLiaison().SetRotule(bout, -180, 180, -180, 180, -180, 180);
        j4->SetAncrageId(3);
    }
    NCMachineEntite* e3 = Entite(m, "A3", 3, 2, 2);
    e3->GetLiaison().SetTranslation(NCVecteur3D(0, 0, -1), -400, 400);
    e3->SetBaseId(0);
    NCMachineEntite* e4 = Entite(m, "A4", 16, 3, 21);
    e4->GetLiaison().SetRotation(NCVecteur3D(0, 0, -900), NCVecteur3D(0, 0, -1), -360, 360);
    NCMachineEntite* e5 = Entite(m, "A5", 17, 16, 22);
    e5->GetLiaison().SetRotation(NCVecteur3D(0, 0, -1000), NCVecteur3D(1, 0, 0), -120, 120);
    NCMachineEntite* tete = Entite(m, "broche", 18, 17, -1, NCMachineEntite::ELEMENT_Tete);
    tete->GetLiaison().SetFixe(Translation(0, 150, -1000));
    m.MiseAJour();
    e3->SetTypeAxe(NCMachineEntite::AXE_Parallele);
    NCCinematiqueParallele* parallele = e3->GetCinematiqueParallele();
    parallele->RenumeroteVerins();
    m.MiseAJour();
    m.InitialiseTableCollision();
}

} // namespace essai
