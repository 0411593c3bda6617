avant
%
%10
N10 G0 X0
%20
N1 G1 X5
