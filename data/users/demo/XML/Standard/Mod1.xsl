<?xml version="1.0" encoding="iso-8859-1"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!--PAGE : Plan -->
<xsl:template match="/">
<xsl:for-each select="AUCTIONBLOCK/ITEM">
<div class="page">
<div class="bandeau">
<span class="titre">Process plan</span>
<span class="numero">
<xsl:value-of select="NCNumeroDePage__0__0"/>
</span>
</div>
<div class="bloc societe">
<div class="societe-nom">
<xsl:value-of select="NCSocieteNom__0__0"/>
</div>
<div>
<xsl:value-of select="NCSocieteAdresse__0__0"/>
</div>
<div>
<xsl:value-of select="NCSocieteTel__0__0"/>
</div>
</div>
<div class="bloc">
<div class="champ"><span class="libelle">Plan</span>
<span class="valeur plan">
<xsl:value-of select="NCGammeNom__0__0"/>
</span></div>
<div class="champ"><span class="libelle">User</span>
<span class="valeur utilisateur">
<xsl:value-of select="NCUtilisateurNom__0__0"/>
</span></div>
<div class="champ"><span class="libelle">Written</span>
<span class="valeur date">
<xsl:value-of select="NCDateCreation__0__0"/>
</span></div>
</div>
<h2>Machine</h2>
<table class="machines">
<tr><th>Machine</th><th>Controller</th></tr>
<xsl:if test="NCMachineNom__0__0 != ''">
<tr>
<td class="machine">
<xsl:value-of select="NCMachineNom__0__0"/>
</td>
<td class="controleur">
<xsl:value-of select="NCMachineControlleur__0__0"/>
</td>
</tr>
</xsl:if>
</table>
<h2>Stock and fixtures</h2>
<table class="objets">
<tr><th>Stock</th><th>Made of</th><th>Extent</th></tr>
<xsl:if test="NCBrutNom__0__0 != ''">
<tr>
<td class="brut">
<xsl:value-of select="NCBrutNom__0__0"/>
</td>
<td class="brut-type">
<xsl:value-of select="NCBrutType__0__0"/>
</td>
<td class="brut-dim">
<xsl:value-of select="NCBrutDim__0__0"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCBrutNom__0__1 != ''">
<tr>
<td class="brut">
<xsl:value-of select="NCBrutNom__0__1"/>
</td>
<td class="brut-type">
<xsl:value-of select="NCBrutType__0__1"/>
</td>
<td class="brut-dim">
<xsl:value-of select="NCBrutDim__0__1"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCBrutNom__0__2 != ''">
<tr>
<td class="brut">
<xsl:value-of select="NCBrutNom__0__2"/>
</td>
<td class="brut-type">
<xsl:value-of select="NCBrutType__0__2"/>
</td>
<td class="brut-dim">
<xsl:value-of select="NCBrutDim__0__2"/>
</td>
</tr>
</xsl:if>
</table>
<table class="objets">
<tr><th>Fixture</th><th>Made of</th><th>Extent</th></tr>
<xsl:if test="NCBrideNom__0__0 != ''">
<tr>
<td class="bride">
<xsl:value-of select="NCBrideNom__0__0"/>
</td>
<td class="bride-type">
<xsl:value-of select="NCBrideType__0__0"/>
</td>
<td class="bride-dim">
<xsl:value-of select="NCBrideDim__0__0"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCBrideNom__0__1 != ''">
<tr>
<td class="bride">
<xsl:value-of select="NCBrideNom__0__1"/>
</td>
<td class="bride-type">
<xsl:value-of select="NCBrideType__0__1"/>
</td>
<td class="bride-dim">
<xsl:value-of select="NCBrideDim__0__1"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCBrideNom__0__2 != ''">
<tr>
<td class="bride">
<xsl:value-of select="NCBrideNom__0__2"/>
</td>
<td class="bride-type">
<xsl:value-of select="NCBrideType__0__2"/>
</td>
<td class="bride-dim">
<xsl:value-of select="NCBrideDim__0__2"/>
</td>
</tr>
</xsl:if>
</table>
<h2>Plan elements</h2>
<table class="elements">
<tr><th>Element</th></tr>
<xsl:if test="NCGammeListe__0__0 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__0"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__1 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__1"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__2 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__2"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__3 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__3"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__4 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__4"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__5 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__5"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__6 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__6"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__7 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__7"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__8 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__8"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__9 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__9"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__10 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__10"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCGammeListe__0__11 != ''">
<tr>
<td class="element">
<xsl:value-of select="NCGammeListe__0__11"/>
</td>
</tr>
</xsl:if>
</table>
</div>
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
