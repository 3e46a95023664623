/*
 * Builds the PDF file names and splits a heat-generator entry into circuit name and kind for the
 * heating-curve name.
 */
#include "editor/documents/Dokumentname.h"

#include "common/TBib.h"

QString DokumentName(const QString& sProjektName, const QString& sMitte, const QString& sWort,
                     const QString& sProjektID) {
    // The ending is added after Text2Dateiname, so that the name cleaning cannot touch it.
    return TBib::Text2Dateiname(sProjektName + QLatin1Char('-') + sMitte + QLatin1Char('-') + sWort +
                                QStringLiteral("-ID") + sProjektID) +
           QStringLiteral(".pdf");
}

THeizkurvenKreis HeizkurvenKreisAusEintrag(const QString& sEintrag) {
    THeizkurvenKreis k;
    const qsizetype iSemikolon = sEintrag.indexOf(QLatin1Char(';'));
    if (iSemikolon >= 0) {
        // Skips the semicolon and the character after it: in "Therme; Bad>>>Zentral" the name runs
        // from 8 up to 11, "Bad".
        const qsizetype iVon = iSemikolon + 2;
        qsizetype iBis = sEintrag.indexOf(QStringLiteral(">>>"), iVon);
        if (iBis < 0)
            iBis = sEintrag.size();
        if (iVon < iBis)
            k.sName = sEintrag.mid(iVon, iBis - iVon);
    }
    k.sArt = QStringLiteral("Einzel");
    if (sEintrag.contains(QStringLiteral("Zentral")))
        k.sArt = QStringLiteral("Zentral");
    // Tested last, so Mischer wins when the entry contains both words.
    if (sEintrag.contains(QStringLiteral("Mischer")))
        k.sArt = QStringLiteral("Mischer");
    return k;
}

QString HeizkurveDokumentName(const QString& sProjektName, const QString& sProjektID, const QString& sEintrag) {
    const THeizkurvenKreis k = HeizkurvenKreisAusEintrag(sEintrag);
    return TBib::Text2Dateiname(sProjektName + QStringLiteral("-Heizkurve-ID") + sProjektID + QLatin1Char('-') +
                                k.sName + QLatin1Char('-') + k.sArt) +
           QStringLiteral(".pdf");
}
