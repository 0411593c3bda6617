# The IGES parts of these tests, written by OpenCASCADE's DRAW (occt-draw -b -f pieces.tcl).
pload MODELING XSDRAW
ptorus tore 30 8
brepiges tore tore.igs
nurbsconvert toren tore
brepiges toren tore_nurbs.igs
box b 40 40 20
pcylinder c 5 40
ttranslate c 20 20 -10
bcut trou b c
brepiges trou boite_trou.igs
pcone cone 10 0 20
brepiges cone cone.igs
pcylinder c1 10 30
pcylinder c2 5 20
trotate c2 0 0 0 1 0 0 90
ttranslate c2 0 0 15
bfuse fus c1 c2
brepiges fus fusion.igs
box b2 40 40 20
pcylinder c3 8 40
ttranslate c3 20 20 -10
bcut t2 b2 c3
explode t2 e
blend cong t2 3 t2_1
brepiges cong conge.igs
psphere sph 25
brepiges sph sphere.igs
circle ci1 0 0 0 0 0 1 10
circle ci2 0 0 30 0 0 1 5
mkedge e1 ci1
mkedge e2 ci2
wire w1 e1
wire w2 e2
thrusections loft 1 1 w1 w2
brepiges loft loft.igs
foreach s {tore toren trou cone fus cong sph loft} { puts "$s [lindex [vprops $s] 2]" }
