// Room heat loads from another program: grid rows, partner file, parts and the room record.

#include "editor/imports/Raumheizlastimport.h"

#include "common/Projekttext.h"
#include "common/TBib.h"
#include "editor/rooms/Raumheizlast.h"
#include "schema/Feldlaengen.h"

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

// The record's number columns are all of this length.
constexpr int iZahlLaenge = Feldlaengen::QOR_Volumen::Flaeche;
static_assert(Feldlaengen::QOR_Volumen::Raumtemperatur == iZahlLaenge &&
              Feldlaengen::QOR_Volumen::Luftwechselrate == iZahlLaenge &&
              Feldlaengen::QOR_Volumen::HeizlastLuefV == iZahlLaenge &&
              Feldlaengen::QOR_Volumen::ManHeizLast == iZahlLaenge &&
              Feldlaengen::QOR_Volumen::SpezRaumHeizL == iZahlLaenge);

// A number as the room's record stores it: without blanks around it, with the decimal comma and
// the plain minus (the check took the point and the typographic minus as well). Digits beyond
// what the column holds ("12,500000000000000000000001" from another program) give the number's
// own shortest text: its value is what the import takes.
QString Zahltext(const QString& s) {
    QString t = MitMinus(s.trimmed());
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (t.size() > iZahlLaenge && TBib::IstZahl(t))
        t = TBib::FloatToStr(TBib::Text2Zahl(t));
    return t;
}

// The rule of a number column: the room page's field, what the import requires of it.
struct TSpaltenregel {
    int iSpalte;
    const char* sName; // the column's caption in one line
    TZahlenfeld feld;
};

const TZahlenfeld& Feld(const char* sElement) {
    // The table holds every field of the room page; a missing one is a fault of the build.
    const TZahlenfeld* f = Zahlenfeld(QStringLiteral("TFrmVol"), QString::fromLatin1(sElement));
    Q_ASSERT(f);
    return *f;
}

std::array<TSpaltenregel, 6> Spaltenregeln(double dMaxLuftwechsel) {
    TZahlenfeld flaeche = Feld("EdFlaeche");
    // An empty Ti or n is what the room page shows as its default (20 °C, 0,5 1/h).
    TZahlenfeld ti = Feld("EdRaumTemp");
    ti.bPflicht = false;
    TZahlenfeld n = Feld("EdLuftWR");
    n.bPflicht = false;
    n.dMax = dMaxLuftwechsel;
    // A room of the import without its heat load would be a room of 0 W.
    TZahlenfeld last = Feld("EdHeizLastMan");
    last.bPflicht = true;
    // Loads the page computes: none below 0 (a negative ventilation loss would give a negative
    // volume), none above what the manual heat load takes.
    TZahlenfeld lwv = Feld("EdHeizLastMan");
    lwv.bPflicht = false;
    TZahlenfeld spez = lwv;
    spez.sEinheit = "W/m²";
    return {{{4, "Fläche [m²]", flaeche},
             {5, "Ti [°C]", ti},
             {6, "n", n},
             {7, "LWV [W]", lwv},
             {8, "Heizlast [W]", last},
             {9, "Spez.HL [W/m²]", spez}}};
}

// The text columns: their caption, and what the room record stores of a row and in how many
// characters.
struct TTextspalte {
    int iSpalte;
    const char* sName;
    QString (*fnGespeichert)(const TImportZeile&);
    int iLaenge;
};

const std::array<TTextspalte, 4>& Textspalten() {
    // The room number is stored as its two parts of two characters each: only its characters count.
    static const std::array<TTextspalte, 4> spalten{{
        {0, "ID", [](const TImportZeile& z) { return z.sID; }, Feldlaengen::QOR_Volumen::Nutzungsart},
        {1, "Raum", [](const TImportZeile& z) { return z.sRaum; }, Feldlaengen::QOR_Volumen::RaumName},
        {2, "Raum-Nr", [](const TImportZeile& z) { return z.sRaumNr; }, 0},
        {3, "Geschoss", [](const TImportZeile& z) { return GeschossAusNummer(z.sGeschoss); },
         Feldlaengen::QOR_Volumen::Geschoss},
    }};
    return spalten;
}

const char* Spaltenname(int iSpalte) {
    for (const TTextspalte& t : Textspalten())
        if (t.iSpalte == iSpalte)
            return t.sName;
    for (const TSpaltenregel& r : Spaltenregeln(0))
        if (r.iSpalte == iSpalte)
            return r.sName;
    return "";
}

// A cell's text as a box shows it: a long one cut, control characters as blanks.
QString Gekuerzt(const QString& s) {
    return TextFuerMeldung(s, 30);
}

// "min unit - max unit" as the range box of the fields writes it; kept on one row of the box.
QString Bereichstext(const TImportFehler& f) {
    const QString sEinheit = f.sEinheit.isEmpty() ? QString() : QLatin1Char(' ') + f.sEinheit;
    // Blanks that do not break, and a hyphen that does not break after it.
    QString s = TBib::FloatToStr(f.dMin) + sEinheit + QStringLiteral(" \u2011 ") + TBib::FloatToStr(f.dMax) + sEinheit;
    s.replace(QLatin1Char(' '), QChar(0x00A0));
    return s;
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
    r.sRaumtemperatur = RaumtemperaturText(Zahltext(z.sTi));
    r.sLuftwechselrate = Zahltext(z.sN);
    r.sFlaeche = Zahltext(z.sFlaeche);
    r.sCBManGrundFl = QStringLiteral("x");
    r.sGeschoss = GeschossAusNummer(z.sGeschoss);
    r.sWNr = TeilAusRaumNr(z.sRaumNr, 1);
    r.sRNr = TeilAusRaumNr(z.sRaumNr, 2);
    r.sVolumen = TBib::FloatToStr(RaumVolumen(TBib::Text2Zahl(z.sLWV), TBib::Text2Zahl(z.sN),
                                              RaumtemperaturC(r.sRaumtemperatur), dAussenTempNorm));
    r.sManHeizLast = Zahltext(z.sHeizlast);
    r.sCBManEingabe = QStringLiteral("x");
    r.sSpezRaumHeizL = Zahltext(z.sSpezHL);
    r.sHeizlastLuefV = Zahltext(z.sLWV);
    return r;
}

QList<TImportFehler> PruefeImportZeile(const TImportZeile& z, int iZeile, double dMaxLuftwechsel) {
    QList<TImportFehler> l;
    for (const TTextspalte& t : Textspalten()) {
        TImportFehler f;
        f.iZeile = iZeile;
        f.iSpalte = t.iSpalte;
        f.sText = t.fnGespeichert(z);
        f.iLaenge = t.iLaenge;
        if (HatFremdeSteuerzeichen(f.sText))
            f.eText = TTextFehler::Steuerzeichen;
        else if (t.iLaenge > 0 && f.sText.size() > t.iLaenge)
            f.eText = TTextFehler::ZuLang;
        if (f.eText != TTextFehler::Keiner)
            l.append(f);
    }
    const QString texte[] = {z.sFlaeche, z.sTi, z.sN, z.sLWV, z.sHeizlast, z.sSpezHL};
    for (const TSpaltenregel& r : Spaltenregeln(dMaxLuftwechsel)) {
        const QString& sText = texte[r.iSpalte - iErsteZahlenspalte];
        const TEingabe e = PruefeZahlenText(r.feld, sText.trimmed(), r.feld.dMin, r.feld.dMax);
        if (e != TEingabe::Gut) {
            l.append({iZeile, r.iSpalte, sText, e, r.feld.dMin, r.feld.dMax, QString::fromUtf8(r.feld.sEinheit)});
            continue;
        }
        // A value whose own text does not fit the column either (so small that it needs an exponent).
        const QString sGespeichert = Zahltext(sText);
        if (sGespeichert.size() > iZahlLaenge ||
            PruefeZahlenText(r.feld, sGespeichert, r.feld.dMin, r.feld.dMax) != TEingabe::Gut) {
            TImportFehler f{
                iZeile, r.iSpalte, sText, e, r.feld.dMin, r.feld.dMax, QString::fromUtf8(r.feld.sEinheit)};
            f.eText = TTextFehler::ZuLang;
            f.iLaenge = iZahlLaenge;
            l.append(f);
        }
    }
    return l;
}

QString ImportFehlerMeldung(const QList<TImportFehler>& fehler, const QList<TImportZeile>& zeilen,
                            int iHoechstens) {
    QStringList sl;
    for (const TImportFehler& f : fehler) {
        if (sl.size() == iHoechstens) {
            sl << QStringLiteral("… und %1 weitere.").arg(fehler.size() - iHoechstens);
            break;
        }
        const QString sZeile = QStringLiteral("Zeile %1 (%2), Spalte %3: ")
                                   .arg(f.iZeile + 1)
                                   .arg(Gekuerzt(f.iZeile < zeilen.size() ? zeilen.at(f.iZeile).sRaum : QString()),
                                        QString::fromUtf8(Spaltenname(f.iSpalte)));
        if (f.eText == TTextFehler::Steuerzeichen) {
            sl << sZeile + QStringLiteral("der Text enthält Steuerzeichen.");
            continue;
        }
        if (f.eText == TTextFehler::ZuLang) {
            sl << sZeile + QStringLiteral("'%1' hat %2 Zeichen; das Feld fasst höchstens %3 Zeichen.")
                               .arg(Gekuerzt(f.sText))
                               .arg(f.sText.size())
                               .arg(f.iLaenge);
            continue;
        }
        const QString sWas = f.eArt == TEingabe::Leer         ? QStringLiteral("der Wert fehlt")
                             : f.eArt == TEingabe::Ausserhalb ? QStringLiteral("'%1' liegt außerhalb").arg(Gekuerzt(f.sText))
                                                              : QStringLiteral("'%1' ist keine gültige Zahl").arg(Gekuerzt(f.sText));
        sl << sZeile + QStringLiteral("%1; Wertebereich: %2.").arg(sWas, Bereichstext(f));
    }
    return QStringLiteral("Diese Werte können nicht übernommen werden (im Grid markiert):\n\n") +
           sl.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nBitte korrigieren Sie die Werte oder heben Sie für diese Räume die Zuordnung "
                          "des Heizkreises auf. Es wurde nichts importiert.");
}
