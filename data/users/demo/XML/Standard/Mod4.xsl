<?xml version="1.0" encoding="iso-8859-1"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!--PAGE : Images -->
<xsl:template match="/">
<xsl:for-each select="AUCTIONBLOCK/ITEM">
<div class="page">
<div class="bandeau">
<span class="titre">Pictures</span>
<span class="numero">
<xsl:value-of select="NCNumeroDePage__0__0"/>
</span>
</div>
<h2>Machine</h2>
<xsl:if test="NCMachineImage__0__0 != ''">
<img class="machine">
<xsl:attribute name="src">
<xsl:value-of select="NCMachineImage__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<h2>Stock</h2>
<xsl:if test="NCBrutImage__0__0 != ''">
<img class="brut">
<xsl:attribute name="src">
<xsl:value-of select="NCBrutImage__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<xsl:if test="NCBrutImage__0__1 != ''">
<img class="brut">
<xsl:attribute name="src">
<xsl:value-of select="NCBrutImage__0__1"/>
</xsl:attribute>
</img>
</xsl:if>
<h2>Fixtures</h2>
<xsl:if test="NCBrideImage__0__0 != ''">
<img class="bride">
<xsl:attribute name="src">
<xsl:value-of select="NCBrideImage__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<xsl:if test="NCBrideImage__0__1 != ''">
<img class="bride">
<xsl:attribute name="src">
<xsl:value-of select="NCBrideImage__0__1"/>
</xsl:attribute>
</img>
</xsl:if>
<h2>Parts</h2>
<xsl:if test="NCModeleImage__0__0 != ''">
<img class="modele">
<xsl:attribute name="src">
<xsl:value-of select="NCModeleImage__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<xsl:if test="NCModeleImage__0__1 != ''">
<img class="modele">
<xsl:attribute name="src">
<xsl:value-of select="NCModeleImage__0__1"/>
</xsl:attribute>
</img>
</xsl:if>
<h2>Imported pictures</h2>
<xsl:if test="NCImportImage01__0__0 != ''">
<img class="import">
<xsl:attribute name="src">
<xsl:value-of select="NCImportImage01__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<xsl:if test="NCImportImage02__0__0 != ''">
<img class="import">
<xsl:attribute name="src">
<xsl:value-of select="NCImportImage02__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<xsl:if test="NCImportImage03__0__0 != ''">
<img class="import">
<xsl:attribute name="src">
<xsl:value-of select="NCImportImage03__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
<xsl:if test="NCImportImage04__0__0 != ''">
<img class="import">
<xsl:attribute name="src">
<xsl:value-of select="NCImportImage04__0__0"/>
</xsl:attribute>
</img>
</xsl:if>
</div>
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
