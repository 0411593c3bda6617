[[bride]]




[Version]

Version ft = 0.2
Version = 1.0




[General]

num = 0
nom = etau_100.clp
couleur = 7 9868900,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
objet_set_tol = 1.000000
objet_set_tol_revol = 2.000000
element taille = 3




[element 0:nouvelle_section]

couleur = 7 9868900,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
type = 1
bmin = -40.000000 -30.000000 -40.000000
bmax = 80.000000 50.000000 -20.000000
rmin = 0.000000
rmax = 0.000000
lmin = 0.000000
lmax = 0.000000
offset = 0
offset_value = 10.000000
offset_zmini = 0.000000
offset_dir = 4
Nom = 
Format = 0
TolPiece = 0.200000
TolPieceRevol = 0.500000
Layer sel = 0..255;
Repere = 0
m_s_repere = 
Repere particulier 0 = 1.000000;0.000000;0.000000;
Repere particulier 1 = 0.000000;1.000000;0.000000;
Repere particulier 2 = 0.000000;0.000000;1.000000;
Repere particulier 3 = 0.000000;0.000000;0.000000;
Rotation = 0.000000;0.000000;0.000000;
Translation = 0.000000 0.000000 0.000000
Symetrie = 3
Echelle = 0
profil nom = 
profil axe = 4
revolution_axe_modele = 2
revolution_axe_rotation = 2
objet_origine_correct = 1
objet_refacetise_correct = 0
objet_approx_correct = 0
validation_complete = 1




[element 1:nouvelle_section]

couleur = 7 9868900,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
type = 1
bmin = -40.000000 -30.000000 -20.000000
bmax = 80.000000 -10.000000 0.000000
rmin = 0.000000
rmax = 0.000000
lmin = 0.000000
lmax = 0.000000
offset = 0
offset_value = 10.000000
offset_zmini = 0.000000
offset_dir = 4
Nom = 
Format = 0
TolPiece = 0.200000
TolPieceRevol = 0.500000
Layer sel = 0..255;
Repere = 0
m_s_repere = 
Repere particulier 0 = 1.000000;0.000000;0.000000;
Repere particulier 1 = 0.000000;1.000000;0.000000;
Repere particulier 2 = 0.000000;0.000000;1.000000;
Repere particulier 3 = 0.000000;0.000000;0.000000;
Rotation = 0.000000;0.000000;0.000000;
Translation = 0.000000 0.000000 0.000000
Symetrie = 3
Echelle = 0
profil nom = 
profil axe = 4
revolution_axe_modele = 2
revolution_axe_rotation = 2
objet_origine_correct = 1
objet_refacetise_correct = 0
objet_approx_correct = 0
validation_complete = 1




[element 2:nouvelle_section]

couleur = 7 9868900,1.000000,1.000000,0.300000,50.000000,0,0,1.000000,
type = 1
bmin = -40.000000 30.000000 -20.000000
bmax = 80.000000 50.000000 0.000000
rmin = 0.000000
rmax = 0.000000
lmin = 0.000000
lmax = 0.000000
offset = 0
offset_value = 10.000000
offset_zmini = 0.000000
offset_dir = 4
Nom = 
Format = 0
TolPiece = 0.200000
TolPieceRevol = 0.500000
Layer sel = 0..255;
Repere = 0
m_s_repere = 
Repere particulier 0 = 1.000000;0.000000;0.000000;
Repere particulier 1 = 0.000000;1.000000;0.000000;
Repere particulier 2 = 0.000000;0.000000;1.000000;
Repere particulier 3 = 0.000000;0.000000;0.000000;
Rotation = 0.000000;0.000000;0.000000;
Translation = 0.000000 0.000000 0.000000
Symetrie = 3
Echelle = 0
profil nom = 
profil axe = 4
revolution_axe_modele = 2
revolution_axe_rotation = 2
objet_origine_correct = 1
objet_refacetise_correct = 0
objet_approx_correct = 0
validation_complete = 1


[Specifique_Bride]

calcul_bride_revo = 0
