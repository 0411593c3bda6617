# The chuck of the sample lathe: one body of revolution about Z
modele=XHMCLP\mandrin.stl
numero=1
placement=z,0,0,-30
corps=1
revolution=z
