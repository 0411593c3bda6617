<!-- PAGE -->
<xsl:value-of select=" NCOutilNom__0__3" />
<xsl:value-of select="NCOutilNom__1__x"/>
<xsl:value-of select="__"/>
<xsl:value-of select="NCImportImage11__0__0"/>
<xsl:value-of select="NCCassee
"/>
</ITEM>
</AUCTIONBLOCK>
