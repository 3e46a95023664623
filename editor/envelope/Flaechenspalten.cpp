/*
 * Holds the description of the grid columns as a constant table and offers it as Qt strings,
 * together with the rules for editing and for display text. FlaechenSpalten converts the table on
 * its first call and hands out the same array from then on. SpalteNurLesen and FormatiereZelle do
 * not consult the table; they decide by the column index, so a new or moved column has to be
 * considered in the enum, in the table and in both functions.
 */
#include "editor/envelope/Flaechenspalten.h"

#include "common/TBib.h"
#include "schema/Spalten.h"

namespace K = Spalten::QOR_Kor_Mastdat;

namespace {

// Table form of TFlaechenSpaltenInfo that points to literals, so no QString is built before the
// first use. The hidden mark is left out because it follows from the index.
struct TSpaltenDaten {
    // Must equal the position of the row in the table: FlaechenSpalten stores entries by position,
    // while callers look them up by column index. The entry for SpBrutto, for instance, carries 14
    // and stands at position 14.
    int iSpalte;
    const char* sName;
    // UTF-16 because captions contain characters such as "²" and "°"; the column names are plain
    // ASCII and use char.
    const char16_t* sTitel;
    // Width 0 does not mean hidden in the sense of bVerborgen: SpNeigung and SpFX have width 0 but
    // lie below SpID.
    int iBreite;
    TSpaltenArt eArt;
    // Not a unique key: SpWDSan and SpDaemmSan share DaemstaerkeSan, SpWLSSan and SpWLGSan share
    // WLGPauschal. The field name also cannot be derived from the column name, since SpKZ shows
    // KZ_Neu while KZ belongs to SpKZAlt. Code that goes from field to column must expect two
    // matches.
    QLatin1String sFeld;
    // Columns without help carry an empty literal and not a null pointer.
    const char16_t* sHilfe;
};

// Index, name, caption, width, kind, field, help text.
const TSpaltenDaten aSpalten[iAnzFlaechenSpalten] = {
    {0, "SpArt", u"Art", 0, TSpaltenArt::Liste, K::Bau_Art,
     u"Erläuterungen der Kurzkennzeichen (KZ) finden Sie unter F1."},
    {1, "SpWD", u"WD", 25, TSpaltenArt::Text, QLatin1String(),
     u"WD: In der Sanierung wird mit * das Ist-Bauteil markiert, welches eine Wärmedämmung (WD) erhält."},
    {2, "SpNr", u" Nr", 30, TSpaltenArt::Text, K::LfdNr0, u"Lfd.Nummer"},
    {3, "SpKZ", u"KZ", 45, TSpaltenArt::Liste, K::KZ_Neu, u"KZ: Bauteilkurzzeichen, Bildinfo mit F1 öffnen."},
    {4, "SpGrenztAn", u" Grenzt\n an", 85, TSpaltenArt::Liste, K::GrenztAn, u"Bauteil grenzt an..."},
    {5, "SpKZBild", u"", 25, TSpaltenArt::Bild, QLatin1String(), u""},
    {6, "SpHR", u"HR", 40, TSpaltenArt::Liste, K::HR, u"HR: Himmelsrichtung"},
    {7, "SpNeigung", u"Neig.                  °", 0, TSpaltenArt::Zahl, K::Neigung,
     u"Neig: Bauteilneigung in Grad gegen die Horizontale"},
    {8, "SpBezeichnung", u"Bezeichnung", 180, TSpaltenArt::Text, K::Beschreibung,
     u"Bezeichnung: Bauteilbezeichnung  - Mit <Doppelklick> Tablellenaufruf oder Button 'wählen' "},
    {9, "SpFormel", u"", 16, TSpaltenArt::BildUndText, QLatin1String(), u"Aufruf der Formelsammlung"},
    {10, "SpAZ", u"Az", 22, TSpaltenArt::Zahl, K::AZ, u"AZ: Anzahl gleicher Bauteile"},
    {11, "SpBreite", u"Breite     (a)         m", 40, TSpaltenArt::Zahl, K::Breite, u"Breite: Bauteilbreite"},
    {12, "SpHoehe", u"Höhe      (b)         m", 40, TSpaltenArt::Zahl, K::Hoehe,
     u"Höhe: Bauteilhöhe bzw. Länge"},
    {13, "SpFaktor", u"Fakt.", 40, TSpaltenArt::Zahl, K::FaktorFl, u""},
    {14, "SpBrutto", u" Brutto\n fläche\n  m²", 50, TSpaltenArt::Zahl, K::Bruttoflaeche,
     u"Bruttofläche: Bruttofläche des Bauteils incl. Fenster usw."},
    {15, "SpAbziehen", u" -", 20, TSpaltenArt::Haken, K::Abziehen,
     u"- Haken gesetzt: Bauteilfläche wird vom vorhergehenden Bauteil abgezogen"},
    {16, "SpNetto", u" Netto\n fläche\n  m²", 45, TSpaltenArt::Zahl, K::Nettoflaeche,
     u"Nettofläche: Bauteilfläche abzüglich Abzugfläche. Beispiel Wand-Fenster"},
    {17, "SpManUWert", u" man.\n U-Wert", 45, TSpaltenArt::Haken, K::ManUWert, u""},
    {18, "SpUWert", u" U-Wert\n Ist\nW/(m²K)", 50, TSpaltenArt::Zahl, K::KMittel,
     u"U-Wert: Wärmedurchgangsbeiwert des Bauteils (W/m2K)"},
    {19, "SpFx", u" Fx", 0, TSpaltenArt::Zahl, K::FWert, u"Fx: Temperaturkorrekturfaktor des Bauteils"},
    {20, "SpGWert", u"g-Wert", 0, TSpaltenArt::Zahl, K::GWert,
     u"g-Wert: Gesamtenergiedurchlaßgrad eines transparenten Bauteils z.B. Fenster"},
    {21, "SpFf", u"Ff", 0, TSpaltenArt::Zahl, K::Rahmenanteil,
     u"Ff: Fensterflächenanteil abzüglich Rahmenanteil"},
    {22, "SpFs", u"Fs", 0, TSpaltenArt::Zahl, K::QWert,
     u"Fs: Abminderungsfaktor durch Verschattung des Fensters"},
    {23, "SpFc", u"Fc", 0, TSpaltenArt::Zahl, K::FC, u"Fc: Abminderungsfaktor für Sonnenschutzvorrichtungen"},
    {24, "SpWDIst", u" WD\n Ist\n cm", 30, TSpaltenArt::Zahl, K::Daemmstaerke,
     u"WD Ist cm : Dämmstärke einer nachträglich aufgebrachten Dämmung im Istzustand"},
    {25, "SpWLSIst", u" WD Ist    WLS      W/(mK)", 45, TSpaltenArt::Zahl, K::WLZ,
     u"WD WLZ: Wärmeleitfähigkeit der Dämmung"},
    {26, "SpProzent", u" % ", 30, TSpaltenArt::Zahl, K::Prozentsatzneu,
     u"%: Prozentsatz einer nachträglich aufgebrachten Dämmung im Istzustand"},
    {27, "SpWDSan", u" WD\n San\n cm", 30, TSpaltenArt::Zahl, K::DaemstaerkeSan, u""},
    {28, "SpWLSSan", u" WD\n San\n  WLS\nW/(mK)", 45, TSpaltenArt::Zahl, K::WLGPauschal, u""},
    {29, "SpUSan", u" U-Wert\n San\n W/(m²K)", 50, TSpaltenArt::Zahl, K::USan, u""},
    {30, "SpAnbauAbzug", u"Anbau- Abzug       m²", 0, TSpaltenArt::Zahl, K::AnbauAbzug,
     u"Anbauabzug: Hüllflächenabzug bei Überdeckung durch Anbauwand"},
    {31, "SpFX", u" FX", 0, TSpaltenArt::Zahl, K::FX, u""},
    {32, "SpManTemp", u" man.\n Temp.", 40, TSpaltenArt::Haken, K::ManTemp, u""},
    {33, "SpTemp", u" Temp.\nangrenz.\n   °C", 50, TSpaltenArt::Zahl, K::Temp, u""},
    {34, "SpTran", u" Trans-\n mission\n   W", 45, TSpaltenArt::Zahl, K::Tran, u""},
    {35, "SpID", u"", 0, TSpaltenArt::Text, K::ID, u""},
    {36, "SpNummer", u"", 0, TSpaltenArt::Text, K::Nummer, u""},
    {37, "SpBauteilcode", u"", 0, TSpaltenArt::Text, K::Bauteilbezeichnung, u""},
    {38, "SpUmfang", u"", 0, TSpaltenArt::Zahl, K::Umfang, u""},
    {39, "SpIndexVar", u"", 0, TSpaltenArt::Zahl, K::IndexVar, u""},
    {40, "SpKZAlt", u"", 0, TSpaltenArt::Text, K::KZ, u""},
    {41, "SpVerschVer", u"", 0, TSpaltenArt::Text, K::Verschattung_Ver, u""},
    {42, "SpVerschHor", u"", 0, TSpaltenArt::Text, K::Verschattung_Hor, u""},
    {43, "SpVerschSei", u"", 0, TSpaltenArt::Text, K::Verschattung_Sei, u""},
    {44, "SpFormelNr", u"", 0, TSpaltenArt::Zahl, K::Formel, u""},
    {45, "SpManUmfang", u"", 0, TSpaltenArt::Text, K::ManUmfang, u""},
    {46, "SpC", u"", 0, TSpaltenArt::Zahl, K::C, u""},
    {47, "SpAlpha", u"", 0, TSpaltenArt::Zahl, K::Alpha, u""},
    {48, "SpParentID", u"", 0, TSpaltenArt::Text, K::Parent_ID, u""},
    {49, "SpKWert", u"", 0, TSpaltenArt::Zahl, K::KWert, u""},
    {50, "SpKWert2", u"", 0, TSpaltenArt::Zahl, K::KWert2, u""},
    {51, "SpKommentar", u"", 0, TSpaltenArt::Text, K::Kommentar, u""},
    {52, "SpDaemmSan", u"", 0, TSpaltenArt::Zahl, K::DaemstaerkeSan, u""},
    {53, "SpLage", u"", 0, TSpaltenArt::Text, K::Lage, u""},
    {54, "SpDetails", u"", 0, TSpaltenArt::Text, K::Details, u""},
    {55, "SpEigenerText", u"", 0, TSpaltenArt::Text, K::EigenerTextSan, u""},
    {56, "SpVollkosten", u"", 0, TSpaltenArt::Zahl, K::Vollkosten, u""},
    {57, "SpMehrkosten", u"", 0, TSpaltenArt::Zahl, K::Mehrkosten, u""},
    {58, "SpFoerderung", u"", 0, TSpaltenArt::Zahl, K::Foerderung, u""},
    {59, "SpKostenPauschal", u"", 0, TSpaltenArt::Zahl, K::KostenPauschal, u""},
    {60, "SpWLGSan", u"", 0, TSpaltenArt::Zahl, K::WLGPauschal, u""},
    {61, "SpKostenfaktor", u"", 0, TSpaltenArt::Zahl, K::Kostenfaktor, u""},
    {62, "SpNotRel", u"", 0, TSpaltenArt::Text, K::NotRel4San, u""},
    {63, "SpVolID", u"", 0, TSpaltenArt::Text, K::Vol_ID, u""},
    {64, "SpAutoKorFl", u"", 0, TSpaltenArt::Text, K::AutoKorFl, u""},
    {65, "SpSparrenhoehe", u"", 0, TSpaltenArt::Zahl, K::Sparrenhoehe, u""},
    {66, "SpSparrenbreite", u"", 0, TSpaltenArt::Zahl, K::Sparrenbreite, u""},
    {67, "SpSparrenabstand", u"", 0, TSpaltenArt::Zahl, K::Sparrenabstand, u""},
    {68, "SpNrGeladen", u"", 0, TSpaltenArt::Text, QLatin1String(), u""},
    {69, "SpHKID", u"", 0, TSpaltenArt::Text, K::HKID, u""},
    {70, "SpRaumID", u"", 0, TSpaltenArt::Text, K::RaumID, u""},
    {71, "SpTranWBR", u"", 0, TSpaltenArt::Zahl, K::TranWBR, u""},
};

} // namespace

// The static array is filled once, and C++ guarantees this also when several threads make the
// first call. The returned reference stays valid while the program runs, so callers can keep it
// without copying.
const std::array<TFlaechenSpaltenInfo, iAnzFlaechenSpalten>& FlaechenSpalten() {
    static const std::array<TFlaechenSpaltenInfo, iAnzFlaechenSpalten> a = [] {
        std::array<TFlaechenSpaltenInfo, iAnzFlaechenSpalten> l{};
        // Runs over the fixed column count. If a row were missing from the table, the compiler
        // would accept it and fill the last entry with zeros, so a raised iAnzFlaechenSpalten
        // needs its table row at the same time.
        for (int i = 0; i < iAnzFlaechenSpalten; ++i) {
            const TSpaltenDaten& d = aSpalten[i];
            // The values follow the member order of TFlaechenSpaltenInfo; reordering that struct
            // means reordering them here. The last one derives the hidden mark from the index: 34
            // (SpTran) gives false, 35 (SpID) gives true.
            l[size_t(i)] = {d.iSpalte,
                            QString::fromLatin1(d.sName),
                            QString::fromUtf16(d.sTitel),
                            d.iBreite,
                            d.eArt,
                            d.sFeld,
                            QString::fromUtf16(d.sHilfe),
                            d.iSpalte >= SpID};
        }
        return l;
    }();
    return a;
}

bool SpalteNurLesen(int iSpalte, bool bBearbeiten) {
    // View mode is settled first, so the list below matters in edit mode alone.
    if (!bBearbeiten)
        return true;
    switch (iSpalte) {
    case SpWD:
    case SpNr:
    case SpKZBild:
    // This column shows just the marker of the shape; the shape number is kept in SpFormelNr, and
    // FlaechenformUebernehmen writes both.
    case SpFormel:
    case SpNetto:
    case SpFs:
    case SpUSan:
    // Column 31, not SpFx (19), which differs only in the case of one letter and stays editable.
    case SpFX:
    // BerechneTransmissionZeile rewrites this cell on each run, so typed text would be lost.
    // SpTemp is not in the list because a temperature can be set by hand with SpManTemp.
    case SpTran:
        return true;
    default:
        // Columns not named above count as editable, including the hidden ones from SpID on; a new
        // computed column must be added to the list to be locked.
        return false;
    }
}

QString FormatiereZelle(int iSpalte, const QString& sText) {
    // Has to come before the formatting: otherwise an empty net area would reach the last line and
    // be shown as "0".
    if (sText.isEmpty())
        return sText;
    bool bFormatiert = false;
    // Membership in kFormatierteSpalten decides whether a text is touched. SpAZ, for example, is
    // merely aligned right and comes back unchanged.
    for (int c : kFormatierteSpalten)
        bFormatiert = bFormatiert || c == iSpalte;
    if (!bFormatiert)
        return sText;
    // Handled apart since it has no decimals. The zero test runs on the formatted text, so a
    // thickness such as "0,2" becomes "0" and is shown as empty.
    if (iSpalte == SpWDIst) {
        const QString s = TBib::FormatiereDezimalen(sText, 0);
        return s == QLatin1String("0") ? QString() : s;
    }
    const QString s = TBib::FormatiereText2(sText);
    // FormatiereText2 turns zero into an empty text. For the net area that is turned back into
    // "0", so a surface fully used up by deductions differs from a cell not yet filled: "0" stays
    // "0" in SpNetto but becomes empty in SpBrutto, and "12,5" becomes "12,50" in both.
    return iSpalte == SpNetto && s.isEmpty() ? QStringLiteral("0") : s;
}
