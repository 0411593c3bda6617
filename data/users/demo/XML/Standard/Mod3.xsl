<?xml version="1.0" encoding="iso-8859-1"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<!--PAGE : Programmes -->
<xsl:template match="/">
<xsl:for-each select="AUCTIONBLOCK/ITEM">
<div class="page">
<div class="bandeau">
<span class="titre">Programs and axes</span>
<span class="numero">
<xsl:value-of select="NCNumeroDePage__0__0"/>
</span>
</div>
<h2>Programs</h2>
<table class="programmes">
<tr><th>Program</th><th>Steps</th><th>Time</th><th>Size</th></tr>
<xsl:if test="NCProgrammeNom__0__0 != ''">
<tr>
<td class="programme">
<xsl:value-of select="NCProgrammeNom__0__0"/>
</td>
<td class="pas">
<xsl:value-of select="NCProgrammeBloc__0__0"/>
</td>
<td class="temps">
<xsl:value-of select="NCProgrammeTempsUsinage__0__0"/>
</td>
<td class="taille">
<xsl:value-of select="NCProgrammeTaille__0__0"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCProgrammeNom__0__1 != ''">
<tr>
<td class="programme">
<xsl:value-of select="NCProgrammeNom__0__1"/>
</td>
<td class="pas">
<xsl:value-of select="NCProgrammeBloc__0__1"/>
</td>
<td class="temps">
<xsl:value-of select="NCProgrammeTempsUsinage__0__1"/>
</td>
<td class="taille">
<xsl:value-of select="NCProgrammeTaille__0__1"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCProgrammeNom__0__2 != ''">
<tr>
<td class="programme">
<xsl:value-of select="NCProgrammeNom__0__2"/>
</td>
<td class="pas">
<xsl:value-of select="NCProgrammeBloc__0__2"/>
</td>
<td class="temps">
<xsl:value-of select="NCProgrammeTempsUsinage__0__2"/>
</td>
<td class="taille">
<xsl:value-of select="NCProgrammeTaille__0__2"/>
</td>
</tr>
</xsl:if>
</table>
<h2>Axes</h2>
<table class="axes">
<tr><th>Axis</th><th>Travel min</th><th>Travel max</th></tr>
<xsl:if test="NCMachineNomAxe__0__0 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__0"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__0"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__0"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__1 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__1"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__1"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__1"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__2 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__2"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__2"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__2"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__3 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__3"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__3"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__3"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__4 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__4"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__4"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__4"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__5 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__5"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__5"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__5"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__6 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__6"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__6"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__6"/>
</td>
</tr>
</xsl:if>
<xsl:if test="NCMachineNomAxe__0__7 != ''">
<tr>
<td class="axe">
<xsl:value-of select="NCMachineNomAxe__0__7"/>
</td>
<td class="course-min">
<xsl:value-of select="NCMachineCourseMin__0__7"/>
</td>
<td class="course-max">
<xsl:value-of select="NCMachineCourseMax__0__7"/>
</td>
</tr>
</xsl:if>
</table>
</div>
</xsl:for-each>
</xsl:template>
</xsl:stylesheet>
