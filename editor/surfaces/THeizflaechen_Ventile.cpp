// Valves of the radiator rows and the required flow temperature of the room.

#include "editor/surfaces/THeizflaechen.h"

#include "editor/surfaces/Voreinstellung.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/NormLeistung.h"
#include "editor/surfaces/TFrmVInfo.h"
#include "editor/surfaces/Ventiltypen.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/TBib.h"

#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>

// ---- Valves -----------------------------------------------------------------------------------------

QStringList THeizflaechen::Ventiltypen(const QString& sHersteller) const {
    // The fixed types come first, followed by the catalogue types not yet among them. The
    // catalogue is keyed by the normalised maker name; a maker it does not hold yields no entries
    // there, so only the fixed types remain.
    QStringList sl = VentiltypenDesHerstellers(sHersteller);
    for (const QString& s : m_ventilKatalog.typen.value(NormiereVentilHersteller(sHersteller)))
        if (!sl.contains(s))
            sl << s;
    return sl;
}

void THeizflaechen::LadeVentiltypen(const QString& sHersteller, QComboBox* pListe) {
    FuelleListe(pListe, Ventiltypen(sHersteller));
}

// Returns the catalogue makers that slFest does not cover yet. Only the fixed names are
// normalised; the catalogue's are compared as stored and must already have that form, or a maker
// would be listed twice.
QStringList THeizflaechen::VentilKatalogHersteller(const QStringList& slFest) const {
    QStringList slFestImKatalog;
    for (const QString& s : slFest)
        slFestImKatalog << NormiereVentilHersteller(s);
    QStringList sl;
    for (const QString& s : m_ventilKatalog.slHersteller)
        if (!slFestImKatalog.contains(s))
            sl << s;
    return sl;
}

void THeizflaechen::LadeCBVTyp(const QString& sHersteller, int) {
    LadeVentiltypen(sHersteller, CBVTyp);
}

// The combos come in as parameters and are not the grid's own. Filling can select the first type,
// so the selection is removed afterwards and the user has to choose; the blocker hides this reset
// from change handlers.
void THeizflaechen::CBVHerst1Change(QComboBox* CBVHerst1, QComboBox* CBVTyp1) {
    LadeVentiltypen(CBVHerst1->currentText(), CBVTyp1);
    const QSignalBlocker block(CBVTyp1);
    CBVTyp1->setCurrentIndex(-1);
}

// The valve combos edit the valve columns of the radiator grid and of the underfloor grid, which
// stand at the same places: their change events act on the grid that has the combo open.
static_assert(int(HKSpalte::VHersteller) == int(FBHSpalte::VHersteller) &&
              int(HKSpalte::VTyp) == int(FBHSpalte::VTyp) &&
              int(HKSpalte::VAnschluss) == int(FBHSpalte::VAnschluss));

// The radiator grid is the default: the underfloor grid is returned only if it exists and has one
// of the three valve combos open as its editor.
platform::Grid* THeizflaechen::VentilGrid() const {
    QWidget* c = GrdFBH ? GrdFBH->openEditControl() : nullptr;
    return c && (c == CBVHerst || c == CBVTyp || c == CBVAn) ? GrdFBH : GrdHK;
}

// Type and connection belong to the former maker and are cleared. The type list itself is reloaded
// in CBVHerstExit, once the maker is settled.
void THeizflaechen::CBVHerstChange() {
    platform::Grid* g = VentilGrid();
    if (const int r = g->currentGridRow(); r >= 1 && r < g->rows()) {
        g->setCell(HKSpalte::VTyp, r, QString());
        g->setCell(HKSpalte::VAnschluss, r, QString());
    }
}

void THeizflaechen::CBVHerstExit() {
    LadeCBVTyp(CBVHerst->currentText(), VentilGrid()->currentGridRow());
}

void THeizflaechen::CBVTypChange() {
    platform::Grid* g = VentilGrid();
    const int r = g->currentGridRow();
    if (r < 1 || r >= g->rows())
        return;
    const QString t = CBVTyp->currentText();
    const QString sAnschluss = g->cell(HKSpalte::VAnschluss, r);
    // Built-in valve and connection fitting each dictate a connection text, and that text is
    // removed again when the type no longer calls for it. Any other connection entered by the user
    // stays.
    if (IstEinbauventil(t))
        g->setCell(HKSpalte::VAnschluss, r, sEinbauventil);
    else if (sAnschluss == sEinbauventil)
        g->setCell(HKSpalte::VAnschluss, r, QString());
    // The cell is read afresh because the step above may have changed it. Going from a built-in
    // valve to a connection fitting first clears the connection and then sets the fitting's text.
    if (IstAnschlussarmatur(t))
        g->setCell(HKSpalte::VAnschluss, r, sAnschlussarmatur);
    else if (g->cell(HKSpalte::VAnschluss, r) == sAnschlussarmatur)
        g->setCell(HKSpalte::VAnschluss, r, QString());
    g->setCellColor(HKSpalte::VAnschluss, r, HKFarbe::Hellgruen);
}

void THeizflaechen::CBEntfHKChange() {
    const int r = AktuelleZeile();
    if (r < 1)
        return;
    const QString s = CBEntfHK->currentText();
    // Same colours as in FaerbeHKZeile, applied at once so that the row need not be set up again.
    // Other texts leave the colour as it is.
    if (s == QLatin1String("nah"))
        GrdHK->setCellColor(HKSpalte::Entfernung, r, HKFarbe::Orange);
    else if (s == QLatin1String("mittel"))
        GrdHK->setCellColor(HKSpalte::Entfernung, r, HKFarbe::Gelb);
    else if (s == QLatin1String("fern") || s == QLatin1String("weit"))
        GrdHK->setCellColor(HKSpalte::Entfernung, r, HKFarbe::Hellblau);
}

void THeizflaechen::BitBtn9Click(QObject*) {
    TFrmVInfo dlg(&frm.Fenster(), frm.sAliasMain);
    const QRect f = frm.Fenster().frameGeometry();
    dlg.SetzePosition(f.top(), f.left() + (f.width() - dlg.width()) / 2);
    platform::execModal(dlg);
}

// ---- Required flow temperature -----------------------------------------------------------------------

// The room's load to cover is the rooms' value (heat load, manual or calculated, with the
// air-network surcharges), not a label's text.
double THeizflaechen::ZuDeckendeLast() const {
    const TRaeumeDienst* r = frm.FindeDienst<TRaeumeDienst>();
    // Without the rooms service the load counts as 0.
    return r ? r->ErmittleZuDeckendeRaumHzLast() : 0.0;
}

void THeizflaechen::BtnVLClick(QObject*) {
    TVLTempEingabe e;
    e.zeit = platform::now();
    e.dRaumTempC = RaumTemperatur();
    e.dZuDeckendeLastW = ZuDeckendeLast();
    e.bWaermepumpe = IstWaermepumpe();
    // A row without construction is no radiator yet (a save does not store it): it must not lower
    // the mean exponent nor make a room of heat-pump radiators count as mixed.
    for (int r = 1; r < GrdHK->rows(); ++r) {
        const QString sBauart = GrdHK->cell(HKSpalte::Bauart, r);
        if (sBauart.isEmpty())
            continue;
        // The figures come from the grid cells, not from the database, so changes not yet stored
        // count in the estimate too.
        e.heizkoerper.push_back({TBib::Text2Zahl(GrdHK->cell(HKSpalte::Leistung, r)),
                                 TBib::Text2Zahl(GrdHK->cell(HKSpalte::Exponent, r)), sBauart});
    }

    SetzeLeistungsKopf(GrdHK->cell(HKSpalte::Bauart, AktuelleZeile()));
    const TVLTempErgebnis v = SchaetzeVorlaufTemperatur(e);
    // Without a result the labels go back to a dash and the warning is hidden, or figures from an
    // earlier estimate would stay on display.
    if (v.bBerechnet) {
        LabVL->setText(TBib::FloatToStr(v.dVorlaufTempC) + QStringLiteral(" °C"));
        LabUeb->setText(TBib::FloatToStr(v.dVerhaeltnis));
        QString s = v.sZusammenfassung;
        // The summary is put behind texts that use "\n", so its line ends are brought to the same
        // form.
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        // The heat-pump text names the range of 35-55 °C; any other warning begins with the
        // general text. The summary follows in both cases. Without a warning only the panel is
        // hidden.
        if (v.bWarnung) {
            PnlWarnungHK->show();
            if (v.bWarnungWPText)
                Memo4->setPlainText(QStringLiteral("Die Vorlauftemperatur von Wärmepumpenheizkörper sollte "
                                                   "zwischen 35-55 °C liegen.\n\n") +
                                    s);
            else
                Memo4->setPlainText(sWarnungVLText + QLatin1Char('\n') + s);
        } else {
            PnlWarnungHK->hide();
        }
    } else {
        LabVL->setText(QStringLiteral("-"));
        LabUeb->setText(QStringLiteral("-"));
        PnlWarnungHK->hide();
    }

    // The log holds the latest estimate only, and only while the setting Log is 1.
    const QString sDatei = QDir(platform::programFolder()).filePath(QStringLiteral("Qor_Info_VL_Temp.log"));
    // This runs whether or not a temperature was calculated, so the log can also cover a failed
    // estimate. With logging off, a file left from before is deleted; if there is none, remove
    // just returns false, which is ignored.
    if (frm.iLog == 1)
        platform::writeTextLines(sDatei, v.slLog);
    else
        QFile::remove(sDatei);
}
