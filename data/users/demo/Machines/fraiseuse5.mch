[[Machine OrvanixXP]]




[Version]


Version ft = 0.2
Version = 0.2




[General]

Cinematique = fraiseuse5
Controleur = fraisage5_iso\control.lvo
Repertoire memoire = 
Fichier outil = fraisage.lib
Fichier variable = 




[Canal_0:nouvelle_section]

Numero = 0
Mode avance rapide = 0
Correspondance LVO taille = 9
Correspondance LVO 0 = X
Correspondance LVO 1 = Y
Correspondance LVO 2 = Z
Correspondance LVO 3 = B
Correspondance LVO 4 = C
Correspondance LVO 5 = <undef>
Correspondance LVO 6 = <undef>
Correspondance LVO 7 = <undef>
Correspondance LVO 8 = <undef>
axes principaux = 0,1,2,1,1,1


[Canal_0:Correction de rayon]



[Canal_0:Tolerance Machine]

decoupage G2G3 = 0.010000
decoupage mouv rotatif = 0.500000
decoupage mouv rotatif en rapide = 5.000000
decoupage mouvement lineaire tricept = 4.000000
decoupage des nurbs = 0.010000
nombre de point max = 500
erreur maxi interpo = 0.010000
mouvement mini = 0.000000
mouvement mini correction rayon = 0.010000
use filtre traj = 1
