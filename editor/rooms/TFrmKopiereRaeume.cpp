/*
 * Lets the user choose rooms of a source circuit, narrowed by flat number and storey, together
 * with their target, and writes one transfer record per room into the caller's list; the rows
 * themselves are not touched here. InitKopiereRaeumeDialog has to run before LadeAuswahllisten,
 * which ends in a query needing the project key and that list. Afterwards each change of a source
 * or target field rebuilds the list and shows its size, so it is up to date when BtnOk closes the
 * dialog. The circuit names and their IDs sit in paired combos joined by index.
 */
#include "editor/rooms/TFrmKopiereRaeume.h"

#include "common/Logdatei.h"
#include "common/TBib.h"
#include "schema/Feldlaengen.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using platform::Element;

namespace {

// Adds the text unless the combo holds it already, keeping the items sorted (the empty item first).
void FuegeSortiertEin(QComboBox* pCombo, const QString& sText) {
    // The case-sensitive match keeps texts such as "og1" and "OG1" as separate items.
    if (pCombo->findText(sText, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return;
    int i = 0;
    // Stops at the first item that is not smaller. The order is by character, not by number: "10"
    // comes before "9".
    while (i < pCombo->count() && QString::compare(pCombo->itemText(i), sText) < 0)
        ++i;
    pCombo->insertItem(i, sText);
}

} // namespace

TFrmKopiereRaeume::TFrmKopiereRaeume(QWidget* pOwner, const QString&, const QString& sAliasTemp_)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      sAliasTemp(sAliasTemp_) {
    setObjectName(QStringLiteral("FrmKopiereRaeume"));
    setWindowTitle(QStringLiteral("Mehrere Räume auswählen und kopieren"));
    auto* v = new QVBoxLayout(this);

    auto* gbVon = new QGroupBox(QStringLiteral("Kopieren von"), this);
    auto* von = new QFormLayout(gbVon);
    CBHeizkreis = Element<QComboBox>(gbVon, "CBHeizkreis");
    CBHeizkreisID = Element<QComboBox>(gbVon, "CBHeizkreisID");
    // Never shown: it only holds the ID belonging to the name at the same index of CBHeizkreis.
    // Both combos must be filled in the same order.
    CBHeizkreisID->hide();
    CBWNr = Element<QComboBox>(gbVon, "CBWNr");
    CBGeschoss = Element<QComboBox>(gbVon, "CBGeschoss");
    for (QComboBox* c : {CBWNr, CBGeschoss}) {
        c->setEditable(true);
        // Pressing Enter must not add a typed filter to the list, which is to hold only values
        // found in the circuit's rooms.
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    von->addRow(QStringLiteral("Heizkreis"), CBHeizkreis);
    von->addRow(QStringLiteral("Wohn.-Nr."), CBWNr);
    von->addRow(QStringLiteral("Geschoss"), CBGeschoss);
    v->addWidget(gbVon);

    auto* gbNach = new QGroupBox(QStringLiteral("Kopieren nach"), this);
    auto* nach = new QFormLayout(gbNach);
    CBZielHeizkreis = Element<QComboBox>(gbNach, "CBZielHeizkreis");
    CBZielHeizkreisID = Element<QComboBox>(gbNach, "CBZielHeizkreisID");
    CBZielHeizkreisID->hide();
    EdZielWNr = Element<QLineEdit>(gbNach, "EdZielWNr");
    // As the room page's flat number: numbers of 100 and more fit.
    TBib::SetzeLaenge(EdZielWNr, 5);
    CBZielGeschoss = Element<QComboBox>(gbNach, "CBZielGeschoss");
    CBZielGeschoss->setEditable(true);
    CBZielGeschoss->setInsertPolicy(QComboBox::NoInsert);
    // A typed storey is stored with the copied rooms: no longer than its column.
    TBib::SetzeLaenge(CBZielGeschoss->lineEdit(), Feldlaengen::QOR_Volumen::Geschoss);
    nach->addRow(QStringLiteral("Heizkreis"), CBZielHeizkreis);
    nach->addRow(QStringLiteral("Wohn.-Nr. (neu)"), EdZielWNr);
    nach->addRow(QStringLiteral("Geschoss (neu)"), CBZielGeschoss);
    v->addWidget(gbNach);

    PanelAnzahl = Element<QLabel>(this, "PanelAnzahl", QStringLiteral("keine Auswahl"));
    PanelAnzahl->setFrameShape(QFrame::Panel);
    PanelAnzahl->setFrameShadow(QFrame::Sunken);
    PanelAnzahl->setAlignment(Qt::AlignCenter);
    PanelAnzahl->setMinimumHeight(24);
    v->addWidget(PanelAnzahl);

    PanelMode = Element<QWidget>(this, "PanelMode");
    auto* modus = new QHBoxLayout(PanelMode);
    modus->setContentsMargins(0, 0, 0, 0);
    CBKopie = Element<QRadioButton>(PanelMode, "CBKopie", QStringLiteral("Kopieren"));
    CBMove = Element<QRadioButton>(PanelMode, "CBMove", QStringLiteral("Verschieben"));
    platform::setRadioChecked(CBKopie, true);
    modus->addWidget(CBKopie);
    modus->addWidget(CBMove);
    modus->addStretch(1);
    // Stays hidden until InitKopiereRaeumeDialog asks for it; while it is hidden, Verschieben()
    // gives false.
    PanelMode->hide();
    v->addWidget(PanelMode);

    auto* knoepfe = new QHBoxLayout;
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und zurück"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    v->addLayout(knoepfe);
    setMinimumWidth(420);
    adjustSize();
    platform::centreOnScreen(*this);

    // Connected after the widgets are built, so their setup triggers no query. The editable combos
    // and the line edit report each text change, so the selection is read again with every
    // character typed.
    connect(CBHeizkreis, &QComboBox::currentIndexChanged, this, [this] { CBHeizkreisChange(); });
    connect(CBWNr, &QComboBox::currentTextChanged, this, [this] { CBWNrChange(); });
    connect(CBGeschoss, &QComboBox::currentTextChanged, this, [this] { CBGeschossChange(); });
    // The target circuit, storey and flat number share one handler, because all three are written
    // into each transfer record.
    connect(CBZielHeizkreis, &QComboBox::currentIndexChanged, this, [this] { CBZielHeizkreisChange(); });
    connect(CBZielGeschoss, &QComboBox::currentTextChanged, this, [this] { CBZielHeizkreisChange(); });
    connect(EdZielWNr, &QLineEdit::textChanged, this, [this] { CBZielHeizkreisChange(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnExit, &QPushButton::clicked, this, [this] { BtnExitClick(); });
}

TFrmKopiereRaeume::~TFrmKopiereRaeume() = default;

void TFrmKopiereRaeume::InitKopiereRaeumeDialog(TBib* pBib_, const QString& sProjektID_, bool bShowPanelMode,
                                                QStringList* slLog_, QList<TRaumTransfer>* slAuswahl_) {
    // The pointers are only stored. slAuswahl_ is written at each field change and slLog_ on
    // BtnOk, so both objects must live as long as the dialog is used; either may be null.
    pBib = pBib_;
    sProjektID = sProjektID_;
    slLog = slLog_;
    slAuswahl = slAuswahl_;
    PanelMode->setVisible(bShowPanelMode);
    // Showing or hiding the mode row changes the height, so the dialog is sized and centred again.
    adjustSize();
    platform::centreOnScreen(*this);
}

void TFrmKopiereRaeume::LadeAuswahllisten(const QStringList& slNamen, const QStringList& slIDs,
                                          const QStringList& slGeschosse) {
    {
        // Without the blockers, clearing and filling would run the handlers while names and IDs do
        // not match yet.
        const QSignalBlocker s1(CBHeizkreis), s2(CBZielHeizkreis), s3(CBZielGeschoss);
        for (auto [pNamen, pIDs] : {std::pair{CBHeizkreis, CBHeizkreisID}, std::pair{CBZielHeizkreis, CBZielHeizkreisID}}) {
            // Names and IDs are cleared and filled side by side; slNamen and slIDs must have the
            // same length and order.
            pNamen->clear();
            pIDs->clear();
            pNamen->addItems(slNamen);
            pIDs->addItems(slIDs);
            pNamen->setCurrentIndex(pNamen->count() > 0 ? 0 : -1);
        }
        CBZielGeschoss->clear();
        CBZielGeschoss->addItems(slGeschosse);
        // Adding items to an empty combo can select the first one. The target storey has to start
        // empty, which means that each room keeps its own.
        CBZielGeschoss->setCurrentIndex(-1);
        CBZielGeschoss->setEditText(QString());
    }
    // Does once, with the lists complete, what the blocked signals would have set off.
    CBHeizkreisChange();
}

bool TFrmKopiereRaeume::Verschieben() const {
    // isVisibleTo(this) asks whether the panel would show within the dialog. Plain isVisible()
    // would be false once the dialog is closed, and a chosen move would then read as a copy.
    return PanelMode->isVisibleTo(this) && CBMove->isChecked();
}

QString TFrmKopiereRaeume::QuellHKID() const {
    // With no circuit selected the index is -1 and itemText gives an empty text, which the reading
    // methods take as "no circuit".
    return CBHeizkreisID->itemText(CBHeizkreis->currentIndex());
}

QString TFrmKopiereRaeume::ZielHKID() const {
    return CBZielHeizkreisID->itemText(CBZielHeizkreis->currentIndex());
}

void TFrmKopiereRaeume::ZeigeAnzahl(int n) {
    PanelAnzahl->setText(QStringLiteral("Räume gewählt: ") + QString::number(n));
}

void TFrmKopiereRaeume::CBHeizkreisChange() {
    // The filters must be reset first: the count reads them, and a flat number left from the
    // previous circuit would narrow the new one.
    LeseWohnungsNummernUndGeschosse();
    ZeigeAnzahl(LeseGewaehlteRaeumeInListe());
}

void TFrmKopiereRaeume::CBWNrChange() {
    ZeigeAnzahl(LeseGewaehlteRaeumeInListe());
}

void TFrmKopiereRaeume::CBGeschossChange() {
    ZeigeAnzahl(LeseGewaehlteRaeumeInListe());
}

void TFrmKopiereRaeume::CBZielHeizkreisChange() {
    ZeigeAnzahl(LeseGewaehlteRaeumeInListe());
}

void TFrmKopiereRaeume::LeseWohnungsNummernUndGeschosse() {
    // Blocked because clearing and filling would otherwise start the selection query at each text
    // change; CBHeizkreisChange runs it once afterwards.
    const QSignalBlocker s1(CBWNr), s2(CBGeschoss);
    for (QComboBox* c : {CBWNr, CBGeschoss}) {
        c->clear();
        // The empty item stands for "no narrowing" and is the one selected after a change of
        // circuit.
        c->addItem(QString());
        c->setCurrentIndex(0);
    }
    const QString sHKID = QuellHKID();
    if (sHKID.isEmpty())
        return;
    QList<TQuellRaum> raeume;
    // The result is not needed: after a failed read raeume is still empty and the combos offer
    // just the empty item.
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim DB-Zugriff: LeseWohnungsNummernUndGeschosse !")},
        [&] { raeume = LeseQuellRaeume(sAliasTemp, sProjektID, sHKID); });
    // Rooms sharing a flat number or storey add it once, since FuegeSortiertEin skips texts
    // already present.
    for (const TQuellRaum& r : std::as_const(raeume)) {
        FuegeSortiertEin(CBWNr, r.sWNr);
        FuegeSortiertEin(CBGeschoss, r.sGeschoss);
    }
}

int TFrmKopiereRaeume::LeseGewaehlteRaeumeInListe() {
    if (!slAuswahl)
        return 0;
    // Cleared before the checks below, so a missing circuit or a failed query leaves an empty
    // selection and not the previous one.
    slAuswahl->clear();
    const QString sHKID = QuellHKID();
    // Without a circuit (a project without any) nothing can be chosen.
    if (sHKID.isEmpty())
        return 0;
    QList<TQuellRaum> raeume;
    const bool ok = platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim DB-Zugriff: LeseGewaehlteRaeumeInListe !")}, [&] {
            raeume = LeseQuellRaeume(sAliasTemp, sProjektID, sHKID, CBWNr->currentText(),
                                     CBGeschoss->currentText());
        });
    if (!ok)
        return 0;
    const QString sZielWNr = EdZielWNr->text();
    const QString sZielGeschoss = CBZielGeschoss->currentText();
    for (const TQuellRaum& r : std::as_const(raeume)) {
        TRaumTransfer t;
        t.sHKName = CBHeizkreis->currentText();
        t.sHKID = sHKID;
        t.sRaumID = r.sRaumID;
        t.sRName = r.sRaumName;
        // An empty target field keeps the room's own value. With the new flat number "05" and no
        // new storey, a room of flat 02 on OG1 is recorded as flat 05 on OG1.
        t.sWNr = sZielWNr.isEmpty() ? r.sWNr : sZielWNr;
        t.sRNr = r.sRNr;
        t.sGeschoss = sZielGeschoss.isEmpty() ? r.sGeschoss : sZielGeschoss;
        t.sHKIDNeu = ZielHKID();
        // Each rebuild hands out new identifiers, so one taken from an earlier state of the list
        // no longer matches any record in it.
        t.sRaumIDNeu = TBib::NeueID();
        t.sHKNameNeu = CBZielHeizkreis->currentText();
        slAuswahl->append(t);
    }
    return int(slAuswahl->size());
}

void TFrmKopiereRaeume::BtnOkClick() {
    // The log is optional. The chosen source, target and mode are written as time-stamped lines
    // between two blank ones.
    if (slLog) {
        QStringList& l = *slLog;
        l << QString();
        for (const QString& s :
             {QStringLiteral("---------- alt ----------"),
              QStringLiteral("HK: ") + CBHeizkreis->currentText(),
              QStringLiteral("WNr: ") + CBWNr->currentText(),
              QStringLiteral("Geschoss: ") + CBGeschoss->currentText(),
              QStringLiteral("---------- neu ----------"),
              QStringLiteral("HK: ") + CBZielHeizkreis->currentText(),
              QStringLiteral("WNr: ") + EdZielWNr->text(),
              QStringLiteral("Geschoss: ") + CBZielGeschoss->currentText(),
              QStringLiteral("---------- Mode ----------"),
              Verschieben() ? QStringLiteral("Verschieben") : QStringLiteral("Kopieren")})
            l << LogZeitzeile(s);
        l << QString();
    }
    // Set before accept(), so that code reacting to the dialog's closing already finds the result.
    iErgebnis = 1;
    accept();
}

void TFrmKopiereRaeume::BtnExitClick() {
    // slAuswahl keeps its last records on cancelling, so the caller must go by the result and not
    // by whether the list is empty.
    iErgebnis = 0;
    reject();
}
