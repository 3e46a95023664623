// The underfloor page TabFBH: the zone grid GrdFBH (loading, saving, row buttons, the rules applied
// when a cell is left), the output of a zone and the room check with their calculation details.

#include "editor/surfaces/THeizflaechen.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/frame/Zeilenknoepfe.h"
#include "editor/surfaces/Rohrreibung.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/FBHRaumpruefung.h"
#include "editor/surfaces/FBHRegeln.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/Ventilvokabular.h"
#include "common/TBib.h"
#include "schema/Feldlaengen.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/GridInput.h"
#include "platform/ui/GridLeave.h"
#include "platform/ui/GridTable.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace HV = Spalten::QOR_HK_Ventile;

// Builds a hint that starts hidden. Apart from MemoVerteiler, whose text the room check replaces,
// the text given here stays fixed and PruefeFBHRaum just switches the visibility.
QPlainTextEdit* RoterHinweis(QWidget* pSeite, const char* sName, const QString& sText) {
    auto* m = Element<QPlainTextEdit>(pSeite, sName);
    m->setReadOnly(true);
    m->setPlainText(sText);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, Qt::red);
    m->setPalette(p);
    m->setFixedHeight(48);
    m->hide();
    return m;
}

// A stored number as the grid shows it (empty when not set).
QString Zahltext(const std::optional<double>& d) {
    // An unset number must become an empty cell and not a zero, because FBHFehlendeSpalte
    // recognises a missing input by its empty cell.
    return d ? TBib::FloatToStr(*d) : QString();
}

} // namespace

// ---- Page and columns -----------------------------------------------------------------------------

void THeizflaechen::AufbauSeiteFBH() {
    // Has to run before InitGrdFBH and VerbindeSeiteFBH: the first reads the entries of the combos
    // created here to size the columns, the second connects the grid, buttons and memo.
    QWidget* seite = frm.TabFBH;
    GrdFBH = Element<platform::Grid>(seite, "GrdFBH");
    // Tracks zone input that the table does not hold yet: the handlers call changed(), loading
    // calls stored(), and MemoKommFBHExit asks pending() to decide whether it has to save.
    m_eingabeFBH = new platform::GridInput(GrdFBH);
    MeldeAnzahlAn(GrdFBH);

    QStringList slRohre;
    for (const TFBHRohr& r : FBHRohrabmessungen())
        slRohre << r.sAbmessung;
    // The floor coverings are the covering columns of the alpha table.
    namespace AL = Spalten::QOR_Alpha_Main;
    // The chosen entry goes unchanged as sBodenbelag into the output calculation, next to the
    // alpha table, so the entries have to remain the column constants and not become free
    // captions.
    CBBoden = ZellenListe(seite, "CBBoden",
                          {AL::Fertigparkett, AL::Fliesen, AL::Kork, AL::Laminat, AL::Linoleum, AL::Marmor,
                           AL::Mosaikparkett, AL::PVC, AL::Stabparkett, AL::Teppich_12, AL::Teppich_5,
                           AL::Teppich_8});
    CBAbstand = ZellenListe(seite, "CBAbstand",
                            {QStringLiteral("5"), QStringLiteral("7,5"), QStringLiteral("10"),
                             QStringLiteral("12,5"), QStringLiteral("15"), QStringLiteral("17,5"),
                             QStringLiteral("20"), QStringLiteral("22,5"), QStringLiteral("25"),
                             QStringLiteral("27,5"), QStringLiteral("30"), QStringLiteral("37,5")});
    // The entries come from the pipe table itself, since CBRohrAbmFBHChange looks the chosen text
    // up again through ErmittleFBHRohr to get the diameters.
    CBRohrAbmFBH = ZellenListe(seite, "CBRohrAbmFBH", slRohre);
    CBAufbau = ZellenListe(seite, "CBAufbau", {QStringLiteral("nass"), QStringLiteral("trocken")});
    CBUeber =
        ZellenListe(seite, "CBUeber", {QStringLiteral("25"), QStringLiteral("45"), QStringLiteral("50")});
    // Starts without entries; ZeigeVerteilerAuswahl fills it with the manifold names.
    CBVerteiler = ZellenListe(seite, "CBVerteiler");

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(4);
    // Buttons and object names are paired by position, so both lists must keep the same order.
    BaueZeilenknoepfe(
        seite, knoepfe, {BtnNeueFBH, BtnFBHKopie, BtnFBHLoeschen, BtnFBHHoch, BtnFBHRunter, BtnSaveFBH},
        {"BtnNeueFBH", "BtnFBHKopie", "BtnFBHLoeschen", "BtnFBHHoch", "BtnFBHRunter", "BtnSaveFBH"});
    knoepfe->addStretch(1);

    auto* kommentar = new QHBoxLayout;
    kommentar->addWidget(new QLabel(QStringLiteral("Erläuterung:"), seite), 0, Qt::AlignTop);
    MemoKommFBH = Element<QPlainTextEdit>(seite, "MemoKommFBH");
    // Limits typing to the length of the table field, so that an explanation entered here fits
    // when the row is stored.
    TBib::BegrenzeMemo(MemoKommFBH, Feldlaengen::QOR_HK_Ventile::Beschreibung);
    MemoKommFBH->setFixedHeight(48);
    // Without a zone there is no row to take the text. RaumFBHLaden, BtnNeueFBHClick and
    // BtnFBHLoeschenClick enable the memo according to whether the grid has rows.
    MemoKommFBH->setEnabled(false);
    kommentar->addWidget(MemoKommFBH, 1);

    MemoInfoFBH = RoterHinweis(seite, "MemoInfoFBH",
                               QStringLiteral("ACHTUNG: Die Rohrlänge je Zone ist größer als 100 m."));
    MemoInfoVLFBH =
        RoterHinweis(seite, "MemoInfoVLFBH", QStringLiteral("ACHTUNG: Vorlauftemperatur > 50 Grad!"));
    // This text is just a start value: PruefeFBHRaum puts its own wording in before it shows the
    // memo.
    MemoVerteiler = RoterHinweis(seite, "MemoVerteiler",
                                 QStringLiteral("ACHTUNG: Verteiler für diese Zone noch nicht erfasst!"));
    MemoInfoDruckProMeterFBH = RoterHinweis(seite, "MemoInfoDruckProMeterFBH",
                                            QStringLiteral("ACHTUNG: Druck pro Meter > 2 mbar/m"));
    // Belongs to the output of a single zone, not to the room check: FBHLeistungErmitteln sets its
    // text and hides it when there is nothing to report.
    LabFBHHinweis = Element<QLabel>(seite, "LabFBHHinweis");
    LabFBHHinweis->setWordWrap(true);
    LabFBHHinweis->setStyleSheet(QStringLiteral("color: red"));
    LabFBHHinweis->hide();

    // Room check: the estimate of flow temperature, surface temperature and output ratio.
    auto* pruefung = Element<QFrame>(seite, "Panel28");
    pruefung->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(pruefung);
    g->setContentsMargins(6, 4, 6, 4);
    g->addWidget(new QLabel(QStringLiteral("Überschlägige Ermittlung"), pruefung), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("der Vorlauftemperatur"), pruefung), 1, 0);
    LabVLFBH = Element<QLabel>(pruefung, "LabVLFBH", QStringLiteral("0"));
    g->addWidget(LabVLFBH, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Oberflächentemperatur"), pruefung), 2, 0);
    LabOBFBH = Element<QLabel>(pruefung, "LabOBFBH", QStringLiteral("0"));
    g->addWidget(LabOBFBH, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Q FB/ Q Raum  "), pruefung), 3, 0);
    LabUebFBH = Element<QLabel>(pruefung, "LabUebFBH", QStringLiteral("0"));
    g->addWidget(LabUebFBH, 3, 1);
    for (QLabel* l : {LabVLFBH, LabOBFBH, LabUebFBH}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setMinimumWidth(70);
    }

    // The calculation details, shown with the key F2: a row of their own under the hints, unwrapped,
    // so that a formula line stays readable and the page never grows sideways beside the hints.
    InfoFBH = Element<QPlainTextEdit>(seite, "InfoFBH");
    InfoFBH->setReadOnly(true);
    InfoFBH->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    InfoFBH->setLineWrapMode(QPlainTextEdit::NoWrap);
    InfoFBH->setMinimumHeight(InfoFBH->fontMetrics().lineSpacing() * 14);
    InfoFBH->hide();

    auto* links = new QVBoxLayout;
    links->addLayout(knoepfe);
    links->addLayout(kommentar);
    links->addWidget(LabFBHHinweis);
    for (QWidget* w : {static_cast<QWidget*>(MemoInfoFBH), static_cast<QWidget*>(MemoInfoVLFBH),
                       static_cast<QWidget*>(MemoVerteiler), static_cast<QWidget*>(MemoInfoDruckProMeterFBH)})
        links->addWidget(w);
    links->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addLayout(links, 1);
    unten->addWidget(pruefung, 0, Qt::AlignTop);

    QVBoxLayout* l = SeitenLayout(seite);
    GrdFBH->setMinimumHeight(150);
    l->addWidget(GrdFBH, 1);
    l->addLayout(unten);
    l->addWidget(InfoFBH);
}

// Describes each column once, with its look and its table field, and the same description then
// serves loading and saving. The combos must already have their entries, because the widths are
// derived from them.
void THeizflaechen::InitGrdFBH() {
    using platform::ColumnKind;
    using platform::GridColumn;
    const auto spalte = [](const GridColumn& look, const QString& feld, QWidget* editor = nullptr) {
        platform::GridTableColumn c;
        c.look = look;
        c.field = feld;
        c.editor = editor;
        return c;
    };
    const auto text = [](const QString& s, int w) { return GridColumn{s, w}; };
    const auto zahl = [](const QString& s, int w) { return GridColumn{s, w, ColumnKind::Number}; };
    // The fourth value makes a column read-only and the fifth hides it. Hidden columns still
    // travel with the row: its identifier, the manifold's identifier and the outer diameter that
    // the output calculation needs.
    const auto nurLesen = [](const QString& s, int w) { return GridColumn{s, w, ColumnKind::Text, true}; };
    const auto versteckt = [] { return GridColumn{QString(), 0, ColumnKind::Text, false, true}; };

    platform::GridTableColumn manuell =
        spalte({QStringLiteral("man.\nLei-\nstung"), 35, ColumnKind::CheckBox}, HV::ManLeistung);
    // The text that stands for a ticked box in the field ManLeistung.
    manuell.checkedText = QStringLiteral("x");
    platform::GridTableColumn leistung =
        spalte(zahl(QStringLiteral(" Leistung\n 50/40/20\n [W]"), 55), HV::Leistung);
    // Rounds on the way into the grid, so a stored 812,6 appears as 813. There is no counterpart
    // toField here, so a later save starts from the rounded text in the cell.
    leistung.toCell = [](const QString& s) { return TBib::FloatToStr(TBib::RundeN(0, TBib::Text2Zahl(s))); };

    // The connection markers as the radiator grid shows them.
    platform::GridTableColumn anschluss = spalte({QStringLiteral(" Ventil-\n anschluss"), 0}, HV::VAnschluss);
    // This conversion and the one below must stay inverse to each other; otherwise loading a zone
    // and saving it untouched would change its connection.
    anschluss.toCell = [](const QString& s) { return AnschlussAlsWort(s); };
    anschluss.toField = [](const QString& s) { return AnschlussAlsMarke(s); };

    // The position in this list is the column number, so it must follow FBHSpalte entry by entry:
    // Verteiler, for example, is the fifteenth entry and has index 14. A new column has to be
    // added at the same place in both. An empty field name, as for sketch and separator, means
    // that nothing is loaded or stored for the column.
    m_spaltenFBH = std::make_unique<platform::GridTable>(std::vector<platform::GridTableColumn>{
        spalte(text(QStringLiteral(" Nr"), 30), HV::LfdNr),
        spalte(nurLesen(QStringLiteral("Bauart\nder\nHeizfläche"), 57), HV::Bauart),
        spalte({QStringLiteral(" Skizze"), 85, ColumnKind::Picture, true}, QString()),
        spalte({QStringLiteral(" Erläuterung"), 0}, HV::Beschreibung),
        spalte(text(QStringLiteral(" Bodenbelag"), 72), HV::FBBelag),
        spalte(zahl(QStringLiteral(" Fläche\n [m²]"), 40), HV::FBFlaeche),
        spalte(zahl(QStringLiteral(" Verlege-\n abstand\n [cm]"), 60), HV::VerlAb),
        spalte(nurLesen(QStringLiteral(" Rohrlänge-\n je Zone\n m"), 65), HV::Rohrlaenge),
        spalte(text(QStringLiteral(" Rohr-\n abmessung"), 75), HV::Rohrabm),
        spalte(nurLesen(QStringLiteral("Innen-\ndurchm."), 50), HV::InDurch),
        spalte(text(QStringLiteral(" Fussboden\n Aufbau"), 65), HV::FBAufbau),
        spalte(text(QStringLiteral(" Estrich\n Überdeckung\n [mm]"), 75), HV::EstUeb),
        manuell,
        leistung,
        spalte(text(QStringLiteral(" Verteiler"), 150), HV::Verteiler),
        spalte({QString(), 3, ColumnKind::Text, true}, QString()),
        spalte({QStringLiteral(" Ventil-\n hersteller"), 0}, HV::VHersteller),
        spalte({QStringLiteral(" Ventil-\n typ"), 0}, HV::VTyp),
        anschluss,
        spalte({QStringLiteral(" Ventil-\n bauform"), 0}, HV::VBauform),
        spalte(versteckt(), HV::ID),
        spalte(versteckt(), HV::VertID),
        spalte(versteckt(), HV::AuDurch),
    });
    // Comes before the width helpers, which work on the columns that this call creates in the
    // grid.
    m_spaltenFBH->setUp(*GrdFBH);
    TBib::SetzeTextSpalten(GrdFBH->cells(), *m_spaltenFBH, HV::Tabelle);
    // As on the radiator page: the columns start at what their caption lines need and shrink toward
    // their longest words only where the page lacks room; the construction, the listed words and
    // pipe sizes and the zone's numbers stay on one line.
    platform::widenColumnsToCaptions(*GrdFBH);
    const auto eintraege = [](const QComboBox* cb) {
        QStringList sl;
        for (int i = 0; i < cb->count(); ++i)
            sl << cb->itemText(i);
        return sl;
    };
    // One list per column, indexed by FBHSpalte, with the texts that must fit on a single line. A
    // list left empty sets no such demand; "001" stands for any three-digit number.
    std::vector<QStringList> ganz(FBHSpalte::Anzahl);
    ganz[FBHSpalte::Nr] = {QStringLiteral("001")};
    ganz[FBHSpalte::Bauart] = {sBauartFBH};
    ganz[FBHSpalte::Belag] = eintraege(CBBoden);
    ganz[FBHSpalte::Rohrabm] = eintraege(CBRohrAbmFBH);
    ganz[FBHSpalte::Aufbau] = eintraege(CBAufbau);
    platform::keepColumnsFitted(*GrdFBH, ganz,
                                {FBHSpalte::Flaeche, FBHSpalte::Abstand, FBHSpalte::Rohrlaenge,
                                 FBHSpalte::InDurch, FBHSpalte::EstUeb, FBHSpalte::Leistung});
    GrdFBH->setDefaultRowHeight(40);
    GrdFBH->setEditControlHandler([this](int c, int r) { return GrdFBHGetEditControl(c, r); });
    GrdFBH->setKeyPressHandler([this](int c, int, QChar& k) { GrdFBHKeyPress(c, k); });
}

void THeizflaechen::VerbindeSeiteFBH() {
    // The button is also the context object, so the connection ends with it. The lambda keeps a
    // plain pointer to this object, which therefore has to live as long as clicks can arrive.
    const auto klick = [this](QPushButton* b, void (THeizflaechen::*f)(QObject*)) {
        QObject::connect(b, &QPushButton::clicked, b, [this, b, f] { (this->*f)(b); });
    };
    klick(BtnNeueFBH, &THeizflaechen::BtnNeueFBHClick);
    // Copy and New share one handler, because a new zone already takes over the values of the zone
    // above it.
    klick(BtnFBHKopie, &THeizflaechen::BtnNeueFBHClick);
    klick(BtnFBHLoeschen, &THeizflaechen::BtnFBHLoeschenClick);
    klick(BtnFBHHoch, &THeizflaechen::BtnFBHHochClick);
    klick(BtnFBHRunter, &THeizflaechen::BtnFBHRunterClick);
    klick(BtnSaveFBH, &THeizflaechen::BtnSaveFBHClick);
    QObject::connect(GrdFBH, &platform::Grid::cellExit, GrdFBH,
                     [this](int c, int r) { GrdFBHCellExit(c, r); });
    // A zone typed into and then left for the tree or another field is checked and saved too.
    platform::onLeaveAfterEdit(GrdFBH, [this](int c, int r) { GrdFBHCellExit(c, r); });
    QObject::connect(GrdFBH, &platform::Grid::cellClicked, GrdFBH, [this] { GrdFBHClick(GrdFBH); });
    QObject::connect(GrdFBH, &platform::Grid::checkBoxChanged, GrdFBH,
                     [this](int c, int r, bool b) { GrdFBHCheckBoxChanged(c, r, b); });
    platform::onExit(MemoKommFBH, [this] { MemoKommFBHExit(); });
    // currentIndexChanged also fires when code changes the selection, not just when the user does.
    // That is why both handlers first check that there is a current zone.
    QObject::connect(CBAbstand, &QComboBox::currentIndexChanged, CBAbstand, [this] { CBAbstandChange(); });
    QObject::connect(CBRohrAbmFBH, &QComboBox::currentIndexChanged, CBRohrAbmFBH,
                     [this] { CBRohrAbmFBHChange(); });
}

// Returns 0 when no zone is current. Row 0 is the header and never a zone, so callers can write
// "if (const int r = AktuelleFBHZeile())".
int THeizflaechen::AktuelleFBHZeile() const {
    const int r = GrdFBH->currentGridRow();
    return r >= 1 && r < GrdFBH->rows() ? r : 0;
}

void THeizflaechen::NummeriereFBHZeilen(int iAb) {
    SetzeLaufnummern(*GrdFBH, FBHSpalte::Nr, iAb);
}

// ---- Loading and saving ------------------------------------------------------------------------------

void THeizflaechen::FBHDatenEinlesen() {
    // Held until the method ends, so that GrdFBHCheckBoxChanged sees LaedtDaten() while the rows
    // are filled and neither recomputes nor saves them.
    const auto laden = frm.LadeDaten();
    // Remembered at loading time because FBHDatenSpeichern uses these keys and not the model's
    // current ones; a late save thus still reaches the room the rows came from.
    m_sFBHHKID = frm.Modell().HKID();
    m_sFBHRaumID = frm.Modell().RaumID();
    m_sFBHRaumName = frm.Modell().Raum().sRaumName;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-FBH-DatenEinlesen !")}, [&] {
            const QList<TQOR_HK_VentileZeile> zeilen =
                LeseHeizflaechen(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(),
                                 frm.Modell().RaumID(), THeizflaechenArt::Fussbodenheizung);
            m_spaltenFBH->loadRecords(GrdFBH->cells(), zeilen);
            // The cells just filled came from the table and are not input. Inside the block, so
            // that a read that throws does not get here and pending input keeps its mark.
            m_eingabeFBH->stored();
            for (int r = 1; r < GrdFBH->rows(); ++r)
                SetzeFBHBild(sBauartFBH, r);
        });
    // More than one row means that at least one zone exists. Selecting the first gives the comment
    // memo and the room check a current zone to work with.
    if (GrdFBH->rows() > 1 && AktuelleFBHZeile() == 0)
        GrdFBH->selectCell(FBHSpalte::Nr, 1);
}

// Saves under the keys remembered by FBHDatenEinlesen. Construction and complete text are set here
// for each row, whatever the cells say, and returning true leaves no zone out, so an incomplete
// one is stored as well.
bool THeizflaechen::FBHDatenSpeichern(bool bMarkiert) {
    return SpeichereHeizflaechenGrid(GrdFBH, *m_spaltenFBH, THeizflaechenArt::Fussbodenheizung, m_sFBHHKID,
                                     m_sFBHRaumID, bMarkiert, [](int, platform::db::ColumnValues& v) {
                                         platform::db::setColumnValue(v, HV::Bauart, sBauartFBH);
                                         platform::db::setColumnValue(v, HV::HKKomplett, BaueHKKomplettFBH());
                                         return true;
                                     });
}

// Fills the first zone of a room from the record that FuerVorbelegung hands to kopiere. Number,
// row identifier, manual box and valve fields are left alone. Where the record has an unset
// number, the cell becomes empty, even if BtnNeueFBHClick had put a preset there; if no record is
// handed over, the presets remain.
void THeizflaechen::VorbelegungFBHHKVentil(int iZeile) {
    const QString sRaum = frm.Modell().RaumID();
    const auto kopiere = [&](const TQOR_HK_VentileZeile& z) {
        const auto setze = [&](int c, const QString& s) { GrdFBH->setCell(c, iZeile, s); };
        setze(FBHSpalte::Bauart, z.sBauart);
        setze(FBHSpalte::Beschreibung, z.sBeschreibung);
        setze(FBHSpalte::Belag, z.sFBBelag);
        setze(FBHSpalte::Flaeche, Zahltext(z.dFBFlaeche));
        setze(FBHSpalte::Abstand, Zahltext(z.dVerlAb));
        setze(FBHSpalte::Rohrlaenge, Zahltext(z.dRohrlaenge));
        setze(FBHSpalte::Rohrabm, z.sRohrabm);
        setze(FBHSpalte::InDurch, Zahltext(z.dInDurch));
        setze(FBHSpalte::Aufbau, z.sFBAufbau);
        setze(FBHSpalte::EstUeb, Zahltext(z.dEstUeb));
        setze(FBHSpalte::Verteiler, z.sVerteiler);
        setze(FBHSpalte::VertID, z.sVertID);
        setze(FBHSpalte::AuDurch, Zahltext(z.dAuDurch));
        // The cell is written directly here and not through the column description, so the
        // rounding of its toCell has to be repeated.
        setze(FBHSpalte::Leistung, TBib::FloatToStr(TBib::RundeN(0, TBib::Text2Zahl(z.sLeistung))));
        SetzeFBHBild(sBauartFBH, iZeile);
    };
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff-VorbelegungFBHHKVentil!")}, [&] {
            FuerVorbelegung(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(), sRaum,
                            THeizflaechenArt::Fussbodenheizung, kopiere);
        });
}

// ---- Row rules ---------------------------------------------------------------------------------------

bool THeizflaechen::PruefeFBHZeileVollstaendig(const QString&, int iZeile) const {
    // Completeness means filled cells, not sensible values: a zone with an area of "0" counts as
    // complete.
    return FBHFehlendeSpalte(iZeile) < 0;
}

// The first of the cells a zone needs that is still empty, or -1.
int THeizflaechen::FBHFehlendeSpalte(int iZeile) const {
    // The order of the list decides which gap is reported: with area and screed cover both empty
    // the result is 5, the area. Pipe length and output are missing from it because they are
    // computed, and the manifold because PruefeVerteilerErfasst asks for it separately.
    for (int c : {FBHSpalte::Belag, FBHSpalte::Flaeche, FBHSpalte::Abstand, FBHSpalte::Rohrabm,
                  FBHSpalte::InDurch, FBHSpalte::Aufbau, FBHSpalte::EstUeb})
        if (GrdFBH->cell(c, iZeile).isEmpty())
            return c;
    return -1;
}

void THeizflaechen::SetzeFBHBild(const QString&, int iZeile) {
    GrdFBH->setPicture(FBHSpalte::Skizze, iZeile, HKBild(QStringLiteral("ImFBH")));
    GrdFBH->setCellColor(FBHSpalte::Skizze, iZeile, HKFarbe::Weiss);
}

// Colours and write protection are derived from the manual box and not stored, so this must run
// again after loading, for a new zone and whenever the box changes.
void THeizflaechen::FaerbeFBHZeile(const QString&, int iZeile) {
    const bool bManuell = GrdFBH->checked(FBHSpalte::Manuell, iZeile);
    GrdFBH->setCellColor(FBHSpalte::Skizze, iZeile, HKFarbe::Weiss);
    GrdFBH->setCellColor(FBHSpalte::InDurch, iZeile, HKFarbe::Hellgelb);
    GrdFBH->setCellColor(FBHSpalte::Rohrlaenge, iZeile, HKFarbe::Hellgelb);
    GrdFBH->setCellColor(FBHSpalte::Leistung, iZeile, bManuell ? HKFarbe::Weiss : HKFarbe::Hellgelb);
    // Must follow the same flag as the colour above: white and editable for a manual output, light
    // yellow and locked for a computed one.
    GrdFBH->setCellReadOnly(FBHSpalte::Leistung, iZeile, !bManuell);
    GrdFBH->setCellColor(FBHSpalte::Trenner, iZeile, HKFarbe::Schwarz);
    for (int c : {FBHSpalte::VHersteller, FBHSpalte::VTyp, FBHSpalte::VAnschluss})
        GrdFBH->setCellColor(c, iZeile, HKFarbe::Hellgruen);
}

// Tells the user and reports the result, but stops nothing by itself; BtnSaveFBHClick calls it
// after the zones have been saved.
bool THeizflaechen::PruefeVerteilerErfasst(int iZeile) {
    if (!GrdFBH->cell(FBHSpalte::Verteiler, iZeile).isEmpty())
        return true;
    platform::showMessage(QStringLiteral("Bitte erfassen Sie einen Verteiler!"), QStringLiteral("Hinweis"));
    return false;
}

double THeizflaechen::FBHLeistungErmitteln(const QString&, int iZeile) {
    // The table is read on first use and then kept. If the read fails, m_alpha stays empty, the
    // output is 0 and the next call tries again.
    if (!m_alpha) {
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff-QOR_Alpha_Main!")},
                                       [&] { m_alpha = LeseAlphaTabelle(frm.sAliasMain); });
        if (!m_alpha)
            return 0;
    }
    // Both diameters are taken from the cells, not from the pipe size text, so they must already
    // have been filled by CBRohrAbmFBHChange, a template or the presets.
    TFBHZeile z;
    const auto zahl = [&](int c) { return TBib::Text2Zahl(GrdFBH->cell(c, iZeile)); };
    z.sBodenbelag = GrdFBH->cell(FBHSpalte::Belag, iZeile);
    z.dFlaecheM2 = zahl(FBHSpalte::Flaeche);
    z.dVerlegeabstandCm = zahl(FBHSpalte::Abstand);
    z.dInnendurchmesserMm = zahl(FBHSpalte::InDurch);
    z.sAufbau = GrdFBH->cell(FBHSpalte::Aufbau, iZeile);
    z.dEstrichUeberdeckungMm = zahl(FBHSpalte::EstUeb);
    z.dAussendurchmesserMm = zahl(FBHSpalte::AuDurch);
    // The leading colons pick the free calculation function; without them the name would mean this
    // method.
    const TFBHLeistung e = ::FBHLeistungErmitteln(z, *m_alpha);
    // Replaces the whole text, whereas PruefeFBHRaum appends to it. The output therefore has to be
    // worked out before the room check, or the room's lines would be lost.
    InfoFBH->setPlainText(e.slInfo.join(QLatin1Char('\n')));
    LabFBHHinweis->setText(e.sHinweis);
    LabFBHHinweis->setVisible(!e.sHinweis.isEmpty());
    return e.dLeistungW;
}

void THeizflaechen::PruefeFBHRaum() {
    // Collects the whole room from the grid cells and not from the table, so unsaved input counts
    // too. An incomplete zone takes part with whatever its cells hold; GrdFBHCellExit has set its
    // output to 0.
    TFBHRaumEingabe e;
    e.dRaumTempC = RaumTemperatur();
    e.dZuDeckendeLastW = ZuDeckendeLast();
    for (int r = 1; r < GrdFBH->rows(); ++r)
        e.zonen.append({TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Flaeche, r)),
                        TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Leistung, r)), GrdFBH->cell(FBHSpalte::Nr, r),
                        GrdFBH->cell(FBHSpalte::Verteiler, r)});
    e.dZuschlagUebertempK = frm.Modell().ZuschlagUebertemp();
    // Pipe length and manifold are judged for the current zone alone. Without one, both fields
    // keep their initial values.
    if (const int r = AktuelleFBHZeile()) {
        e.dRohrlaengeAktuellM = TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Rohrlaenge, r));
        e.sVerteilerAktuell = GrdFBH->cell(FBHSpalte::Verteiler, r);
    }
    if (GrdFBH->rows() > 1) {
        // The single zone's pipe: its inner diameter and length as the grid holds them.
        const QString sInnen = GrdFBH->cell(FBHSpalte::InDurch, 1);
        const QString sLaenge = GrdFBH->cell(FBHSpalte::Rohrlaenge, 1);
        // The two texts are captured by value, so the calculation can call this without touching
        // the grid. Flow temperature and mass flow are supplied by the caller, because the room
        // check itself works them out.
        e.druckgefaellePaM = [sInnen, sLaenge](double dVorlaufC, double dMassenstromKgh) {
            double dGefaellePaM = 0;
            // The gradient comes back through the last argument; it stays 0 if the function does
            // not set it.
            BerechneDruckverlust(sInnen, sLaenge, dVorlaufC, dMassenstromKgh, dGefaellePaM);
            return dGefaellePaM;
        };
    }
    const TFBHRaumErgebnis p = ::PruefeFBHRaum(e);
    // Hidden before the result is looked at, so that the early return below leaves no hint of an
    // earlier check standing.
    for (QWidget* w : {MemoInfoVLFBH, MemoVerteiler, MemoInfoFBH, MemoInfoDruckProMeterFBH})
        w->hide();
    if (!p.bBerechnet) {
        // Nothing to estimate (also a surcharge of 0 or less): the ratio keeps its colour.
        for (QLabel* l : {LabVLFBH, LabOBFBH, LabUebFBH})
            l->setText(QStringLiteral("-"));
        return;
    }
    QPalette pal = LabUebFBH->palette();
    pal.setColor(QPalette::WindowText, p.bVerhaeltnisRot ? Qt::red : Qt::black);
    LabUebFBH->setPalette(pal);
    LabVLFBH->setText(TBib::FloatToStr(p.dVorlaufC) + QStringLiteral(" °C"));
    LabOBFBH->setText(TBib::FloatToStr(p.dOberflaecheC) + QStringLiteral(" °C"));
    LabUebFBH->setText(TBib::FloatToStr(p.dVerhaeltnis));
    for (const QString& s : p.slInfo)
        InfoFBH->appendPlainText(s);
    MemoInfoVLFBH->setVisible(p.bVorlaufHinweis);
    // The text is set before the memo is shown, as it depends on the zones just checked.
    MemoVerteiler->setPlainText(p.sVerteilerHinweis);
    MemoVerteiler->setVisible(p.bVerteilerHinweis);
    MemoInfoFBH->setVisible(p.bRohrlaengeHinweis);
    MemoInfoDruckProMeterFBH->setVisible(p.bDruckHinweis);
}

// ---- Row buttons -------------------------------------------------------------------------------------

void THeizflaechen::BtnNeueFBHClick(QObject*) {
    const int r = AktuelleFBHZeile();
    // Inserts below the current zone, or appends when that is the last one or none is current.
    // With three zones rows() is 4: from row 2 the new zone becomes row 3, from row 3 it is
    // appended as row 4. Either way the template is the row directly above.
    const int iNeu = r >= 1 && r < GrdFBH->rows() - 1 ? GrdFBH->insertRow(r + 1) : GrdFBH->appendRow();
    m_eingabeFBH->changed(); // input until stored
    GrdFBH->selectCell(FBHSpalte::Nr, iNeu);
    const auto setze = [&](int c, const QString& s) { GrdFBH->setCell(c, iNeu, s); };
    setze(FBHSpalte::ID, TBib::NeueID());
    // These presets matter for the first zone of a room; for a further one the copy below
    // overwrites them. The diameters must match the pipe size, here 17 mm outside and 17 - 2 x 2,0
    // = 13 mm inside, because writing the cell does not run CBRohrAbmFBHChange.
    setze(FBHSpalte::EstUeb, QStringLiteral("45"));
    setze(FBHSpalte::Rohrabm, QStringLiteral("17 x 2,0"));
    setze(FBHSpalte::InDurch, QStringLiteral("13"));
    setze(FBHSpalte::AuDurch, QStringLiteral("17"));
    setze(FBHSpalte::Abstand, QStringLiteral("15"));
    setze(FBHSpalte::Aufbau, QStringLiteral("nass"));
    // Numbers the new zone and those pushed down behind it. Must come before the test for "001"
    // further down.
    NummeriereFBHZeilen(iNeu);
    // Two rows are the header and the new zone, so there is no zone above to copy from.
    if (GrdFBH->rows() == 2) {
        VorbelegungFBHHKVentil(iNeu);
    } else {
        // The manual box is not copied: the new zone's output is computed afresh.
        GrdFBH->copyRow(iNeu - 1, iNeu, {FBHSpalte::Nr, FBHSpalte::ID});
        GrdFBH->setChecked(FBHSpalte::Manuell, iNeu, false);
    }
    const TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>();
    const QString sFlaeche = raeume ? raeume->GrundflaecheText() : QString();
    // A new zone always goes below an existing one, so only the first zone of a room gets number
    // 001. It starts with the room's whole floor area; further zones keep the copied area until
    // the user changes it.
    if (!sFlaeche.isEmpty() && GrdFBH->cell(FBHSpalte::Nr, iNeu) == QLatin1String("001"))
        setze(FBHSpalte::Flaeche, sFlaeche);
    // Set after the template, so that it replaces whatever construction was copied.
    setze(FBHSpalte::Bauart, sBauartFBH);
    SetzeFBHBild(sBauartFBH, iNeu);
    FaerbeFBHZeile(sBauartFBH, iNeu);
    // Called directly to work out pipe length, output and room check for the values just filled
    // in, as if the user had left the cell. If a required cell is still empty, the output becomes
    // 0.
    GrdFBHCellExit(FBHSpalte::Nr, iNeu);
    MemoKommFBH->setEnabled(true);
    // Selecting the row happened while its cells were still empty, so the memo has to be filled
    // now with the explanation taken from the template.
    TBib::SetzeMemoText(MemoKommFBH, GrdFBH->cell(FBHSpalte::Beschreibung, iNeu));
    FBHDatenSpeichern(true);
}

void THeizflaechen::BtnFBHLoeschenClick(QObject*) {
    if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?"),
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes) {
        // Without a current zone nothing is deleted, although the question was answered with yes.
        if (const int r = AktuelleFBHZeile()) {
            GrdFBH->deleteRow(r);
            m_eingabeFBH->changed();
        }
        // The removed zone's area and output no longer count, so the room figures must be worked
        // out again.
        PruefeFBHRaum();
    }
    NummeriereFBHZeilen(1);
    // The mark is what removes the zone from the table: all stored zones of the room are marked,
    // those still in the grid are written again, and the rest is swept. With false the deleted
    // zone would come back at the next loading.
    FBHDatenSpeichern(true);
    MemoKommFBH->setEnabled(GrdFBH->rows() > 1);
}

void THeizflaechen::BtnFBHHochClick(QObject*) {
    VerschiebeFBHZeile(-1);
}

void THeizflaechen::BtnFBHRunterClick(QObject*) {
    VerschiebeFBHZeile(1);
}

// The moved zone is stored at once; a click that moves nothing stores nothing, and a move whose
// store failed is undone.
void THeizflaechen::VerschiebeFBHZeile(int iSchritt) {
    VerschiebeUndSpeichere(*GrdFBH, FBHSpalte::Nr, iSchritt, [this] { return FBHDatenSpeichern(true); });
}

void THeizflaechen::BtnSaveFBHClick(QObject*) {
    // The zones are saved before the manifold is asked for, so a missing manifold brings up the
    // hint but does not hold back the input.
    FBHDatenSpeichern(true);
    if (const int r = AktuelleFBHZeile())
        PruefeVerteilerErfasst(r);
    frm.Modell().RaumSpeichern();
}

// ---- Grid events -------------------------------------------------------------------------------------

void THeizflaechen::GrdFBHCellExit(int, int ARow) {
    // The central step after input: checks the row, computes pipe length and output, checks the
    // room and saves. Also called directly by BtnNeueFBHClick. The range test skips the header and
    // a row that no longer exists.
    if (ARow < 1 || ARow >= GrdFBH->rows())
        return;
    // An incomplete zone gets output 0 and is not saved here, so no figure remains that was worked
    // out from other values.
    if (!PruefeFBHZeileVollstaendig(sBauartFBH, ARow)) {
        GrdFBH->setCell(FBHSpalte::Leistung, ARow, QStringLiteral("0"));
        return;
    }
    const std::optional<double> laenge =
        BerechneFBHRohrlaenge(TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Flaeche, ARow)),
                              TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Abstand, ARow)));
    // Without a result the cell is emptied, so that no length from earlier values stays behind.
    GrdFBH->setCell(FBHSpalte::Rohrlaenge, ARow, laenge ? TBib::FloatToStr(*laenge) : QString());
    // Needed for a manual zone as well: it is the value the entered output is compared with, and
    // the call also refreshes the calculation details.
    const double dNorm = FBHLeistungErmitteln(sBauartFBH, ARow);
    if (GrdFBH->checked(FBHSpalte::Manuell, ARow)) {
        const TFBHManuelleLeistung m =
            PruefeManuelleFBHLeistung(TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Leistung, ARow)), dNorm);
        // An entry that deviates too far is replaced by the value the check returns, after the
        // message; an accepted one stays as typed.
        if (m.bAbweichung) {
            platform::showMessage(QString::fromUtf8(kFBHManuelleLeistungMeldung), QStringLiteral("Fehler"));
            GrdFBH->setCell(FBHSpalte::Leistung, ARow, TBib::FloatToStr(m.dLeistungW));
        }
    } else {
        GrdFBH->setCell(FBHSpalte::Leistung, ARow, TBib::FloatToStr(dNorm));
    }
    // The room check reads the outputs from the grid, so it may only run once the new value is in
    // the cell.
    PruefeFBHRaum();
    FBHDatenSpeichern(false);
}

void THeizflaechen::GrdFBHCheckBoxChanged(int ACol, int ARow, bool bGesetzt) {
    if (ACol != FBHSpalte::Manuell || ARow < 1 || ARow >= GrdFBH->rows())
        return;
    // Before the loading test, because colour and write protection have to follow the box even
    // while rows are being loaded.
    FaerbeFBHZeile(sBauartFBH, ARow);
    if (frm.LaedtDaten())
        return;
    m_eingabeFBH->changed(); // an incomplete zone keeps it for its next save
    if (!PruefeFBHZeileVollstaendig(sBauartFBH, ARow))
        return;
    // Clearing the box replaces the manual figure by the computed one. Setting it changes nothing,
    // so the last computed output is the starting point for the manual entry.
    if (!bGesetzt)
        GrdFBH->setCell(FBHSpalte::Leistung, ARow, TBib::FloatToStr(FBHLeistungErmitteln(sBauartFBH, ARow)));
    PruefeFBHRaum();
    FBHDatenSpeichern(true);
}

void THeizflaechen::GrdFBHClick(QObject*) {
    const int r = AktuelleFBHZeile();
    if (r < 1)
        return;
    // The memo sits outside the grid and shows one zone's explanation, so it has to follow the
    // selection. The room check follows too, since its pipe length and manifold hints refer to the
    // current zone.
    TBib::SetzeMemoText(MemoKommFBH, GrdFBH->cell(FBHSpalte::Beschreibung, r));
    PruefeFBHRaum();
}

void THeizflaechen::GrdFBHKeyPress(int ACol, QChar& Key) {
    // The range from ',' to '9' holds the comma, minus, point, slash and the digits. Anything else
    // becomes a carriage return: 'a' lies above '9' and '+' just below ',', so both are replaced.
    if ((ACol == FBHSpalte::Flaeche || ACol == FBHSpalte::Leistung) &&
        (Key < QLatin1Char(',') || Key > QLatin1Char('9')))
        Key = QLatin1Char('\r');
    // The explanation is free text, where a point has to stay a point; in the other columns it is
    // treated as a decimal key.
    if (ACol != FBHSpalte::Beschreibung)
        Key = platform::decimalCommaKey(Key);
}

// Each combo serves its column for all rows. A null result means that the column has no list of
// its own, as for the area or a manual output.
QWidget* THeizflaechen::GrdFBHGetEditControl(int ACol, int ARow) {
    switch (ACol) {
    case FBHSpalte::Belag:
        return CBBoden;
    case FBHSpalte::Abstand:
        return CBAbstand;
    case FBHSpalte::Rohrabm:
        return CBRohrAbmFBH;
    case FBHSpalte::Aufbau:
        return CBAufbau;
    case FBHSpalte::EstUeb:
        return CBUeber;
    case FBHSpalte::Verteiler:
        return CBVerteiler;
    // The valve columns take the radiator page's valve combos; the types are the row maker's.
    case FBHSpalte::VHersteller:
        return CBVHerst;
    case FBHSpalte::VTyp:
        // The list depends on the maker in this very row, so it is filled again each time before
        // the combo is handed out.
        LadeCBVTyp(GrdFBH->cell(FBHSpalte::VHersteller, ARow), ARow);
        return CBVTyp;
    case FBHSpalte::VAnschluss:
        return CBVAn;
    default:
        return nullptr;
    }
}

void THeizflaechen::MemoKommFBHExit() {
    if (const int r = AktuelleFBHZeile()) {
        // Within the row's 99 characters, or a longer stored explanation as it is (the memo's limit).
        const QString s = MemoKommFBH->toPlainText();
        // Leaving the memo without a change must not count as input, or merely passing through it
        // would cause a save. Input still pending from elsewhere in the grid is stored by the save
        // below as well.
        if (s != GrdFBH->cell(FBHSpalte::Beschreibung, r)) {
            GrdFBH->setCell(FBHSpalte::Beschreibung, r, s);
            m_eingabeFBH->changed();
        }
    }
    // Without input the rows stay as stored (as the radiators' memo).
    if (m_eingabeFBH->pending())
        FBHDatenSpeichern(false);
}

void THeizflaechen::CBAbstandChange() {
    const int r = AktuelleFBHZeile();
    if (r < 1)
        return;
    // Takes the spacing from the combo and not from the cell, which need not hold the new choice
    // while the editor is still open. This is an early display; leaving the cell computes the
    // length again together with the output.
    const std::optional<double> laenge = BerechneFBHRohrlaenge(
        TBib::Text2Zahl(GrdFBH->cell(FBHSpalte::Flaeche, r)), TBib::Text2Zahl(CBAbstand->currentText()));
    GrdFBH->setCell(FBHSpalte::Rohrlaenge, r, laenge ? TBib::FloatToStr(*laenge) : QString());
    // Without a computed length there is nothing to judge, so the hint keeps its present state.
    if (laenge)
        MemoInfoFBH->setVisible(IstFBHRohrlaengeZuLang(*laenge));
}

void THeizflaechen::CBRohrAbmFBHChange() {
    const int r = AktuelleFBHZeile();
    const std::optional<TFBHRohr> rohr = ErmittleFBHRohr(CBRohrAbmFBH->currentText());
    // A text that is not a known pipe size leaves the diameters as they are.
    if (r < 1 || !rohr)
        return;
    // Both diameters change together: the inner one is visible and required for a complete zone,
    // the outer one is hidden but goes into the output. The output itself follows when the cell is
    // left.
    GrdFBH->setCell(FBHSpalte::InDurch, r, rohr->sInnen);
    GrdFBH->setCell(FBHSpalte::AuDurch, r, rohr->sAussen);
}

void THeizflaechen::RaumFBHLaden() {
    // The calculation details belong to the room they were worked out for: another room's stay
    // empty until its own rows and check fill them.
    InfoFBH->clear();
    FBHDatenEinlesen();
    // Loading brings in the manual boxes but no colours, so each row is coloured afterwards.
    for (int r = 1; r < GrdFBH->rows(); ++r)
        FaerbeFBHZeile(sBauartFBH, r);
    // Cleared first, so that a room without zones does not keep the explanation of the previous
    // room.
    MemoKommFBH->clear();
    MemoKommFBH->setEnabled(GrdFBH->rows() > 1);
    if (const int r = AktuelleFBHZeile())
        TBib::SetzeMemoText(MemoKommFBH, GrdFBH->cell(FBHSpalte::Beschreibung, r));
    // Comes last because it needs the loaded rows and the current zone. It uses the stored
    // outputs; the zones themselves are not computed again here.
    PruefeFBHRaum();
}

// ---- The manifolds of the underfloor rows ---------------------------------------------------------

void THeizflaechen::ZeigeVerteilerAuswahl(const QStringList& slNamen) {
    // Clearing and refilling changes the current index, to -1 and then to the first entry.
    // Unblocked, that would run the beiWahl handler as if the user had chosen a manifold.
    const QSignalBlocker block(CBVerteiler);
    CBVerteiler->clear();
    CBVerteiler->addItems(slNamen);
}

void THeizflaechen::BeiVerteilerWahl(const std::function<void()>& beiWahl) {
    // Each call adds a further connection, so a handler registered twice would run twice for one
    // choice.
    QObject::connect(CBVerteiler, &QComboBox::currentIndexChanged, CBVerteiler, beiWahl);
}

QString THeizflaechen::GewaehlterVerteiler() const {
    return CBVerteiler->currentText();
}

void THeizflaechen::SetzeVerteilerDerAktuellenZeile(const QString& sVertID) {
    const int r = GrdFBH->currentGridRow();
    // The grid's current row can be the header or none at all, and neither may receive an
    // identifier.
    if (r >= 1 && r < GrdFBH->rows())
        GrdFBH->setCell(FBHSpalte::VertID, r, sVertID);
}

void THeizflaechen::BenenneVerteilerUm(const QString& sVertID, const QString& sName) {
    // Zones without a manifold have an empty identifier; an empty sVertID would match them and
    // give them this name.
    if (sVertID.isEmpty())
        return;
    for (int r = 1; r < GrdFBH->rows(); ++r)
        if (GrdFBH->cell(FBHSpalte::VertID, r) == sVertID)
            GrdFBH->setCell(FBHSpalte::Verteiler, r, sName);
}
