<?xml version="1.0" encoding="iso-8859-1"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!--PAGE : Outils -->
<xsl:template match="/">
<xsl:for-each select="AUCTIONBLOCK/ITEM">
<div class="page">
<div class="bandeau">
<span class="titre">Tools used</span>
<span class="numero">
<xsl:value-of select="NCNumeroDePage__0__0"/>
</span>
</div>
<table class="outils">
<tr><th>T</th><th>Tool</th><th>Type</th><th>Diameter</th><th>Corner radius</th><th>Cutting length</th><th>Feed min</th><th>Feed max</th><th>Speed min</th><th>Speed max</th><th>Time</th><th>Library</th></tr>
<xsl:if test="NCOutilUtiliseNumero__0__0 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__0"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__0"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__0"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__0"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__0"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__0"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__0"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__0"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__0"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__0"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__0"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__0"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__1 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__1"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__1"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__1"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__1"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__1"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__1"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__1"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__1"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__1"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__1"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__1"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__1"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__2 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__2"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__2"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__2"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__2"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__2"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__2"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__2"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__2"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__2"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__2"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__2"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__2"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__3 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__3"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__3"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__3"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__3"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__3"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__3"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__3"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__3"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__3"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__3"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__3"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__3"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__4 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__4"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__4"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__4"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__4"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__4"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__4"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__4"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__4"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__4"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__4"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__4"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__4"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__5 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__5"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__5"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__5"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__5"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__5"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__5"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__5"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__5"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__5"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__5"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__5"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__5"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__6 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__6"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__6"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__6"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__6"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__6"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__6"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__6"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__6"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__6"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__6"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__6"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__6"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCOutilUtiliseNumero__0__7 != ''">
<tr>
<td class="numero">
<xsl:value-of select="NCOutilUtiliseNumero__0__7"/>
</td>
<td class="reference">
<xsl:value-of select="NCOutilUtiliseReference__0__7"/>
</td>
<td class="type">
<xsl:value-of select="NCOutilUtiliseType__0__7"/>
</td>
<td class="diametre">
<xsl:value-of select="NCOutilUtiliseDiametre__0__7"/>
</td>
<td class="rayon">
<xsl:value-of select="NCOutilUtiliseRayonTore__0__7"/>
</td>
<td class="longueur">
<xsl:value-of select="NCOutilUtiliseLgUtile__0__7"/>
</td>
<td class="avance-min">
<xsl:value-of select="NCOutilUtiliseAvMin__0__7"/>
</td>
<td class="avance-max">
<xsl:value-of select="NCOutilUtiliseAvMax__0__7"/>
</td>
<td class="rotation-min">
<xsl:value-of select="NCOutilUtiliseRotMin__0__7"/>
</td>
<td class="rotation-max">
<xsl:value-of select="NCOutilUtiliseRotMax__0__7"/>
</td>
<td class="temps">
<xsl:value-of select="NCOutilUtiliseTpsUsin__0__7"/>
</td>
<td class="bibliotheque">
<xsl:value-of select="NCOutilUtiliseParentLib__0__7"/>
</td>
</tr>
</xsl:if>
</table>
</div>
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
