modele=XHMCLP\mandrin.stl
placement=x,12.5,1,2
corps=1,300,2
element1=xz,3
revolution=y,mandrin
inconnu
