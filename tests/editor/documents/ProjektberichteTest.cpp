// The circuit reports as PDFs: titles, blocks, row values in their formats and the per-row rules;
// and their print queries on a real project database.

#include "editor/documents/Druckabfragen.h"
#include "editor/documents/TProjektberichte.h"

#include "common/Zeilenschreiber.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"

#include "tests/support/BerichtPruefung.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform::report;

namespace {

const QString sPj = QStringLiteral("73717800000001");
const QString sHK = QStringLiteral("73717800000010");

TQOR_HK_VentileZeile Heizkoerper(const char* sRaum, const char* sGeschoss, qint64 iGeschoss, const char* sRNr) {
    TQOR_HK_VentileZeile h;
    h.sPjId = sPj;
    h.sHKID = sHK;
    h.sHKName = QStringLiteral("HK 1");
    h.sRaumName = QString::fromUtf8(sRaum);
    h.sGeschoss = QString::fromUtf8(sGeschoss);
    h.iGeschoss4P = iGeschoss;
    h.sWNr = QStringLiteral("1");
    h.sRNr = QString::fromUtf8(sRNr);
    h.sBauart = QStringLiteral("Flachheizkörper");
    h.sHKKomplett = QStringLiteral("Typ 22 600/1000");
    h.sFlaeche = QStringLiteral("18,5");
    h.sAnteilRHL = QStringLiteral("1250");
    h.sRuecklTemp = QStringLiteral("55");
    h.sNormLeistungKor = QStringLiteral("1622,6");
    h.sUeberdim = QStringLiteral("1,3");
    h.sVHersteller = QStringLiteral("Beispiel");
    h.sVTyp = QStringLiteral("TV generisch");
    h.sVAnschluss = QStringLiteral("DN 15");
    h.sEntfernung = QStringLiteral("mittel");
    h.sDpv = QStringLiteral("87,6");
    h.sM_str = QStringLiteral("45,93");
    h.dM_str_min = 0.7655;
    h.sKv = QStringLiteral("0,16");
    h.sVe = QStringLiteral("3,5");
    h.sVeFBH = QStringLiteral("2,25");
    h.sVerteiler = QStringLiteral("HKV EG");
    h.sVertTyp = QStringLiteral("Edelstahl 6");
    h.sVeText = QStringLiteral("ok");
    return h;
}

TDruckDaten Daten() {
    TDruckDaten d;
    d.projekt.sID = sPj;
    d.projekt.sProjektname = QStringLiteral("Haus Linde");
    d.projekt.sFirmaAus = QStringLiteral("Planbüro Nord");
    d.projekt.sNameAus = QStringLiteral("Berger");
    d.projekt.sVornameAus = QStringLiteral("Anna");
    d.projekt.sStrasseObj = QStringLiteral("Lindenweg 3");
    d.projekt.sPLZObj = QStringLiteral("12345");
    d.projekt.sOrtObj = QStringLiteral("Musterstadt");
    d.projekt.sBjGebaeude = QStringLiteral("1972");
    d.projekt.sKlimaTempObj = QStringLiteral("-12");
    d.projekt.sPDatum = QStringLiteral("01.12.2026");
    d.projekt.sWBRZuschlag = QStringLiteral("0,05");
    TQOR_VolumenZeile k;
    k.sPjID = sPj;
    k.sHKID = sHK;
    k.sHKName = QStringLiteral("HK 1");
    k.sPTyp = QStringLiteral("Stufenpumpe");
    k.sFoerderhPumpeErf = QStringLiteral("123,4");
    k.sFoerderhPumpeErfM = QStringLiteral("1,234");
    k.sVolStrom = QStringLiteral("420,6");
    k.sSonderEBDruckVor = QStringLiteral("12,2");
    k.sSonderEBDruckNach = QStringLiteral("34,7");
    k.sGewVorlaufTemp = QStringLiteral("70");
    k.sFlaeche = QStringLiteral("92,4");
    k.sBerechnRaumHeizL = QStringLiteral("5,2345");
    k.sHeizlastLuefV = QStringLiteral("1,46");
    k.sHeizlastTransV = QStringLiteral("3,32");
    k.dTranWBR = 0.44;
    d.kreis = k;
    d.ventile = {Heizkoerper("Wohnen", "EG", 2, "01"), Heizkoerper("Küche", "EG", 2, "02")};
    return d;
}

// The report laid out and written as a PDF; its text as pdftotext reads it.
class Bericht {
public:
    explicit Bericht(const Report& r) : seiten(prepareReport(r)) {
        const QString sPfad = dir.filePath(QStringLiteral("b.pdf"));
        EXPECT_TRUE(exportPdf(seiten, sPfad));
        text = pdfText(sPfad);
    }
    QStringList texte() const {
        QStringList l;
        for (int i = 0; i < seiten.pageCount(); ++i)
            l << seiten.pageTexts(i);
        return l;
    }

    QTemporaryDir dir;
    PreparedReport seiten;
    QString text;
};

TEST(Projektberichte, SettingValuesOfARadiatorCircuit) {
    TDruckDaten d = Daten();
    d.ventile[1].sVHersteller = QStringLiteral("anderer hersteller");
    const Bericht b(ErstelleProjektbericht(TProjektbericht::Einstellwerte, d));
    EXPECT_TRUE(b.texte().contains(
        QStringLiteral(" Ergebnis der optimierten Hydraulik  -  Projekt: Haus Linde    Heizkreis: HK 1   ")));
    EXPECT_TRUE(b.text.contains(QStringLiteral("Ergebnis der optimierten Hydraulik"))) << qPrintable(b.text);
    for (const char* s : {"Thermostatventile - Ermittlung der Voreinstellwerte", "Planbüro Nord", "Berger, Anna",
                          "Baujahr:", "1972", "Stufenpumpe", "123", "1,23", "421", "5,2", "70", "Lindenweg 3",
                          "Seite 1/1", "Datum 01.12.2026", "1623", "46", "88", "0,16", "3,5"})
        EXPECT_TRUE(b.text.contains(QString::fromUtf8(s))) << s;
    const QStringList t = b.texte();
    // One valve maker of another make is left out; the other row shows its maker.
    EXPECT_EQ(t.count(QStringLiteral("Beispiel")), 1);
    // No regulator or valve: one pressure, the one after, beside "Druckverlust Sondereinbauten:".
    EXPECT_FALSE(t.contains(QStringLiteral("12")));
    EXPECT_TRUE(t.contains(QStringLiteral("35")));
    EXPECT_FALSE(t.contains(QStringLiteral("vor DDR/ÜS-/SR-Ventil:")));
    // Empty remarks: no summary.
    EXPECT_FALSE(t.contains(QStringLiteral("Bemerkungen")));

    d.kreis->sStrang = QStringLiteral("x");
    d.kreis->sDDRVorh = QStringLiteral("x");
    d.kreis->sAnmerkungen = QStringLiteral("Pumpe tauschen.");
    const Bericht z(ErstelleProjektbericht(TProjektbericht::Einstellwerte, d));
    const QStringList tz = z.texte();
    EXPECT_TRUE(tz.contains(QStringLiteral("Zentrale Pumpe für mehrere Heizkreise")));
    EXPECT_TRUE(tz.contains(QStringLiteral("vor Differenzdruckregler")));
    EXPECT_TRUE(tz.contains(QStringLiteral("nach Differenzdruckregler")));
    EXPECT_TRUE(tz.contains(QStringLiteral("12")));
    EXPECT_TRUE(z.text.contains(QStringLiteral("Pumpe tauschen.")));
    EXPECT_TRUE(tz.contains(QStringLiteral("Bemerkungen")));
}

TEST(Projektberichte, SettingValuesOfAnUnderfloorCircuit) {
    TDruckDaten d = Daten();
    d.ventile[0].sVHersteller = QStringLiteral("Anderer Hersteller");
    const Bericht b(ErstelleProjektbericht(TProjektbericht::EinstellwerteFBH, d));
    for (const char* s : {"Daten der Fußbodenheizung", "Verteilerventile - Ermittlung der Voreinstellwerte",
                          "HKV EG", "Edelstahl 6", "0,77", "2,25", "Druckverlust Sondereinbauten:"})
        EXPECT_TRUE(b.text.contains(QString::fromUtf8(s)) || b.texte().contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(b.text.contains(QStringLiteral("Heizkörpertyp")));
    // Every valve's maker is printed on the underfloor report, a maker without presetting rows too.
    EXPECT_EQ(b.texte().count(QStringLiteral("Anderer Hersteller")), 1);
}

// A room and one of its envelope rows as the print query stores them.
struct TRaumBauteilZeile {
    TQOR_VolumenZeile raum;
    std::optional<TQOR_Kor_MastdatZeile> flaeche;
};

// The lines as the heat-load report takes them: a room's lines follow each other.
QList<TBerichtsRaum> Raeume(const QList<TRaumBauteilZeile>& zeilen) {
    QList<TBerichtsRaum> l;
    for (const TRaumBauteilZeile& z : zeilen) {
        if (l.isEmpty() || l.last().raum.sRaumID != z.raum.sRaumID)
            l.append({z.raum, {}});
        if (z.flaeche)
            l.last().flaechen << TBerichtsFlaeche::Aus(*z.flaeche);
    }
    return l;
}

TRaumBauteilZeile Zeile(const char* sRaumID, const char* sName, const char* sLfd, const char* sDicke) {
    TRaumBauteilZeile z;
    z.raum.sPjID = sPj;
    z.raum.sHKID = sHK;
    z.raum.sRaumID = QString::fromLatin1(sRaumID);
    z.raum.sRaumName = QString::fromUtf8(sName);
    z.raum.sGeschoss = QStringLiteral("OG");
    z.raum.sFlaeche = QStringLiteral("14,2");
    z.raum.sVolumen = QStringLiteral("35,5");
    z.raum.sRaumtemperatur = QStringLiteral("20");
    z.raum.sHeizlastLuefV = QStringLiteral("211");
    z.raum.sHeizlastTransV = QStringLiteral("640");
    z.raum.dTranWBR = 71;
    z.raum.sBerechnRaumHeizL = QStringLiteral("922");
    z.raum.sManHeizLast = QStringLiteral("1500");
    z.raum.sSpezRaumHeizL = QStringLiteral("64,93");
    if (sLfd) {
        TQOR_Kor_MastdatZeile f;
        f.sNummer = sPj;
        f.sRaumID = z.raum.sRaumID;
        f.sLfdNr0 = QString::fromLatin1(sLfd);
        f.sGeschoss = QStringLiteral("falsch");
        f.sHR = QStringLiteral("NO");
        f.sKZ_Neu = QStringLiteral("WA");
        f.sNettoflaeche = QStringLiteral("9,84");
        f.sKMittel = QStringLiteral("1,4");
        f.dUSan = 0.24;
        f.sWLZ = QStringLiteral("0,04");
        f.iWLGPauschal = 35;
        f.sDaemmstaerke = QString::fromLatin1(sDicke);
        f.sDaemstaerkeSan = QStringLiteral("14");
        f.sTemp = QStringLiteral("-12");
        f.sTran = QStringLiteral("444,4");
        z.flaeche = f;
    }
    return z;
}

TEST(Projektberichte, RoomHeatLoadShowsRoomColumnsOncePerRoomByIdentifier) {
    TDruckDaten d = Daten();
    // Two rooms of one name after each other, the first with two surfaces; a manual room.
    QList<TRaumBauteilZeile> zeilen{Zeile("R1", "Zimmer", "1", "0,06"), Zeile("R1", "Zimmer", "2", "0"),
                                    Zeile("R2", "Zimmer", "1", "0,06"), Zeile("R3", "Bad", nullptr, nullptr)};
    zeilen[3].raum.sCBManEingabe = QStringLiteral("x");
    zeilen[3].raum.sHeizlastLuefV = QStringLiteral("0");
    d.raeume = Raeume(zeilen);
    d.projekt.sDIN = QStringLiteral("1");
    const Bericht b(ErstelleProjektbericht(TProjektbericht::RaumheizlastIst, d));
    EXPECT_TRUE(b.text.contains(
        QStringLiteral("Raumweise Heizlastberechnung in Anlehnung an DIN/TS 12831 (Verfahren B gemäß VdZ-Formular)")));
    const QStringList t = b.texte();
    EXPECT_EQ(t.count(QStringLiteral("Zimmer")), 2);
    EXPECT_EQ(t.count(QStringLiteral("Bad")), 1);
    EXPECT_EQ(t.count(QStringLiteral("36")), 3);    // volume "%2.0f" per room line
    EXPECT_EQ(t.count(QStringLiteral("922")), 2);   // calculated load of the two calculated rooms
    EXPECT_EQ(t.count(QStringLiteral("1500")), 1);  // manual load of the manual room only
    EXPECT_EQ(t.count(QStringLiteral("211")), 2);   // ventilation, not for the manual room
    EXPECT_EQ(t.count(QStringLiteral("64,9")), 3);
    EXPECT_EQ(t.count(QStringLiteral("1,40")), 3);  // U-value of the actual state
    EXPECT_EQ(t.count(QStringLiteral("6")), 2);     // thickness in cm; 0 left out
    EXPECT_EQ(t.count(QStringLiteral("444")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("Wärmebrückenzuschlag:")));
    EXPECT_TRUE(t.contains(QStringLiteral("(0,05 W/m²K)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Heizlast für Lüftungswärmeverluste:")));

    // The variant: its U-value, conductivity and thickness; without DIN mode no thermal-bridge
    // line; a manual circuit hides the three component lines.
    d.projekt.sDIN.clear();
    d.kreis->sCBManEingabe = QStringLiteral("x");
    const Bericht s(ErstelleProjektbericht(TProjektbericht::RaumheizlastSan, d));
    EXPECT_TRUE(s.text.contains(
        QStringLiteral("Raumweise Heizlastberechnung in Anlehnung an DIN EN/TS 12831 (Verfahren B gemäß VdZ-Formular)")));
    const QStringList ts = s.texte();
    EXPECT_EQ(ts.count(QStringLiteral("0,24")), 3);
    EXPECT_EQ(ts.count(QStringLiteral("0,035")), 3);
    EXPECT_EQ(ts.count(QStringLiteral("14")), 3);
    EXPECT_TRUE(ts.contains(QStringLiteral("U-Wert\nSan\n[W/m²K]")));
    EXPECT_FALSE(ts.contains(QStringLiteral("Wärmebrückenzuschlag:")));
    EXPECT_FALSE(ts.contains(QStringLiteral("Heizlast für Lüftungswärmeverluste:")));
    EXPECT_TRUE(ts.contains(QStringLiteral("Spez. Heizlast:")));
}

TEST(Projektberichte, ShoppingListAlwaysShowsItsRemarks) {
    TDruckDaten d = Daten();
    d.ventile[0].sHKEinkaufNeu = QStringLiteral("x");
    d.ventile[1].sVHersteller = QStringLiteral("Anderer Hersteller");
    const Bericht b(ErstelleProjektbericht(TProjektbericht::Einkaufsliste, d));
    EXPECT_TRUE(b.texte().contains(QStringLiteral("Einkaufsliste  -  Projekt: Haus Linde    Heizkreis: HK 1   ")));
    EXPECT_TRUE(b.text.contains(QStringLiteral("Einkaufsliste")));
    const QStringList t = b.texte();
    EXPECT_TRUE(t.contains(QStringLiteral("Bemerkungen")));
    EXPECT_EQ(t.count(QStringLiteral("Beispiel")), 1);
    EXPECT_FALSE(t.contains(QStringLiteral("Baujahr:")));
    EXPECT_FALSE(t.contains(QStringLiteral("1250"))); // the room's load RHL, not the share
}

// A circuit renamed in the tree after its last calculation: its record holds the new name, its
// heating-surface rows still the old one. Every title names the circuit as its record does, also a
// shopping list without a row to buy.
TEST(Projektberichte, TitlesNameTheCircuitAsItsRecordDoes) {
    const struct {
        TProjektbericht eBericht;
        const char* sTitel;
        bool bOhneZeilen;
    } faelle[] = {
        {TProjektbericht::Einstellwerte, " Ergebnis der optimierten Hydraulik  -  Projekt: Haus Linde    Heizkreis: ", false},
        {TProjektbericht::EinstellwerteFBH, " Ergebnis der optimierten Hydraulik  -  Projekt: Haus Linde    Heizkreis: ", false},
        {TProjektbericht::RaumheizlastIst, " Projekt: Haus Linde    Heizkreis: ", false},
        {TProjektbericht::RaumheizlastSan, " Projekt: Haus Linde    Heizkreis: ", false},
        {TProjektbericht::Einkaufsliste, "Einkaufsliste  -  Projekt: Haus Linde    Heizkreis: ", false},
        {TProjektbericht::Einkaufsliste, "Einkaufsliste  -  Projekt: Haus Linde    Heizkreis: ", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.eBericht));
        TDruckDaten d = Daten();
        d.kreis->sHKName = QStringLiteral("HK Heizkörper");
        for (TQOR_HK_VentileZeile& z : d.ventile)
            z.sHKName = QStringLiteral("Heizkreis 1");
        if (f.bOhneZeilen)
            d.ventile.clear();
        const Bericht b(ErstelleProjektbericht(f.eBericht, d));
        EXPECT_TRUE(b.texte().contains(QString::fromUtf8(f.sTitel) + QStringLiteral("HK Heizkörper   ")))
            << qPrintable(b.texte().join(QLatin1Char('|')));
        EXPECT_FALSE(b.text.contains(QStringLiteral("Heizkreis 1"))) << qPrintable(b.text);
    }
}

// ---- Every text whole -------------------------------------------------------------------------------

// Values as long as the system writes them (catalogue radiators and valves, pump names, hints) in a
// building with three-digit room numbers, and a few long texts of the user's.
const QStringList langeWerte{QStringLiteral("Wohnen und Essen mit Galerie"),
                             QStringLiteral("Heizungsbau Müller-Lüdenscheidt GmbH & Co. KG")};

TDruckDaten LangeDaten() {
    TDruckDaten d = Daten();
    d.projekt.sProjektname = QStringLiteral("Mehrfamilienhaus Lindenweg");
    d.projekt.sFirmaAus = langeWerte[1];
    d.projekt.sStrasseObj = QStringLiteral("Am Lindenweg 113");
    d.projekt.sOrtObj = QStringLiteral("Musterstadt-Süd");
    d.projekt.sDIN = QStringLiteral("1");
    d.kreis->sHKName = QStringLiteral("HK Fußbodenheizung");
    d.kreis->sPHersteller = QStringLiteral("Generisch; Pump_DN25_H1_4_V3 (AixLib)");
    d.kreis->sPTyp = QStringLiteral("elektronisch");
    d.kreis->sHKDimFaktor = QStringLiteral("1,35");
    d.kreis->sHKDimText = QStringLiteral("uneinheitlich");
    d.kreis->sUebVorh = QStringLiteral("x");
    d.kreis->sBWOel = QStringLiteral("x");
    d.kreis->sFoerderhPumpeErf = QStringLiteral("1234,5");
    d.kreis->sFoerderhPumpeGew = QStringLiteral("1300");
    d.kreis->sFoerderhPumpeGewM = QStringLiteral("13,26");
    d.kreis->sVolStrom = QStringLiteral("12345,6");
    d.kreis->sMaxLaenge = QStringLiteral("123");
    d.kreis->sFlaeche = QStringLiteral("1234,5");
    d.kreis->sBerechnRaumHeizL = QStringLiteral("123,4");
    d.kreis->sAnmerkungen = QStringLiteral("Pumpe tauschen.");
    const struct {
        const char* sKomplett;
        const char* sAnschluss;
        const char* sEntfernung;
        const char* sText;
    } hk[] = {{"Flachheizkörper (Beispiel) /22/600/1000", "DN 15", "mittel", ""},
              {"Stahl-Radiator (Beispiel) /600/160/12", "DN 20", "weit", ""},
              {"Flachheizkörper 600 W", "DN 15", "nah", ""},
              {"Flachheizkörper (Beispiel) /33/900/3000", "DN 15", "mittel",
               "Thermisch ungünstigste Heizfläche; Geräusche am Ventil möglich  Durchfluss l/h einstellen; "}};
    d.ventile.clear();
    for (const auto& h : hk) {
        TQOR_HK_VentileZeile z = Heizkoerper("Bad", "DG", 3, "113");
        z.sWNr = QStringLiteral("12");
        z.sHKKomplett = QString::fromUtf8(h.sKomplett);
        z.sVAnschluss = QString::fromUtf8(h.sAnschluss);
        z.sEntfernung = QString::fromUtf8(h.sEntfernung);
        z.sVeText = QString::fromUtf8(h.sText);
        z.sFlaeche = QStringLiteral("123,45");
        z.sAnteilRHL = QStringLiteral("12345");
        z.sRHL = QStringLiteral("12345");
        z.sNormLeistungKor = QStringLiteral("12345,6");
        z.sDpv = QStringLiteral("1234,5");
        z.sM_str = QStringLiteral("1234,5");
        z.dM_str_min = 20.58;
        z.sKv = QStringLiteral("0,125");
        z.sVe = QStringLiteral("6,5");
        z.sVHersteller = QStringLiteral("Beispiel");
        z.sHKEinkaufNeu = QStringLiteral("x");
        z.sVEEinkaufNeu = QStringLiteral("x");
        z.sVerteiler = QStringLiteral("Verteiler DG links");
        z.sVertTyp = QStringLiteral("Edelstahl 12");
        d.ventile << z;
    }
    d.ventile[3].sRaumName = langeWerte[0];
    QList<TRaumBauteilZeile> zeilen{Zeile("R1", "Bad", "1", "0,12"), Zeile("R1", "Bad", "2", "0"),
                                    Zeile("R2", "Wohnen und Essen mit Galerie", "1", "0,06")};
    for (TRaumBauteilZeile& z : zeilen) {
        z.raum.sWNr = QStringLiteral("12");
        z.raum.sRNr = QStringLiteral("113");
        z.raum.sFlaeche = QStringLiteral("123,45");
        z.raum.sVolumen = QStringLiteral("1234,5");
        z.raum.sHeizlastLuefV = QStringLiteral("12345");
        z.raum.sHeizlastTransV = QStringLiteral("12345");
        z.raum.sBerechnRaumHeizL = QStringLiteral("12345");
        z.raum.sSpezRaumHeizL = QStringLiteral("123,4");
        z.flaeche->sNettoflaeche = QStringLiteral("123,45");
        z.flaeche->sKZ_Neu = QStringLiteral("AW");
        z.flaeche->sTran = QStringLiteral("12345,6");
        z.flaeche->sTemp = QStringLiteral("-12");
    }
    d.raeume = Raeume(zeilen);
    return d;
}

// The cells of a text on the first page (a table cell spans its row's height).
QList<QRectF> Zellen(const PreparedReport& p, const QString& sText) {
    QList<QRectF> l;
    for (const PlacedItem& i : p.pages[0].items)
        if (i.kind == ItemKind::Text && i.text == sText)
            l << i.rect;
    return l;
}

TEST(Projektberichte, EveryCircuitReportPrintsEveryTextWholeAndTheSystemsTextsAsDefined) {
    const TDruckDaten d = LangeDaten();
    for (const TProjektbericht e : {TProjektbericht::Einstellwerte, TProjektbericht::EinstellwerteFBH,
                                    TProjektbericht::RaumheizlastIst, TProjektbericht::RaumheizlastSan,
                                    TProjektbericht::Einkaufsliste}) {
        SCOPED_TRACE(int(e));
        const PreparedReport p = prepareReport(ErstelleProjektbericht(e, d));
        EXPECT_EQ(NichtWieDefiniert(p, langeWerte), QStringList());
        if (e == TProjektbericht::Einstellwerte || e == TProjektbericht::Einkaufsliste) {
            // The catalogue's radiator and valve names stand on one line: their rows keep a
            // single line's height (only the row with the long hints grows).
            for (const char* s : {"Flachheizkörper (Beispiel) /22/600/1000", "Stahl-Radiator (Beispiel) /600/160/12",
                                  "Flachheizkörper 600 W", "DN 20"}) {
                const QList<QRectF> z = Zellen(p, QString::fromUtf8(s));
                ASSERT_FALSE(z.isEmpty()) << s;
                for (const QRectF& r : z)
                    EXPECT_DOUBLE_EQ(r.height(), 13) << s;
            }
        }
    }
}

// The issuer's and the applicant's "Name, Vorname" join only their parts that hold text: an empty
// name prints no lone comma under "Aussteller" or "Antragsteller".
TEST(Projektberichte, NamePairsJoinOnlyTheirFilledParts) {
    const struct {
        const char *sName, *sVorname, *sZeile;
    } faelle[] = {{"Berger", "Anna", "Berger, Anna"}, {"Berger", "", "Berger"}, {"", "Anna", "Anna"},
                  {" ", " Anna", "Anna"}, {"", "", ""}};
    for (const TProjektbericht e : {TProjektbericht::Einstellwerte, TProjektbericht::Einkaufsliste})
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.sZeile);
            TDruckDaten d = Daten();
            d.projekt.sNameAus = d.projekt.sNameEig = QString::fromUtf8(f.sName);
            d.projekt.sVornameAus = d.projekt.sVornameEig = QString::fromUtf8(f.sVorname);
            const Bericht b(ErstelleProjektbericht(e, d));
            const QStringList t = b.seiten.pageTexts(0);
            for (const QString& s : t)
                EXPECT_FALSE(s.trimmed().startsWith(QLatin1Char(',')) || s.trimmed().endsWith(QLatin1Char(',')))
                    << qPrintable(s);
            if (*f.sZeile) {
                EXPECT_EQ(t.count(QString::fromUtf8(f.sZeile)), 2);
            }
            // Read back: no line of the PDF ends in a comma.
            for (const QString& z : b.text.split(QLatin1Char('\n')))
                EXPECT_FALSE(z.trimmed().endsWith(QLatin1Char(','))) << qPrintable(z);
        }
}

// An owner's long name, street and town (as long as their columns hold) in the address column of
// the setting values and the shopping list: printed at no less than 7 pt, broken into lines where
// that is not enough, the lines under them moved down, nothing over anything else.
TEST(Projektberichte, LongAddressLinesBreakAtAReadableSizeInsteadOfShrinking) {
    TDruckDaten d = Daten();
    d.projekt.sTitelEig = QStringLiteral("Prof. Dr.-Ing. Dipl.-Kfm. (FH)");
    d.projekt.sNameEig = QStringLiteral("Müller-Lüdenscheidt-Hohenstein");
    d.projekt.sVornameEig = QStringLiteral("Karl-Theodor Maria Friedrich");
    d.projekt.sStrasseEig = QStringLiteral("Obere Hauptstraße 123, Hinterhaus links, 2. OG");
    d.projekt.sPLZEig = QStringLiteral("68159");
    d.projekt.sOrtEig = QStringLiteral("Mannheim-Neckarstadt-West am Rhein");
    d.projekt.sTelEig = QStringLiteral("0621 123456789 (tagsüber), 0171 98765");
    d.projekt.sStrasseObj = QStringLiteral("Obere Hauptstraße 123, Hinterhaus links, 2. OG");
    const QString sName = QStringLiteral("Müller-Lüdenscheidt-Hohenstein, Karl-Theodor Maria Friedrich");
    const QStringList lang{d.projekt.sTitelEig, sName, d.projekt.sStrasseEig, QStringLiteral("68159 ") + d.projekt.sOrtEig,
                           d.projekt.sTelEig};
    for (const TProjektbericht e : {TProjektbericht::Einstellwerte, TProjektbericht::Einkaufsliste}) {
        SCOPED_TRACE(int(e));
        const Bericht b(ErstelleProjektbericht(e, d));
        EXPECT_TRUE(overfullTexts(b.seiten).isEmpty());
        int iUmbrochen = 0;
        for (const TextFit& f : b.seiten.fittedTexts) {
            EXPECT_GE(f.pointSize, 7) << qPrintable(f.text);
            iUmbrochen += f.wrapped ? 1 : 0;
        }
        EXPECT_GE(iUmbrochen, 2);
        // The address column in order, line under line, no two boxes over each other; the
        // table's header under all of it.
        const QList<QRectF> tabelle = Zellen(b.seiten, QStringLiteral("Raumdaten"));
        ASSERT_EQ(tabelle.size(), 1);
        const QRectF titel = Zellen(b.seiten, QStringLiteral("Aussteller")).value(0);
        QList<QRectF> spalte;
        QStringList reihe;
        for (const PlacedItem& i : b.seiten.pages[0].items)
            if (i.kind == ItemKind::Text && i.rect.left() < titel.left() + 1 && i.rect.top() >= titel.top() &&
                i.rect.top() < tabelle[0].top() && !i.text.isEmpty()) {
                spalte << i.rect;
                reihe << i.text;
            }
        EXPECT_LE(spalte.last().bottom(), tabelle[0].top() + 0.01);
        for (qsizetype n = 1; n < spalte.size(); ++n)
            EXPECT_GE(spalte[n].top(), spalte[n - 1].bottom() - 0.01) << qPrintable(reihe[n]);
        const qsizetype iAntrag = reihe.indexOf(QStringLiteral("Antragsteller"));
        ASSERT_GE(iAntrag, 0);
        EXPECT_EQ(reihe.mid(iAntrag), (QStringList{QStringLiteral("Antragsteller")} + lang)) << qPrintable(reihe.join('|'));
        // Read back from the PDF: the owner's lines whole in their column, every word at 7 pt or
        // more (a DejaVu line is 1.164 em high).
        const QList<PdfPage> w = pdfWords(b.dir.filePath(QStringLiteral("b.pdf")));
        ASSERT_FALSE(w.isEmpty());
        const QRectF kopf = w[0].find(QStringLiteral("Antragsteller"));
        const QRectF tab = w[0].find(QStringLiteral("Raumdaten"));
        ASSERT_FALSE(kopf.isEmpty() || tab.isEmpty());
        QList<PdfWord> woerter = w[0].wordsIn(QRectF(0, kopf.bottom(), kopf.left() + 170 * 0.75, tab.top() - kopf.bottom()));
        // Line by line, each from the left (pdftotext's own reading order may take a line apart).
        std::stable_sort(woerter.begin(), woerter.end(), [](const PdfWord& a, const PdfWord& b) {
            if (std::abs(a.box.center().y() - b.box.center().y()) > 2)
                return a.box.center().y() < b.box.center().y();
            return a.box.left() < b.box.left();
        });
        QString sGelesen;
        for (const PdfWord& p : woerter) {
            sGelesen += p.text;
            EXPECT_GE(p.box.height(), 7 * 1.1) << qPrintable(p.text);
        }
        EXPECT_EQ(sGelesen, lang.join(QString()).remove(QLatin1Char(' ')));
    }
}

TEST(Projektberichte, SettingValuesPrintCapitalUmlautsAndLabelsWhole) {
    const Bericht b(ErstelleProjektbericht(TProjektbericht::Einstellwerte, LangeDaten()));
    const QString sPdf = b.dir.filePath(QStringLiteral("b.pdf"));
    const QList<PdfPage> w = pdfWords(sPdf);
    ASSERT_FALSE(w.isEmpty());
    const QImage seite = pdfPageImage(sPdf, 1, 300);
    ASSERT_FALSE(seite.isNull());
    const qreal f = 300.0 / 72; // points to dots
    // The dots of "Ö" and "Ü": ink in the top of the word's box, above the capital's body, over its
    // first letter (pdftotext reads the word whole even where it is cut; the picture shows what is
    // printed).
    for (const char* s : {"Öl", "Überstromventil"}) {
        const QRectF box = w[0].find(QString::fromUtf8(s));
        ASSERT_FALSE(box.isEmpty()) << s;
        const qreal em = box.height() / 1.164; // DejaVu Sans: a line is 1.164 em
        const QRect oben = QRectF((box.left() + 0.1 * em) * f, box.top() * f, 0.6 * em * f, 0.17 * box.height() * f)
                               .toAlignedRect();
        int dunkel = 0;
        for (int y = oben.top(); y <= oben.bottom(); ++y)
            for (int x = oben.left(); x <= oben.right(); ++x)
                dunkel += qGray(seite.pixel(x, y)) < 128 ? 1 : 0;
        // Whole dots give some 30 to 40 dark dots at 300 dpi; cut at the box they left 0 to 6.
        EXPECT_GT(dunkel, 20) << s;
    }
}

// ---- The print queries on a project database -------------------------------------------------------

class Druckabfragen : public ::testing::Test {
protected:
    Druckabfragen() {
        tmp.declareAliases();
        TDruckDaten d = Daten();
        FuegeZeilenEin(sAlias, QList<TQOR_DatenZeile>{d.projekt});
        auto fremd = d.kreis;
        fremd->sPjID = QStringLiteral("73717800000999");
        FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{*d.kreis, *fremd});
        auto h = [](const char* sRaum, qint64 g, const char* sRNr, const char* sBauart, const char* sKauf) {
            TQOR_HK_VentileZeile z = Heizkoerper(sRaum, "x", g, sRNr);
            z.sID = QString::fromLatin1(sRaum);
            z.sBauart = QString::fromUtf8(sBauart);
            z.sHKEinkaufNeu = QString::fromLatin1(sKauf);
            return z;
        };
        QList<TQOR_HK_VentileZeile> hk{h("Keller", 1, "01", "Flachheizkörper", ""),
                                       h("Dach", 10, "01", "Flachheizkörper", "x"),
                                       h("Flur", 2, "02", "Fußbodenheizung", "x"),
                                       h("Bad", 2, "01", "Flachheizkörper", "x"),
                                       h("Diele", 2, "01", "Röhrenradiator", "")};
        hk << h("Fremd", 3, "01", "Flachheizkörper", "x");
        hk.last().sPjId = QStringLiteral("73717800000999");
        FuegeZeilenEin(sAlias, hk);
        QList<TRaumBauteilZeile> r{Zeile("R1", "Wohnen", "10", "0"), Zeile("R1", "Wohnen", "2", "0"),
                                   Zeile("R2", "Bad", nullptr, nullptr)};
        r[2].raum.iGeschoss4P = 5;
        QList<TQOR_VolumenZeile> raeume{r[0].raum, r[2].raum};
        FuegeZeilenEin(sAlias, raeume);
        FuegeZeilenEin(sAlias, QList<TQOR_Kor_MastdatZeile>{*r[0].flaeche, *r[1].flaeche});
    }
    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    const QString sAlias = QStringLiteral("qor_temp");
};

QStringList Raeume(const QList<TQOR_HK_VentileZeile>& l) {
    QStringList s;
    for (const auto& z : l)
        s << z.sRaumName;
    return s;
}

TEST_F(Druckabfragen, RowsOfTheCircuitInStoreyOrderFilteredByKind) {
    const TDruckDaten d = SetzeDruckAbfragen(sAlias, sPj, sHK, false, TDruckZeilen::Heizflaechen);
    EXPECT_EQ(d.projekt.sProjektname, QStringLiteral("Haus Linde"));
    ASSERT_TRUE(d.kreis);
    EXPECT_EQ(d.kreis->sPjID, sPj);
    // Storey key 10 before 2 (a number, not a text), then room number and name.
    EXPECT_EQ(Raeume(d.ventile), (QStringList{QStringLiteral("Dach"), QStringLiteral("Bad"), QStringLiteral("Diele"),
                                              QStringLiteral("Keller")}));
    EXPECT_EQ(Raeume(SetzeDruckAbfragen(sAlias, sPj, sHK, true, TDruckZeilen::Heizflaechen).ventile),
              QStringList{QStringLiteral("Flur")});
    EXPECT_EQ(Raeume(SetzeDruckAbfragenEinkauf(sAlias, sPj, sHK).ventile),
              (QStringList{QStringLiteral("Dach"), QStringLiteral("Bad")}));
    // The setting values read no rooms.
    EXPECT_TRUE(d.raeume.isEmpty());
    // Rooms with their surfaces by running number; a room without surfaces once. The heat-load
    // report reads no heating surface: its title takes the circuit's name from the record.
    const TDruckDaten r = SetzeDruckAbfragen(sAlias, sPj, sHK, false, TDruckZeilen::Raeume);
    EXPECT_TRUE(r.ventile.isEmpty());
    ASSERT_EQ(r.raeume.size(), 2);
    EXPECT_EQ(r.raeume[0].raum.sRaumName, QStringLiteral("Bad"));
    EXPECT_TRUE(r.raeume[0].flaechen.isEmpty());
    ASSERT_EQ(r.raeume[1].flaechen.size(), 2);
    EXPECT_EQ(r.raeume[1].flaechen[0].sLfdNr0, QStringLiteral("2"));
    EXPECT_EQ(r.raeume[1].flaechen[1].sLfdNr0, QStringLiteral("10"));
    EXPECT_EQ(r.raeume[1].flaechen[1].sTran, QStringLiteral("444,4"));
}

// The heat-load report prints the temperature a room's loads were computed with: 20 °C for a room
// whose temperature is stored empty, as the room page shows it.
TEST_F(Druckabfragen, ARoomWithAnEmptyTemperaturePrintsTheRoomPagesTemperature) {
    QList<TQOR_VolumenZeile> raeume;
    for (const char* s : {"", "18"}) {
        TQOR_VolumenZeile z = Zeile("R3", "Abstell", nullptr, nullptr).raum;
        z.sRaumID = QStringLiteral("R3") + QString::fromLatin1(s);
        z.sRaumName = QStringLiteral("Abstell ") + QString::fromLatin1(s);
        z.sRaumtemperatur = QString::fromLatin1(s);
        raeume << z;
    }
    FuegeZeilenEin(sAlias, raeume);
    QStringList temperaturen;
    for (const TBerichtsRaum& b : SetzeDruckAbfragen(sAlias, sPj, sHK, false, TDruckZeilen::Raeume).raeume)
        if (b.raum.sRaumName.startsWith(QStringLiteral("Abstell")))
            temperaturen << b.raum.sRaumName + QLatin1Char('=') + b.raum.sRaumtemperatur;
    temperaturen.sort();
    EXPECT_EQ(temperaturen, (QStringList{QStringLiteral("Abstell 18=18"), QStringLiteral("Abstell =20")}));
}

} // namespace
