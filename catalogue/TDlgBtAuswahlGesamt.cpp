/*
 * Prepares the catalogue's selection dialog for one call and releases what it held afterwards.
 * InitDialog opens the data module, stores the caller's values in members, picks the start page
 * from the start code, loads that page's grid and selects the start component; caption and g-value
 * column follow the component type. In list mode a combo box changes that type and reloads the
 * typology grid. InitDialog has to run before any data is used, since the constructor opens no
 * data module. Close event and destructor both end in FormClose, which does its work once.
 */
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "catalogue/Bauteilcodes.h"
#include "catalogue/OstrelLog.h"
#include "catalogue/TDaBauteile.h"
#include "catalogue/TDataMod.h"
#include "outside/zyr/ZyrUebergabe.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString sFenster = QStringLiteral("Fenster");

// The window caption per component type; "Fenster" keeps the caption and shows the g-value.
const QList<QPair<QString, QString>>& Titel() {
    // The first text of each pair is compared with sBauteil character by character, so the
    // spelling counts: "Außentuer" is written with "ue", "Innentür" with "ü".
    static const QList<QPair<QString, QString>> t{
        {QStringLiteral("Außenwand"), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Außenwände")},
        {QStringLiteral("Dach"), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Dächer")},
        {QStringLiteral("Flachdach"), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Flachdächer")},
        {QStringLiteral("Oberste Geschossdecke"),
         QStringLiteral("Bauteilkatalog  -  Auswahl typischer oberste Geschossdecken")},
        {QStringLiteral("Kellerdecke"),
         QStringLiteral("Bauteilkatalog  -  Auswahl typischer Kellerdecken und EG-Fußböden")},
        {QStringLiteral("Außentuer"), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Außentüren")},
        {QStringLiteral("Innentür"), QStringLiteral("Bauteilkatalog  -  Auswahl typischer Innentüren")},
        {QStringLiteral("Kehlbalkendecke"),
         QStringLiteral("Bauteilkatalog  -  Auswahl typischer Kehlbalkendecken")},
        {QStringLiteral("Heizkörpernische"),
         QStringLiteral("Bauteilkatalog  -  Auswahl typischer Heizkörpernischen")},
        {QStringLiteral("Rollladenkasten"),
         QStringLiteral("Bauteilkatalog  -  Auswahl typischer Rollladenkästen")},
    };
    return t;
}

// The plain message box of the dialog's guarded steps: the text, OK, the application's title.
void Meldung(const QString& sText) {
    platform::showMessage(sText, QCoreApplication::applicationName());
}

} // namespace

TDlgBtAuswahlGesamt::TDlgBtAuswahlGesamt(QWidget* pOwner)
    : QDialog(pOwner), slSanCodes(std::make_unique<QStringList>()) {
    // BaueForm sets the designed size, so Platziere has to follow it; the other way round the size
    // fitted to the screen would be overwritten.
    BaueForm();
    Platziere();
}

// Catches a dialog destroyed without an accepted close event. It stands here and not in the header
// because the unique_ptr members need the complete types to delete them.
TDlgBtAuswahlGesamt::~TDlgBtAuswahlGesamt() {
    FormClose();
}

void TDlgBtAuswahlGesamt::InitDialog(int iKatalogNeu, bool bFlagNeu, const QString& sBauteilNeu,
                                     const QString& sStartCodeNeu, const QString& sTypologieNeu,
                                     const QString& sTypologie2Neu, const QString& sAlias, bool bListeNeu) {
    const platform::HourglassCursor sanduhr;
    WriteLog(QStringLiteral("Start des Ostrel"), LogDateiName());
    WriteLog(QStringLiteral("Alias: ") + sAlias, LogDateiName());

    pDataMod = std::make_unique<TDataMod>();
    pDataMod->Connect(sAlias, LogDateiName());

    iKatalog = iKatalogNeu;
    bFlag = bFlagNeu;
    sBauteil = sBauteilNeu;
    sTypologie = sTypologieNeu;
    sStartCode = sStartCodeNeu;
    sTypologie2 = sTypologie2Neu;
    bListe = bListeNeu;
    bDetailiert = sAlias != QLatin1String("qor_main");

    pDataMod->HandleHistBauteile(QStringLiteral("H1"));
    SetCaption4Bauteil();
    bHistBauteile = pDataMod->CheckZYR_Istb4HistBt() > 0;

    // A page change emits currentChanged and runs Pc_BtAuswahlChange, so data module and members
    // are filled before this point. The historical page is current since construction and emits
    // nothing; the explicit load below fills its grid all the same.
    if (!IstEigenerCode(sStartCode)) {
        platform::activatePage(TsStammBauteile);
        BtnEigeneBt->setEnabled(false);
    } else {
        platform::activatePage(pDataMod->IsZyrBauteilHistorisch(sStartCode) ? TsHistBauteile
                                                                            : TsEigeneBauteile);
        BtnEigeneBt->setEnabled(true);
    }

    try {
        if (platform::isActivePage(TsStammBauteile))
            LadeGridTypologie();
        else if (platform::isActivePage(TsEigeneBauteile))
            LadeGridEigene();
        else
            LadeGridHist();
    } catch (const std::exception& e) {
        MeldeFehler(e, QStringLiteral("Grid konnte nicht geladen werden!"));
    }
    // Has its own try block, so the selection is attempted even after a failed load, and each
    // failure gets its own message.
    try {
        SelectBauteil(sStartCode);
    } catch (const std::exception& e) {
        MeldeFehler(e, QStringLiteral("Bauteil konnte im Grid nicht selektiert werden!"));
    }

    InitGridSpalten(GrdBtAuswahl);
    InitGridSpalten(GrdBtAuswahl_EB);
    if (bHistBauteile)
        InitGridSpalten(GrdBtAuswahl_HB);

    if (bListe) {
        GrdProjListe->setRows(2);
        InitGridSpalten(GrdProjListe);
        // Only the project list has a column 14 (cEigen); the component grids end at 13.
        GrdProjListe->setColWidth(14, 0);
    }

    platform::setTabVisible(TsHistBauteile, bHistBauteile);
    platform::setTabVisible(TabProjektliste, bListe);
    PnlAuswahlTop->setVisible(bListe);
    BtnListeUebernehmen->setVisible(bListe);
    // 203 is 30 plus the 173 of iKnopfbreite: the indent gives up the width of the list button
    // when that is shown, and the other buttons stay roughly in place.
    TbarEinzug->setFixedWidth(bListe ? 30 : 203);

    if (bListe) {
        CbAktivesBatuteil->clear();
        CbAktivesBatuteil->addItems(Bauteiltypen());
        // A type missing from the list gives index -1 and an empty selection. Setting the index
        // from code does not emit activated, so CbAktivesBatuteilSelect does not run here.
        CbAktivesBatuteil->setCurrentIndex(int(Bauteiltypen().indexOf(sBauteil)));
    }
    bInitialisiert = true;
}

void TDlgBtAuswahlGesamt::SetCaption4Bauteil() {
    // Starts from the state without g-value, because a type with a caption returns early below.
    // Only "Fenster" gets the column back, as wide as the U-value column.
    LblGWert->hide();
    LblGwertValue->hide();
    for (platform::Grid* g : {GrdBtAuswahl, GrdBtAuswahl_EB, GrdBtAuswahl_HB, GrdProjListe})
        g->setColWidth(4, 0);
    for (const auto& [sTyp, sTitel] : Titel())
        if (sBauteil == sTyp) {
            setWindowTitle(sTitel);
            return;
        }
    if (sBauteil == sFenster) {
        LblGWert->show();
        LblGwertValue->show();
        for (platform::Grid* g : {GrdBtAuswahl, GrdBtAuswahl_EB, GrdBtAuswahl_HB, GrdProjListe})
            g->setColWidth(4, g->colWidth(3));
    }
}

void TDlgBtAuswahlGesamt::HideEigeneBauteile(bool bHide) {
    if (bHide)
        platform::setTabVisible(TsEigeneBauteile, false);
}

void TDlgBtAuswahlGesamt::CbAktivesBatuteilSelect() {
    sBauteil = CbAktivesBatuteil->currentText();
    SetCaption4Bauteil();
    if (!platform::isActivePage(TsStammBauteile)) {
        // The change of tab loads the typology grid; it is loaded once more below.
        platform::activatePage(TsStammBauteile);
    }
    try {
        LadeGridTypologie();
    } catch (const std::exception& e) {
        MeldeFehler(e, QStringLiteral("Grid konnte nicht geladen werden!"));
    }
}

void TDlgBtAuswahlGesamt::MeldeFehler(const std::exception& e, const QString& sMeldung) {
    WriteLog(QStringLiteral("Fehler: ") + QString::fromUtf8(e.what()), LogDateiName());
    Meldung(sMeldung);
}

// The base class decides first; an ignored event leaves the dialog open, and its data must then
// stay.
void TDlgBtAuswahlGesamt::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted())
        FormClose();
}

void TDlgBtAuswahlGesamt::FormClose() {
    if (bGeschlossen)
        return;
    // InitDialog neither resets this flag nor recreates slSanCodes, so a closed dialog is not
    // meant for a second run. sCode is kept, and GetSelectedCode still answers after closing.
    bGeschlossen = true;
    FreeBauteile();
    pZyrUebergabe.reset();
    slSanCodes.reset();
    if (pDataMod) {
        pDataMod->Disconnect();
        pDataMod.reset();
    }
}

void TDlgBtAuswahlGesamt::FreeBauteile() {
    if (!pBauteile)
        return;
    pBauteile->FreiBilder();
    pBauteile.reset();
}

QString TDlgBtAuswahlGesamt::ZyrUebergabeText(const QByteArray& uebergabe) {
    QByteArray r = uebergabe;
    // Pads a short record with zeros and cuts a long one, so the fixed offsets below stay inside
    // the buffer.
    r.resize(zyr::kUebergabeBytes, '\0');
    const char* p = r.constData();
    // Goes through quint8 to print the flag as an unsigned number: a byte of 0xFF gives "255", not
    // "-1".
    const auto flag = [p](int iAb) { return QString::number(quint8(p[iAb])); };
    return QStringList{zyr::LiesText(p, zyr::kCode),     zyr::LiesText(p, zyr::kSanCode),
                       zyr::LiesText(p, zyr::kBauteil),  flag(zyr::kNurAnzeigen),
                       flag(zyr::kDrucken),              flag(zyr::kSanDrucken),
                       zyr::LiesText(p, zyr::kTypologie)}
        .join(QStringLiteral(" - "));
}
