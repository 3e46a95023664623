// Room heat loads from another program: grid rows, partner file, parts and the room record.

#include "editor/imports/Raumheizlastimport.h"

#include "common/TBib.h"

#include "platform/sys/TextCodec.h"

#include <array>

namespace {

constexpr double dLuftWaerme = 0.34; // Wh/(m³K): heat capacity of air per volume

TImportZeile& Zeile(QList<TImportZeile>& zeilen, qsizetype i) {
    while (zeilen.size() <= i)
        zeilen.append(TImportZeile());
    return zeilen[i];
}

// The grid columns 0 to 9 in order, for pasted text.
QString* Spalte(TImportZeile& z, int iSpalte) {
    std::array<QString*, 10> s{&z.sID, &z.sRaum, &z.sRaumNr, &z.sGeschoss, &z.sFlaeche,
                               &z.sTi, &z.sN,    &z.sLWV,    &z.sHeizlast, &z.sSpezHL};
    return iSpalte >= 0 && iSpalte < int(s.size()) ? s[size_t(iSpalte)] : nullptr;
}

} // namespace

TImportArt ImportArt(const QString& sKopfzeile) {
    if (sKopfzeile.contains(QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Transmission")))
        return TImportArt::Lueftung;
    if (sKopfzeile.contains(QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Fl")))
        return TImportArt::Raeume;
    return TImportArt::Unbekannt;
}

QString PartnerDatei(const QString& sRaumdatei) {
    return sRaumdatei.left(qMax<qsizetype>(0, sRaumdatei.size() - 5)) + QStringLiteral("2.csv");
}

QStringList DateiZeilen(const QByteArray& inhalt) {
    return platform::splitTextLines(platform::decodeExternalText(inhalt));
}

QString WandleUmlaute(const QString& s) {
    // The second byte of each letter's UTF-8 pair, read as Latin-1 or as Windows-1252.
    struct Paar {
        char16_t cLatin1, cCp1252, cBuchstabe;
    };
    static constexpr Paar paare[] = {{0xA4, 0xA4, u'ä'},   {0xB6, 0xB6, u'ö'},   {0xBC, 0xBC, u'ü'},
                                     {0x9F, 0x178, u'ß'},  {0x84, 0x201E, u'Ä'}, {0x96, 0x2013, u'Ö'},
                                     {0x9C, 0x153, u'Ü'}};
    QString t = s;
    for (const Paar& p : paare)
        for (const char16_t c : {p.cLatin1, p.cCp1252})
            t.replace(QString(QChar(0xC3)) + QChar(c), QString(QChar(p.cBuchstabe)));
    return t;
}

QList<TImportZeile> RaumZeilen(const QStringList& slDatei) {
    QList<TImportZeile> zeilen;
    for (qsizetype i = 1; i < slDatei.size(); ++i) {
        const QString& s = slDatei.at(i);
        auto f = [&s](int n) { return TBib::FeldAusListe(s, n); };
        TImportZeile z;
        z.sID = f(1);
        z.sRaum = WandleUmlaute(f(2));
        z.sRaumNr = f(3) + QLatin1Char('.');
        z.sGeschoss = f(4);
        z.sFlaeche = f(5);
        z.sTi = f(6);
        z.sN = f(7);
        z.sHeizlast = f(9);
        z.sSpezHL = f(10);
        zeilen.append(z);
    }
    return zeilen;
}

void SetzeLueftung(QList<TImportZeile>& zeilen, const QStringList& slDatei) {
    for (qsizetype i = 1; i < slDatei.size(); ++i)
        Zeile(zeilen, i - 1).sLWV = TBib::FeldAusListe(slDatei.at(i), 7);
}

void FuegeTextEin(QList<TImportZeile>& zeilen, const QString& sText) {
    const QStringList l = platform::splitTextLines(sText);
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QStringList felder = l.at(i).split(QLatin1Char('\t'));
        TImportZeile& z = Zeile(zeilen, i);
        for (int c = 0; c < felder.size(); ++c)
            if (QString* p = Spalte(z, c))
                *p = felder.at(c);
    }
    for (TImportZeile& z : zeilen)
        z.sRaumNr = KuerzeRaumNr(z.sRaumNr);
}

QString GeschossAusNummer(const QString& sNummer) {
    if (sNummer == QLatin1String("-1"))
        return QStringLiteral("KG");
    if (sNummer == QLatin1String("0"))
        return QStringLiteral("EG");
    if (sNummer == QLatin1String("1"))
        return QStringLiteral("OG");
    return QStringLiteral("OG") + sNummer;
}

QString TeilAusRaumNr(const QString& sRaumNr, int iTeil) {
    const qsizetype p = sRaumNr.indexOf(QLatin1Char('.')) + 1; // position from 1, 0: none
    if (p == 0)
        return QString();
    if (iTeil == 1)
        return p >= 3 ? sRaumNr.mid(p - 3, 2) : QString();
    if (iTeil == 2)
        return p >= 2 ? sRaumNr.mid(p, 2) : QString();
    return QString();
}

QString KuerzeRaumNr(const QString& sRaumNr) {
    return sRaumNr.size() > 9 ? sRaumNr.left(6) : sRaumNr;
}

double RaumVolumen(double dLWV, double dN, double dTi, double dTe) {
    const double dTeiler = dLuftWaerme * dN * (dTi - dTe);
    return dTeiler > 0 ? TBib::Runde2(dLWV / dTeiler) : 0;
}

bool WirdImportiert(const TImportZeile& z) {
    return !z.sRaum.isEmpty() && !z.sHKID.isEmpty();
}

TQOR_VolumenZeile RaumSatz(const TImportZeile& z, const QString& sPjID, const QString& sRaumID,
                           double dAussenTempNorm) {
    TQOR_VolumenZeile r;
    r.sPjID = sPjID;
    r.sHKID = z.sHKID;
    r.sRaumID = sRaumID;
    r.sNutzungsart = z.sID;
    r.sRaumName = z.sRaum;
    r.sAussentemperatur = TBib::FloatToStr(dAussenTempNorm);
    r.sRaumtemperatur = z.sTi;
    r.sLuftwechselrate = z.sN;
    r.sFlaeche = z.sFlaeche;
    r.sCBManGrundFl = QStringLiteral("x");
    r.sGeschoss = GeschossAusNummer(z.sGeschoss);
    r.sWNr = TeilAusRaumNr(z.sRaumNr, 1);
    r.sRNr = TeilAusRaumNr(z.sRaumNr, 2);
    r.sVolumen = TBib::FloatToStr(
        RaumVolumen(TBib::Text2Zahl(z.sLWV), TBib::Text2Zahl(z.sN), TBib::Text2Zahl(z.sTi), dAussenTempNorm));
    r.sManHeizLast = z.sHeizlast;
    r.sCBManEingabe = QStringLiteral("x");
    r.sSpezRaumHeizL = z.sSpezHL;
    r.sHeizlastLuefV = z.sLWV;
    return r;
}
