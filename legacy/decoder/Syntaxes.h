#pragma once
// The syntax readers: the program syntax of each controller family (its words and their
// decoder functions, number formats, numbered G and M functions, integer and real settings,
// syntax characters), written into the configuration tables when a configuration names its
// controller type. They do not clear the tables first.
struct NoyauAncien;

void SyntaxeParDefaut(NoyauAncien& k);
void SyntaxeFanuc(NoyauAncien& k);
void SyntaxeSinumerik(NoyauAncien& k);
void SyntaxeSinum8M(NoyauAncien& k);
void SyntaxeFidia(NoyauAncien& k);
void SyntaxeMaho(NoyauAncien& k);
void SyntaxeHeiden(NoyauAncien& k);
void SyntaxePlasma(NoyauAncien& k);
void SyntaxeGenelec(NoyauAncien& k);
