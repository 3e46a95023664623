// The radiator grid GrdHK: loading and saving the room's radiator rows, the row buttons, the checks
// made when a cell is left, the manual-output box, the editors per cell, the key filter, the hints
// that follow the current cell and the comment.

#include "editor/surfaces/THeizflaechen.h"

#include "editor/frame/Zeilenknoepfe.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/Ventiltypen.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridInput.h"
#include "platform/ui/GridTable.h"
#include "schema/Spalten.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace {

const QString sHinweis = QStringLiteral("Hinweis");

} // namespace

// Returns 0 when no data row is current. Row 0 holds the headers and the data begin at row 1, so
// callers can test the result directly as a condition, as the delete button does.
int THeizflaechen::AktuelleZeile() const {
    const int r = GrdHK->currentGridRow();
    return r >= 1 && r < GrdHK->rows() ? r : 0;
}

// ---- Loading and saving ----------------------------------------------------------------------------

void THeizflaechen::HKDatenEinlesen() {
    // Kept in a named variable so that it lives until the method ends. GrdHKCheckBoxChanged asks
    // LaedtDaten() and asks the user nothing while a load is running.
    const auto laden = frm.LadeDaten();
    QScopedValueRollback intern(m_bHakenIntern, true); // ticks set by the load are no user's clicks
    // Remembers which heating circuit and room the rows belong to. HKVentileSpeichern writes under
    // these identifiers and not under the model's current ones, so a save that comes after the
    // model has moved on still reaches the room the rows were read from.
    m_sGeladenHKID = frm.Modell().HKID();
    m_sGeladenRaumID = frm.Modell().RaumID();
    m_sGeladenRaumName = frm.Modell().Raum().sRaumName;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff-HKDatenEinlesen !")}, [&] {
        const QList<TQOR_HK_VentileZeile> zeilen =
            LeseHeizflaechen(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(),
                             frm.Modell().RaumID(), THeizflaechenArt::Heizkoerper);
        m_spaltenHK->loadRecords(GrdHK->cells(), zeilen);
        // Freshly read rows do not count as input. Without this, MemoKommExit would find input
        // pending and store rows nobody had touched.
        m_eingabeHK->stored();
        for (int r = 1; r < GrdHK->rows(); ++r)
            SetzeHKBild(GrdHK->cell(HKSpalte::Bauart, r), r);
    });
    // Moves the cursor to the first radiator if there is one and no data row is current; a valid
    // current row is left where it is.
    if (GrdHK->rows() > 1 && AktuelleZeile() == 0)
        GrdHK->selectCell(HKSpalte::Nr, 1);
}

// Stores the rows of the grid through SpeichereHeizflaechenGrid, with ergaenze called per row to
// add what the grid has no column for. The row buttons pass true for bMarkiert, leaving a cell or
// the comment passes false. The result matters to TauscheZeilen, which has the move undone on
// false.
bool THeizflaechen::HKVentileSpeichern(bool bMarkiert) {
    const auto ergaenze = [this](int r, platform::db::ColumnValues& v) {
        // A row without construction is not stored; a stored one keeps its values and its mark.
        const QString sBauart = GrdHK->cell(HKSpalte::Bauart, r);
        if (sBauart.isEmpty())
            return false;
        const auto zelle = [&](int c) { return GrdHK->cell(c, r); };
        // HKKomplett is put together anew from the seven cells at each save, so the stored text
        // cannot drift from the single values after an edit.
        platform::db::setColumnValue(
            v, Spalten::QOR_HK_Ventile::HKKomplett,
            BaueHKKomplett({sBauart, zelle(HKSpalte::Typ), zelle(HKSpalte::Hoehe), zelle(HKSpalte::Laenge),
                            zelle(HKSpalte::Tiefe), zelle(HKSpalte::Nischenhoehe),
                            zelle(HKSpalte::Glieder)}));
        return true;
    };
    return SpeichereHeizflaechenGrid(GrdHK, *m_spaltenHK, THeizflaechenArt::Heizkoerper, m_sGeladenHKID,
                                     m_sGeladenRaumID, bMarkiert, ergaenze);
}

// Fills row iZeile from a stored radiator, which FuerVorbelegung hands to kopiere. Number,
// identifier and manual tick are not touched: the row keeps what FuegeZeileEin gave it. If no
// record is handed over, the presettings of FuegeZeileEin remain, such as "ja" for VVoreinst.
void THeizflaechen::VorbelegungHKVentil(int iZeile) {
    const QString sRaum = frm.Modell().RaumID();
    const auto kopiere = [&](const TQOR_HK_VentileZeile& z) {
        const auto setze = [&](int c, const QString& s) { GrdHK->setCell(c, iZeile, s); };
        setze(HKSpalte::Bauart, z.sBauart);
        setze(HKSpalte::Typ, z.sTyp);
        setze(HKSpalte::Beschreibung, z.sBeschreibung);
        setze(HKSpalte::Hoehe, z.sBauhoehe);
        setze(HKSpalte::Laenge, z.sBaulaenge);
        setze(HKSpalte::Tiefe, z.sBautiefe);
        setze(HKSpalte::Nischenhoehe, z.sNischenhoehe);
        setze(HKSpalte::Glieder, z.sGliederzahl);
        setze(HKSpalte::Leistung, TBib::FloatToStr(TBib::RundeN(0, TBib::Text2Zahl(z.sLeistung))));
        setze(HKSpalte::Exponent, z.sExponent);
        setze(HKSpalte::Entfernung, z.sEntfernung);
        setze(HKSpalte::VHersteller, z.sVHersteller);
        setze(HKSpalte::VTyp, z.sVTyp);
        // The grid shows the connection as a word while the record holds another form.
        // ZeigeHinweisBilder compares this cell with sEinbauventil and sAnschlussarmatur, so the
        // raw value would not match there.
        setze(HKSpalte::VAnschluss, AnschlussAlsWort(z.sVAnschluss));
        setze(HKSpalte::VBauform, z.sVBauform);
        setze(HKSpalte::VVoreinst, z.sVVoreinst);
        setze(HKSpalte::VKauf, z.sVEEinkaufNeu);
        setze(HKSpalte::HKKauf, z.sHKEinkaufNeu);
        SetzeHKBild(z.sBauart, iZeile);
    };
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-VorbelegungHKVentil!")}, [&] {
            FuerVorbelegung(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(), sRaum,
                            THeizflaechenArt::Heizkoerper, kopiere);
        });
}

// ---- Row buttons -------------------------------------------------------------------------------------

void THeizflaechen::NummeriereZeilen(int iAb) {
    SetzeLaufnummern(*GrdHK, HKSpalte::Nr, iAb);
}

// A new row below the current data row (at the end when the current row is the last or none).
int THeizflaechen::FuegeZeileEin() {
    const int r = AktuelleZeile();
    // With three radiators rows() is 4. If row 2 is current, the new row is inserted as 3 and the
    // old row 3 moves down; if row 3 is current, the row is appended. In both cases the row that
    // was current lies directly above the new one, which the callers use as the source to copy
    // from.
    const int iNeu = r >= 1 && r < GrdHK->rows() - 1 ? GrdHK->insertRow(r + 1) : GrdHK->appendRow();
    GrdHK->selectCell(HKSpalte::Nr, iNeu);
    // A new identifier, so that the row is stored as a radiator of its own. KopiereZeile leaves it
    // out for the same reason.
    GrdHK->setCell(HKSpalte::ID, iNeu, TBib::NeueID());
    GrdHK->setCell(HKSpalte::VVoreinst, iNeu, QStringLiteral("ja"));
    GrdHK->setCell(HKSpalte::VKauf, iNeu, QString());
    GrdHK->setCell(HKSpalte::HKKauf, iNeu, QString());
    // Rows above the new one keep their numbers; those from it downwards have shifted by one.
    NummeriereZeilen(iNeu);
    return iNeu;
}

// Every column but the number and the identifier, and the manual tick.
void THeizflaechen::KopiereZeile(int iVon, int iNach) {
    GrdHK->copyRow(iVon, iNach, {HKSpalte::Nr, HKSpalte::ID});
    // Setting the tick by code must not run through GrdHKCheckBoxChanged, which would treat it as
    // a click by the user and show the hint box for manual input.
    QScopedValueRollback intern(m_bHakenIntern, true);
    GrdHK->setChecked(HKSpalte::Manuell, iNach, GrdHK->checked(HKSpalte::Manuell, iVon));
}

// Must run after the row has been filled, because it reads construction, type and valve maker from
// the cells to set up the row and the list of valve types.
void THeizflaechen::RichteNeueZeileEin(int iNeu) {
    HKZeileEinrichten(GrdHK->cell(HKSpalte::Bauart, iNeu), iNeu, GrdHK->cell(HKSpalte::Typ, iNeu));
    LadeCBVTyp(GrdHK->cell(HKSpalte::VHersteller, iNeu), iNeu);
    GrdHK->selectCell(HKSpalte::Nr, iNeu);
}

void THeizflaechen::BtnNewHKClick(QObject*) {
    const int iNeu = FuegeZeileEin();
    m_eingabeHK->changed(); // input until stored
    // Two rows are the header and the new row, so there is no radiator above to copy and the
    // presettings are fetched from the database. With more rows, the one above the new row is the
    // pattern.
    if (GrdHK->rows() == 2)
        VorbelegungHKVentil(iNeu);
    else
        KopiereZeile(iNeu - 1, iNeu);
    RichteNeueZeileEin(iNeu);
    BtnVLClick(nullptr);
    // Stores the room as well as the rows, unlike the copy button, which stores the rows alone.
    BtnHKVSaveClick(nullptr);
}

void THeizflaechen::BtnHKKopieClick(QObject*) {
    // In an empty grid there is nothing to copy, and the click goes straight on to saving.
    if (GrdHK->rows() > 1) {
        const int iNeu = FuegeZeileEin();
        m_eingabeHK->changed();
        KopiereZeile(iNeu - 1, iNeu);
        RichteNeueZeileEin(iNeu);
        BtnVLClick(nullptr);
    }
    HKVentileSpeichern(true);
}

void THeizflaechen::BitBtn6Click(QObject*) {
    if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?"),
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes) {
        // Without a current data row nothing is deleted, so the header row cannot be removed by
        // this button.
        if (const int r = AktuelleZeile()) {
            GrdHK->deleteRow(r);
            m_eingabeHK->changed();
        }
        BtnVLClick(nullptr);
    }
    // Closes the gap a deleted row leaves in the numbers. Renumbering and saving also follow when
    // the question is answered with no.
    NummeriereZeilen(1);
    HKVentileSpeichern(true);
}

void THeizflaechen::BitBtn7Click(QObject*) {
    TauscheZeilen(-1);
}

void THeizflaechen::BitBtn8Click(QObject*) {
    TauscheZeilen(1);
}

// A moved row is stored at once, as in the underfloor and manifold grids and as the other row
// buttons store: leaving the room stores nothing, so a move left for a later save went with the
// next room clicked, and "Speichern und zurück" knew nothing of it. A click that moves nothing
// stores nothing; a move whose store failed is undone.
void THeizflaechen::TauscheZeilen(int iSchritt) {
    VerschiebeUndSpeichere(*GrdHK, HKSpalte::Nr, iSchritt, [this] { return HKVentileSpeichern(true); });
}

void THeizflaechen::BtnHKVSaveClick(QObject*) {
    HKVentileSpeichern(true);
    frm.Modell().RaumSpeichern();
}

// ---- Grid events -------------------------------------------------------------------------------------

QWidget* THeizflaechen::GrdHKGetEditControl(int ACol, int ARow) {
    // The editors are single widgets shared by all rows, so their choice depends on the row's
    // state at the moment of the call. In a manually entered row, construction and dimensions get
    // no selection box; price, distance and valve columns keep theirs.
    const bool bManuell = GrdHK->checked(HKSpalte::Manuell, ARow);
    switch (ACol) {
    case HKSpalte::Bauart:
        return bManuell ? nullptr : CBBauart;
    case HKSpalte::Typ:
        return bManuell ? nullptr : CBTypHK;
    case HKSpalte::Hoehe:
        return bManuell ? nullptr : CBHoeheHK;
    case HKSpalte::Laenge:
        return bManuell ? nullptr : CBLaengeHK;
    case HKSpalte::Tiefe:
        return bManuell ? nullptr : CBTiefeHK;
    case HKSpalte::Nischenhoehe:
        return bManuell ? nullptr : CBNischenhoeheHK;
    case HKSpalte::HKKauf:
    case HKSpalte::VKauf:
        return CBEinkauf;
    case HKSpalte::Entfernung:
        return CBEntfHK;
    case HKSpalte::VHersteller:
        return CBVHerst;
    case HKSpalte::VTyp:
        return CBVTyp;
    case HKSpalte::VAnschluss: {
        const QString sTyp = GrdHK->cell(HKSpalte::VTyp, ARow);
        // Which connections can be chosen depends on the valve type in the same row. The tests run
        // in order and the first match wins; a type that fits none gets the general list CBVAn.
        if (IstEinbauventil(sTyp))
            return CBVAn2;
        if (IstAnschlussarmatur(sTyp))
            return CBVAn3;
        if (sTyp == QLatin1String("RA-N"))
            return CBVAn1;
        return CBVAn;
    }
    case HKSpalte::VBauform:
        return CBVForm;
    case HKSpalte::VVoreinst:
        return CBVVor;
    default:
        return nullptr;
    }
}

void THeizflaechen::GrdHKKeyPress(int ACol, QChar& Key) {
    static const int zahlen[] = {HKSpalte::Hoehe,        HKSpalte::Laenge,  HKSpalte::Tiefe,
                                 HKSpalte::Nischenhoehe, HKSpalte::Glieder, HKSpalte::Leistung,
                                 HKSpalte::Exponent};
    // Backspace keeps working, so that a typing error can be corrected.
    if (std::find(std::begin(zahlen), std::end(zahlen), ACol) != std::end(zahlen) &&
        Key != QLatin1Char('\b') && (Key < QLatin1Char(',') || Key > QLatin1Char('9')))
        Key = QLatin1Char('\r');
    // The description is free text, so a point typed there stays a point.
    if (ACol != HKSpalte::Beschreibung)
        Key = platform::decimalCommaKey(Key);
}

void THeizflaechen::GrdHKCellExit(int ACol, int ARow) {
    // Leaves early for the header and for a row that no longer exists, for instance when the last
    // row has been deleted.
    if (ARow < 1 || ARow >= GrdHK->rows())
        return;
    // The construction of the row that was left (not of the row the cursor went to).
    const QString sBauart = GrdHK->cell(HKSpalte::Bauart, ARow);

    // The cell colour serves as state: the number of sections is checked only where its cell is
    // white. Text that is no whole number counts as 0 and brings the message. With 3 sections a
    // THERMAL radiator is reported, another one is not. The message does not change the value.
    if (ACol == HKSpalte::Glieder && GrdHK->cellColor(HKSpalte::Glieder, ARow) == HKFarbe::Weiss) {
        bool bOk = false;
        int n = GrdHK->cell(HKSpalte::Glieder, ARow).trimmed().toInt(&bOk);
        if (!bOk)
            n = 0;
        if (sBauart.contains(QLatin1String("THERMAL"))) {
            if (n < 4 || n > 45)
                platform::showMessage(QStringLiteral("Bitte 4-45 Glieder eingeben !"), sHinweis);
        } else if (n < 2 || n > 100) {
            platform::showMessage(QStringLiteral("Bitte 2-100 Glieder eingeben !"), sHinweis);
        }
    }
    // Unlike the number of sections, an exponent out of range is corrected to the nearer limit:
    // 1,7 becomes 1,5 and 0,9 becomes 1,1.
    if (ACol == HKSpalte::Exponent) {
        const double x = TBib::Text2Zahl(GrdHK->cell(HKSpalte::Exponent, ARow));
        if (x < 1.1 || x > 1.5) {
            platform::showMessage(QStringLiteral("Der Wertebereich für den Exponent ist 1,1-1,5 !"),
                                  sHinweis);
            GrdHK->setCell(HKSpalte::Exponent, ARow, x < 1.1 ? QStringLiteral("1,1") : QStringLiteral("1,5"));
        }
    }
    if (ACol == HKSpalte::Bauart && GrdHK->cell(HKSpalte::Bauart, ARow).size() > 100) {
        platform::showMessage(QStringLiteral("Bitte max. 100 Zeichen eingeben !"), sHinweis);
        GrdHK->setCell(HKSpalte::Bauart, ARow, GrdHK->cell(HKSpalte::Bauart, ARow).left(100));
    }
    // A new height can call for another depth, but the depth is set here only where its cell is
    // white.
    if (ACol == HKSpalte::Hoehe && GrdHK->cellColor(HKSpalte::Tiefe, ARow) == HKFarbe::Weiss)
        SetzeBautiefeHK(sBauart, ARow);

    // An incomplete row gets neither an output nor a save here. The checks above have already run
    // for it.
    if (!HKZeileVollstaendig(sBauart, ARow))
        return;
    if (GrdHK->checked(HKSpalte::Manuell, ARow)) {
        const double c = HKLeistungErmitteln(sBauart, ARow, 2);
        const double m = TBib::Text2Zahl(GrdHK->cell(HKSpalte::Leistung, ARow));
        // A calculated output of 1000 W accepts entries from 700 to 1300 W without a message.
        // Beyond that the user is told, but the entry stays and is stored. If no output above 0
        // can be calculated, there is nothing to compare with.
        if (c > 0 && (m > 1.3 * c || m < 0.7 * c))
            platform::showMessage(QStringLiteral("Die manuell erfasste Leistung sollte max. 30% vom Normwert "
                                                 "abweichen!\n\nIm Ausnahmefall nutzen Sie bitte das "
                                                 "Erläuterungsfeld zur Dokumention."),
                                  sHinweis);
    } else {
        // Without the manual tick the output is calculated again whenever a cell of a complete row
        // is left, so a value typed over it does not last.
        GrdHK->setCell(HKSpalte::Leistung, ARow, TBib::FloatToStr(HKLeistungErmitteln(sBauart, ARow, 1)));
    }
    BtnVLClick(nullptr);
    HKVentileSpeichern(false);
}

void THeizflaechen::GrdHKCheckBoxChanged(int ACol, int ARow, bool bGesetzt) {
    // Ticks set by the load, by copying a row or by the restore below arrive with m_bHakenIntern
    // set and end here.
    if (ACol != HKSpalte::Manuell || m_bHakenIntern || ARow < 1)
        return;
    FaerbeHKZeile(GrdHK->cell(HKSpalte::Bauart, ARow), ARow);
    if (frm.LaedtDaten())
        return;
    m_eingabeHK->changed(); // stored with the row's next save
    GBHinweis->show();
    bool bManuell = bGesetzt;
    if (!bGesetzt) {
        if (platform::showMessage(QStringLiteral("Möchten Sie die manuelle Erfassung dieses Heizkörpers "
                                                 "abbrechen? \n\nDie erfassten Daten werden gelöscht!"),
                                  QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                                  platform::Icon::Question) == platform::Answer::Yes) {
            // Clears what describes the radiator itself. Description, distance, valve data and
            // prices stay in the row.
            for (int c : {HKSpalte::Bauart, HKSpalte::Typ, HKSpalte::Hoehe, HKSpalte::Laenge, HKSpalte::Tiefe,
                          HKSpalte::Nischenhoehe, HKSpalte::Glieder, HKSpalte::Leistung, HKSpalte::Exponent})
                GrdHK->setCell(c, ARow, QString());
        } else {
            // The user said no, so the tick is put back. The guard keeps this from calling the
            // handler a second time for the same row.
            QScopedValueRollback intern(m_bHakenIntern, true);
            GrdHK->setChecked(HKSpalte::Manuell, ARow, true);
            bManuell = true;
        }
    }
    // A row without construction is skipped by HKVentileSpeichern, so a manual row needs a text
    // here to be stored at all.
    if (bManuell && GrdHK->cell(HKSpalte::Bauart, ARow).isEmpty())
        GrdHK->setCell(HKSpalte::Bauart, ARow, QStringLiteral("Heizkörper (manuell erfasst)"));
}

void THeizflaechen::GrdHKClick(QObject* Sender) {
    const int r = AktuelleZeile();
    // With no data row, -1 matches no column, and ZeigeHinweisBilder then hides the pictures and
    // hint boxes.
    const int c = r >= 1 ? GrdHK->currentGridCol() : -1;
    const QString sBauart = GrdHK->cell(HKSpalte::Bauart, r);
    ZeigeHinweisBilder(c, sBauart, GrdHK->cell(HKSpalte::VHersteller, r), GrdHK->cell(HKSpalte::VTyp, r),
                       GrdHK->cell(HKSpalte::VAnschluss, r), r >= 1 && GrdHK->checked(HKSpalte::Manuell, r));
    // A call without sender refreshes just the pictures and the header. A real click also fills
    // the lists for the clicked row, since they are shared and may still hold the choices of
    // another row, and brings its description into the memo.
    if (Sender && r >= 1) {
        if (c >= HKSpalte::Typ && c <= HKSpalte::Glieder)
            HKZeileEinrichten(sBauart, r, GrdHK->cell(HKSpalte::Typ, r));
        if (c == HKSpalte::VTyp)
            LadeCBVTyp(GrdHK->cell(HKSpalte::VHersteller, r), r);
        TBib::SetzeMemoText(MemoKomm, GrdHK->cell(HKSpalte::Beschreibung, r));
    }
    SetzeLeistungsKopf(sBauart);
}

void THeizflaechen::ZeigeHinweisBilder(int c, const QString& b, const QString& v, const QString& sVTyp,
                                       const QString& sAnschluss, bool bManuell) {
    const bool bSkizze = c == 1 || c == 2 || c == 4 || c == 5 || c == 6;
    const bool bGlieder = bSkizze || c == 7 || c == 9;
    const auto hat = [&b](const char* s) { return b.contains(QString::fromUtf8(s)); };
    // "Flachrohr" contains "Flach", so it has to be ruled out here; it has its own picture in the
    // next line.
    ImInfo->setVisible(bSkizze && hat("Flach") && !hat("Flachrohr"));
    ImFLR->setVisible(bGlieder && hat("Flachrohr"));
    ImInfoGlStahl->setVisible(bGlieder && hat("Stahl-Radiator"));
    ImThermal->setVisible(bGlieder && hat("THERMAL"));
    ImInfoGlGuss->setVisible(bGlieder && hat("Guss-Radiator"));
    ImInfoGlRoehre->setVisible(bGlieder && hat("Röhren-Radiator"));
    ImInfoGlFenst->setVisible(bGlieder && hat("Fensterbank-Radiator"));

    const bool bVentil = c >= HKSpalte::VHersteller && c <= HKSpalte::VKauf;
    const bool bKermi = v.contains(QLatin1String("Kermi"));
    // Kermi takes precedence over the other valve pictures. RA-N counts as a built-in valve only
    // together with that connection, since the type alone does not settle it. The valve housing is
    // the fallback when none of the other cases applies.
    const bool bEinbau = bVentil && !bKermi &&
                         (v.contains(QLatin1String("Purmo")) || IstEinbauventil(sVTyp) ||
                          (sVTyp == QLatin1String("RA-N") && sAnschluss == sEinbauventil));
    const bool bArmatur = bVentil && !bKermi && IstAnschlussarmatur(sVTyp) && sAnschluss == sAnschlussarmatur;
    ImKermi->setVisible(bVentil && bKermi);
    ImEinbauventil->setVisible(bEinbau);
    ImAnschlussarmatur->setVisible(bArmatur);
    ImVentilgehaeuse->setVisible(bVentil && !bKermi && !bEinbau && !bArmatur);

    GBHinweis->setVisible(c == HKSpalte::Manuell || (c == HKSpalte::Leistung && bManuell));
    GBHinweisExponent->setVisible(c == HKSpalte::Exponent);
    ImInfoEntf2->setVisible(c == HKSpalte::Entfernung);
    ImInfoVoreinst->setVisible(c == HKSpalte::VVoreinst);
}

// The header of the output column by the rating of the current row's construction.
void THeizflaechen::SetzeLeistungsKopf(const QString& sBauart) {
    // One header serves rows with different ratings, so it follows the current row: 45/35/20 for a
    // construction containing "WP-Flach", otherwise 75/65/20, also for an empty grid.
    const QString s = GrdHK->rows() > 1 && sBauart.contains(QLatin1String("WP-Flach"))
                          ? QStringLiteral(" Leistung\n 45/35/20\n [W]")
                          : QStringLiteral(" Leistung\n 75/65/20\n [W]");
    if (GrdHK->cell(HKSpalte::Leistung, 0) != s)
        GrdHK->setCell(HKSpalte::Leistung, 0, s);
}

void THeizflaechen::MemoKommExit() {
    const int r = AktuelleZeile();
    if (r >= 1) {
        // The memo keeps the row's explanation within its 99 characters, or a longer stored one
        // as it is.
        const QString s = MemoKomm->toPlainText();
        // Only a changed text counts as input; passing through the memo does not.
        if (s != GrdHK->cell(HKSpalte::Beschreibung, r)) {
            GrdHK->setCell(HKSpalte::Beschreibung, r, s);
            m_eingabeHK->changed();
        }
    }
    // Without input the rows stay as stored, also rows of another program that lack what a
    // save would add (their numbers, the full description).
    if (m_eingabeHK->pending())
        HKVentileSpeichern(false);
}

void THeizflaechen::RaumHKLaden() {
    HKDatenEinlesen();
    // Colouring needs the loaded construction and ticks, so it follows the load. The colours in
    // turn steer the checks in GrdHKCellExit.
    for (int r = 1; r < GrdHK->rows(); ++r)
        FaerbeHKZeile(GrdHK->cell(HKSpalte::Bauart, r), r);
    // Emptied first, so that a room without radiators does not go on showing the description from
    // the room before. Without a row to take the text, the memo is also disabled.
    MemoKomm->clear();
    MemoKomm->setEnabled(GrdHK->rows() > 1);
    if (const int r = AktuelleZeile())
        TBib::SetzeMemoText(MemoKomm, GrdHK->cell(HKSpalte::Beschreibung, r));
    BtnVLClick(nullptr);
}
