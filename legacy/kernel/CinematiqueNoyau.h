#pragma once
// The older kernel's machine kinematics in single-precision floats: rotations of vectors about
// the rotary head axes, the tool's frame and direction, the table chain's matrices, forward and
// inverse kinematics of the linear axes, the rotary axes for a wanted tool direction, the target
// angle of a rotary axis by its mode, the interpolation steps of a move and slaved registers.
//
// Axis values: `valeurs` arrays hold the registers from 1 (X at 0, Y 1, Z 2, A 3, B 4, C 5,
// U 6, V 7, W 8, then the further registers); `rotatifs` arrays start at register 4 (A at 0).
// Matrices are 3 x 3 rows, points row vectors: v x M.
struct NoyauAncien;
struct ElementMachine;

// The chain services of the kernel run time.
// A vector turned by a rotary element at the values (direction +1 forward, -1 back).
void ChaineAxeApplique(NoyauAncien& k, const ElementMachine& axe, const float* v, const float* rotatifs, int sens,
                       float* out);
// The table chain's frame for the values (rotation and translation), its application to a
// point (machine to table) and its inverse.
void ChaineRepere(NoyauAncien& k, const float* rotatifs, float* M, float* t);
void ChaineDirecte(NoyauAncien& k, const float* p, const float* rotatifs, float* out);
void ChaineInverse(NoyauAncien& k, const float* p, const float* rotatifs, float* out);
// x = X c1 + U c4 + V c5 + W c6 and so on, with the element's twelve coefficients.
void DeplacementElement(const ElementMachine& e, const float* valeurs, float* out);
void PointChaineOutil(NoyauAncien& k, const float* valeurs, float* out);
// Zero but on the component of the chain's linear axis: its sign times its value.
void AxeLineaireChaine(NoyauAncien& k, const float* rotatifs, float* out);
void LineairesVersPosition(NoyauAncien& k, const float* lineaires, const float* valeurs, float* out);
// Station s placed by the head axes (see the machine chain): eight outputs.
void PlacementRotatif(NoyauAncien& k, int s, const float* rotatifs, float* origine0, float* H1, float* h1, float* H2,
                      float* h2, float* orientation, float* propre, float* origine);
const float* MatriceMachine(NoyauAncien& k, int laquelle);

// The tool tip offset for axis values: the station moved by the head axes from where it is at
// zero, plus the tool's offset vector turned with them (zero for kind 1).
void OutilDecalage(NoyauAncien& k, int genre, const int* numeros, int entree, const float* valeurs, float* out);
void AxeTourneVecteur(NoyauAncien& k, int n, const float* rotatifs, float* v);
void OutilRepere(NoyauAncien& k, int outil, const float* rotatifs, float* out);
void OutilDirection(NoyauAncien& k, int outil, const float* rotatifs, float* out);
void MachineVersTable(NoyauAncien& k, const float* p, const float* rotatifs, float* out);
void TableVersMachine(NoyauAncien& k, const float* p, const float* rotatifs, float* out);
void TableMatrices(NoyauAncien& k, const float* rotatifs, float* R, float* T, float* R2, float* T2);
int AxesMatrices(NoyauAncien& k, const float* rotatifs, float (*matrices)[9], float (*vecteurs)[3]);
void AxesVersPointOutil(NoyauAncien& k, const int* numeros, int outil, const float* lineaires, const float* valeurs,
                        float* out);
void PointOutilVersAxes(NoyauAncien& k, const int* numeros, int outil, const float* point, const float* valeurs,
                        float* out);
void PointVersChaine(NoyauAncien& k, const float* point, const float* valeurs, float* out);
void AxesVersPointChaine(NoyauAncien& k, const float* valeurs, float* out);
void AxesPourCible(NoyauAncien& k, const int* numeros, int outil, const float* cible, const float* courants,
                   const float* seconds, const float* delta, float* out);
void CorrectionLineaire(NoyauAncien& k, const int* numeros, int outil, const float* point, const float* position,
                        const float* seconds, float* out);
void AxesRotatifsPourDirection(NoyauAncien& k, const float* direction, float* out);
void AxesRotatifsResout(NoyauAncien& k, const float* direction, float* out);
float AngleCible(NoyauAncien& k, int axe, float courant, float programme, int sens);
float AngleNormalise(NoyauAncien& k, int axe, float angle);
int PasAxeRotatif(NoyauAncien& k, int registre, const float* centre, const float* debut, const float* fin);
int PasInterpolation(NoyauAncien& k, int* nombre);
void RegistresEsclaves(NoyauAncien& k, float* valeurs);
// The axis values of the current tool point (the inverse kinematics), clamped to the limits.
void RecalculeAxes(NoyauAncien& k, const float* point, float* valeurs);
void BorneAxes(NoyauAncien& k, float* valeurs);
void PositionPrecedente(NoyauAncien& k, float* p);
int PointCopieSiMouvement(const void* element, float* a, const float* b);
