#pragma once

#include <QString>

// Names of the PDF documents the editor writes. The documents tab and the project manager find a
// project's documents only by "-ID<identifier>" in the name, so every report builds its name here.

// The report words of the circuit reports and forms.
namespace Berichtswort {
inline const QString Einstellwerte = QStringLiteral("Einstellwerte");
inline const QString EinstellwerteFBH = QStringLiteral("Einstellw-FBH");
inline const QString Raumheizlast = QStringLiteral("Raumheizlast");
inline const QString Einkaufsliste = QStringLiteral("Einkaufsliste");
inline const QString VdzEinzel = QStringLiteral("VDZ-Bestätigung-Einz");
inline const QString VdzEffizienzhaus = QStringLiteral("VDZ-Bestätigung-Effi");
inline const QString VdzEffizienzhausAuswahl = QStringLiteral("VDZ-Bestätigung-Eff");
} // namespace Berichtswort

// "<project>-<middle>-<word>-ID<id>.pdf", made file-name-safe (TBib::Text2Dateiname).
QString DokumentName(const QString& sProjektName, const QString& sMitte, const QString& sWort,
                     const QString& sProjektID);

// The circuit name and kind in an entry of the heat-generator list ("<generator>; <circuit>>>><kind>").
struct THeizkurvenKreis {
    QString sName; // from the second character after the first ";" up to ">>>"
    QString sArt;  // "Einzel", "Zentral" or "Mischer"
};
THeizkurvenKreis HeizkurvenKreisAusEintrag(const QString& sEintrag);

// "<project>-Heizkurve-ID<id>-<circuit>-<kind>.pdf", made file-name-safe.
QString HeizkurveDokumentName(const QString& sProjektName, const QString& sProjektID, const QString& sEintrag);
