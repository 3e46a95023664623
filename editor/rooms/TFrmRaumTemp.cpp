/*
 * Lists the rooms of a project with their temperatures, lets the user change them one by one or in
 * marked groups, and stores the changed ones. InitRaumTempDialog has to run before the dialog is
 * shown, since it sets up the columns and then fills the grid. From then on the grid is the
 * working copy: marking, stepping and typing change its cells, not the database, and a parallel
 * text list remembers each row's last accepted temperature. BtnOkClick hands the grid to
 * RaumTempSpeichern, which reads the records afresh and writes the rows that differ, in one action
 * with the caller's follow-up work.
 */
#include "editor/rooms/TFrmRaumTemp.h"
#include "schema/Spalten.h"

#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "editor/rooms/Raumheizlast.h"
#include "common/HKVentileSaetze.h"
#include "common/Tabellenzeilen.h"
#include "common/TBib.h"
#include "common/VolumenSaetze.h"

#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

using platform::Element;

// ---- Rules ---------------------------------------------------------------------------------------

int GeschossSortWert(const QString& sGeschoss) {
    if (sGeschoss == QLatin1String("KG"))
        return -1;
    if (sGeschoss == QLatin1String("EG"))
        return 0;
    if (sGeschoss == QLatin1String("OG"))
        return 10;
    if (sGeschoss == QLatin1String("DG1"))
        return 97;
    if (sGeschoss == QLatin1String("DG2"))
        return 98;
    if (sGeschoss == QLatin1String("DG"))
        return 99;
    // Exactly one digit from 1 to 9 may follow, so "OG3" gives 3, while "OG0" and "OG12" fall
    // through to 100.
    if (sGeschoss.size() == 3 && sGeschoss.startsWith(QLatin1String("OG")) &&
        sGeschoss.at(2) >= QLatin1Char('1') && sGeschoss.at(2) <= QLatin1Char('9'))
        return sGeschoss.at(2).digitValue();
    return 100;
}

QColor RaumTempFarbe(double dTempC) {
    // The limits are inclusive and tested in ascending order, so 19 is aqua, 19,5 is white and
    // 20,5 is already yellow.
    if (dTempC <= 19)
        return QColor(0, 255, 255); // aqua
    if (dTempC <= 20)
        return QColor(255, 255, 255);
    if (dTempC <= 23)
        return QColor(255, 255, 0);
    return QColor(255, 0, 0);
}

double RaumTempSchritt(double dTempC, int iRichtung) {
    if (iRichtung > 0 && dTempC < dRaumTempMaxC)
        return std::min(dTempC + 1, dRaumTempMaxC);
    if (iRichtung < 0 && dTempC > dRaumTempMinC)
        return std::max(dTempC - 1, dRaumTempMinC);
    // A value at or beyond the end it is stepped towards comes back unchanged, which Schritt takes
    // as "nothing to write". A stored 30 stays 30 on +1 but goes to 29 on -1.
    return dTempC;
}

TRaumTempEingabe PruefeRaumTempEingabe(const QString& sText, const QString& sVorher) {
    // Tested before the conversion to a number, because an emptied cell must get its old text back
    // and not count as a temperature.
    if (sText.trimmed().isEmpty())
        return {sVorher, true};
    const double t = TBib::Text2Zahl(sText);
    if (t < dRaumTempMinC)
        return {QStringLiteral("0"), true};
    if (t > dRaumTempMaxC)
        return {QStringLiteral("25"), true};
    // Text within the range is kept as typed, not reformatted, so "20,0" stays "20,0".
    return {sText, false};
}

// ---- The dialog --------------------------------------------------------------------------------------

namespace {

const QString sBereichMeldung = QStringLiteral("Der Wertebereich für die Raumtemperatur ist 0-25 Grad !");

// One room of the list as loaded, with its place in the order.
struct TRaumZeile {
    QString sHeizkreis, sGeschoss, sRaum, sTemp, sHKID, sRaumID;
    int iOrdnung = 0;
    int iSchluessel = 0; // ordinal × 200 − storey level
};

} // namespace

// Only builds the window; the project and its rooms arrive with InitRaumTempDialog. All database
// access of the dialog goes through sAliasTemp, the main alias is not used.
TFrmRaumTemp::TFrmRaumTemp(QWidget* pOwner, const QString& /*sAliasMain*/, const QString& sAliasTempArg)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      sAliasTemp(sAliasTempArg) {
    setObjectName(QStringLiteral("FrmRaumTemp"));
    setWindowTitle(QStringLiteral("Bearbeiten der Raumtemperatur für die Räume des Projektes"));
    Aufbau();
    platform::centreOnScreen(*this);
}

void TFrmRaumTemp::Aufbau() {
    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben, 1);

    Grd = Element<platform::Grid>(this, "Grd");
    Grd->setWordWrap(true);
    Grd->verticalHeader()->hide();
    oben->addWidget(Grd, 0);

    auto* rechts = new QVBoxLayout;
    oben->addLayout(rechts);

    auto* gbAuswahl = Element<QGroupBox>(this, "GroupBox1", QStringLiteral("Auswählen"));
    auto* ga = new QVBoxLayout(gbAuswahl);
    ga->addWidget(new QLabel(QStringLiteral("Temperatur auswählen"), gbAuswahl));
    CBFilter = Element<QComboBox>(gbAuswahl, "CBFilter");
    CBFilter->setEditable(true);
    CBFilter->setInsertPolicy(QComboBox::NoInsert);
    // Set before the signals are connected, so this start value marks nothing by itself.
    // LadeCBFilter carries it over, and the first click on "Markieren" looks for 20 degrees.
    CBFilter->setEditText(QStringLiteral("20"));
    ga->addWidget(CBFilter);
    BtnMarkieren = Element<QPushButton>(gbAuswahl, "BtnMarkieren", QStringLiteral("Markieren"));
    BtnMarkieren->setAutoDefault(false);
    ga->addWidget(BtnMarkieren);
    rechts->addWidget(gbAuswahl);

    auto* gbTemp = Element<QGroupBox>(this, "GroupBox2", QStringLiteral("Temperatur bearbeiten"));
    auto* gt = new QVBoxLayout(gbTemp);
    gt->addWidget(new QLabel(QStringLiteral("Für alle markierten Zeilen"), gbTemp));
    BtnHoch = Element<QPushButton>(gbTemp, "BtnHoch", QStringLiteral("Höher (+1)   "));
    BtnRunter = Element<QPushButton>(gbTemp, "BtnRunter", QStringLiteral("Niedriger (-1)"));
    BtnRunter->setToolTip(QStringLiteral("Vorlauftemperatur verkleinern..."));
    for (QPushButton* b : {BtnHoch, BtnRunter}) {
        b->setAutoDefault(false);
        gt->addWidget(b);
    }
    rechts->addWidget(gbTemp);

    CBUeberDim = Element<QCheckBox>(this, "CBUeberDim", QStringLiteral("Verh. QHK/QR anzeigen"));
    rechts->addWidget(CBUeberDim);
    rechts->addStretch(1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und zurück"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    rechts->addWidget(BtnOk);
    rechts->addWidget(BtnExit);

    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameShape(QFrame::StyledPanel);
    PnlStatus->setFrameShadow(QFrame::Sunken);
    haupt->addWidget(PnlStatus);

    connect(BtnOk, &QPushButton::clicked, this, &TFrmRaumTemp::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmRaumTemp::BtnExitClick);
    connect(BtnMarkieren, &QPushButton::clicked, this, &TFrmRaumTemp::BtnMarkierenClick);
    // Marking follows the typing: entering 21 first marks the rows with 2 degrees, then replaces
    // those marks by the rows with 21.
    connect(CBFilter, &QComboBox::editTextChanged, this, &TFrmRaumTemp::BtnMarkierenClick);
    connect(BtnHoch, &QPushButton::clicked, this, &TFrmRaumTemp::BtnHochClick);
    connect(BtnRunter, &QPushButton::clicked, this, &TFrmRaumTemp::BtnRunterClick);
    connect(CBUeberDim, &QCheckBox::clicked, this, &TFrmRaumTemp::CBUeberDimClick);
    connect(Grd, &platform::Grid::cellExit, this, &TFrmRaumTemp::GrdCellExit);
    // The handler gets the key by reference, so GrdKeyPress can replace the character before the
    // grid uses it.
    Grd->setKeyPressHandler([this](int col, int, QChar& key) { GrdKeyPress(col, key); });

    // Has to come after all controls are created, because findChildren returns only the widgets
    // that exist at this moment.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(820, 560);
}

void TFrmRaumTemp::InitRaumTempDialog(TBib* pBibliothek, const QString& sProjekt) {
    using platform::ColumnKind;
    using platform::GridColumn;
    const auto mitte = Qt::AlignCenter;
    // The order must match the enum Spalte, since cells are addressed by these indexes everywhere.
    // The ratio column starts with width 0 until CBUeberDimClick opens it; the last three columns
    // carry the sort key and the two IDs that saving needs to find the record.
    Grd->setColumns({
        GridColumn{QStringLiteral(" Heizkreis"), 120, ColumnKind::Text, true},
        GridColumn{QStringLiteral(" Geschoss"), 70, ColumnKind::Text, true, false, mitte},
        GridColumn{QStringLiteral(" Raum"), 140, ColumnKind::Text, true},
        GridColumn{QStringLiteral(" Verhältn.\n QHK/QR"), 0, ColumnKind::Text, true, false, mitte},
        GridColumn{QStringLiteral(" Raum-\n Temp.[°C]"), 60, ColumnKind::Number, false, false, mitte,
                   QStringLiteral("Raumtemperatur")},
        GridColumn{QStringLiteral(" Markierung"), 70, ColumnKind::CheckBox},
        GridColumn{QStringLiteral(" Sort"), 0, ColumnKind::Text, true, true},
        GridColumn{QString(), 0, ColumnKind::Text, true, true},
        GridColumn{QString(), 0, ColumnKind::Text, true, true},
    });
    // The temperatures typed or pasted, and the filter: the window's number inputs.
    TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmRaumTemp"));
    Grd->horizontalHeader()->setMinimumHeight(36);
    // Our font is wider than the one the widths were chosen for: captions keep their lines whole.
    Grd->setFixedWidth(platform::widenColumnsToCaptions(*Grd) + 24);
    pBib = pBibliothek;
    sProjektID = sProjekt;
    // The order matters: colouring and the filter list are both derived from the cells that
    // DatenAnzeigen fills.
    DatenAnzeigen();
    HeizkreisNamenEinfaerben();
    TemperaturenEinfaerben();
    LadeCBFilter();
}

void TFrmRaumTemp::DatenAnzeigen() {
    Grd->clearRows();
    std::vector<TRaumZeile> zeilen;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! DatenAnzeigen\n")}, [&] {
        // Sorting by HKID first puts the records of a circuit next to each other, which the
        // grouping below relies on.
        QList<TQOR_VolumenZeile> saetze = LeseZeilenGeordnet<TQOR_VolumenZeile>(
            sAliasTemp, {V::HKID, V::RaumID, V::Geschoss, V::RaumName, V::HKName, V::WNr, V::RNr, V::Raumtemperatur},
            {{V::PjID, sProjektID}, {V::ID, QString(QLatin1String(""))}},
            {V::HKID, V::Geschoss, V::WNr, V::RNr, V::RaumName});
        // The circuit record first within its circuit, whatever storey its rooms carry.
        for (auto kreis = saetze.begin(); kreis != saetze.end();) {
            // Finds the end of the run of records that share this circuit ID.
            const auto ende = std::find_if(kreis, saetze.end(),
                                           [&](const TQOR_VolumenZeile& r) { return r.sHKID != kreis->sHKID; });
            // The loop below gives each room the name it read last, so a room ahead of its circuit
            // record would be listed under the previous circuit. The stable partition keeps the
            // rooms in their loaded order.
            std::stable_partition(kreis, ende, [](const TQOR_VolumenZeile& r) { return r.sRaumID.isEmpty(); });
            kreis = ende;
        }
        QString sKreis;
        int iKreis = 0;
        for (const TQOR_VolumenZeile& r : saetze) {
            // A record with a circuit name is the heading for the rooms after it: it sets their
            // name and number and gets no row of its own.
            if (!r.sHKName.isEmpty()) {
                sKreis = r.sHKName;
                ++iKreis;
                continue;
            }
            TRaumZeile z;
            z.sHeizkreis = sKreis;
            z.sGeschoss = r.sGeschoss;
            z.sRaum = r.sWNr + QLatin1Char('.') + r.sRNr + QLatin1Char('.') + r.sRaumName;
            z.sTemp = RaumtemperaturText(r.sRaumtemperatur);
            z.sHKID = r.sHKID;
            z.sRaumID = r.sRaumID;
            z.iOrdnung = iKreis;
            // Subtracting the level puts higher storeys first. In circuit 2, "DG" gives 301, "OG1"
            // 399, "EG" 400 and "KG" 401. Levels run from -1 to 100, so circuit 1 covers 100 to
            // 201 and circuit 2 300 to 401, and the ranges of two circuits never overlap.
            z.iSchluessel = iKreis * 200 - GeschossSortWert(z.sGeschoss);
            zeilen.push_back(z);
        }
    });
    // By circuit name, then circuit ordinal, then storey from the top down; rooms of one storey
    // keep their load order (flat, room number, name).
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const TRaumZeile& a, const TRaumZeile& b) {
        // Circuits of the same name end up next to each other, and the circuit number inside the
        // key still keeps their rooms apart.
        if (const int c = QString::compare(a.sHeizkreis, b.sHeizkreis); c != 0)
            return c < 0;
        return a.iSchluessel < b.iSchluessel;
    });
    Grd->setRows(int(zeilen.size()) + 1);
    // The empty first entry stands for the title row, so that the index in this list equals the
    // grid row.
    m_slTempVorher = QStringList{QString()};
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const TRaumZeile& z = zeilen[std::size_t(i)];
        const int r = i + 1;
        Grd->setCell(Heizkreis, r, z.sHeizkreis);
        Grd->setCell(Geschoss, r, z.sGeschoss);
        Grd->setCell(Raum, r, z.sRaum);
        Grd->setCell(Temperatur, r, z.sTemp);
        Grd->setChecked(Markierung, r, false);
        Grd->setCell(Sort, r, z.sHeizkreis + QLatin1Char(';') + QString::number(z.iSchluessel));
        Grd->setCell(HKID, r, z.sHKID);
        Grd->setCell(RaumID, r, z.sRaumID);
        // Runs one query per room, so loading time grows with the number of rows.
        Grd->setCell(UeberDim, r, LeseUebDim(sProjektID, z.sHKID, z.sRaumID));
        m_slTempVorher << z.sTemp;
    }
    PnlStatus->setText(QStringLiteral("Anzahl der Datensätze: ") + QString::number(zeilen.size()));
}

QString TFrmRaumTemp::LeseUebDim(const QString& sProjekt, const QString& sHKID, const QString& sRaumID) {
    QString s;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! LeseUebDim\n")}, [&] {
        const auto zeilen =
            LeseVentilZeilen(sAliasTemp, {{HV::PjId, sProjekt}, {HV::HKID, sHKID}, {HV::RaumID, sRaumID}},
                             {HV::LfdNr}, {HV::Ueberdim});
        // Of several valve records of the room the one with the lowest LfdNr counts; a room
        // without any shows an empty cell.
        if (!zeilen.isEmpty())
            s = zeilen.first().sUeberdim;
    });
    return s;
}

void TFrmRaumTemp::HeizkreisNamenEinfaerben() {
    QString sVorher;
    for (int r = 1; r < Grd->rows(); ++r) {
        const QString s = Grd->cell(Heizkreis, r);
        // Only the first row of a block shows its circuit name in black; repeats turn white but
        // keep their text. This needs the rows sorted by name, as DatenAnzeigen leaves them.
        Grd->setCellFontColor(Heizkreis, r, s != sVorher ? QColor(0, 0, 0) : QColor(255, 255, 255));
        sVorher = s;
    }
    if (Grd->rows() > 1)
        Grd->selectCell(0, 1);
}

void TFrmRaumTemp::TemperaturenEinfaerben() {
    for (int r = 1; r < Grd->rows(); ++r)
        Grd->setCellColor(Temperatur, r, RaumTempFarbe(TBib::Text2Zahl(Grd->cell(Temperatur, r))));
}

void TFrmRaumTemp::LadeCBFilter() {
    const QString sText = CBFilter->currentText();
    QStringList sl;
    // Texts are compared, not numbers, so "20" and "20,0" become two entries.
    for (int r = 1; r < Grd->rows(); ++r)
        if (const QString s = Grd->cell(Temperatur, r); !sl.contains(s))
            sl << s;
    // This is a text sort, so "5" comes after "20".
    sl.sort();
    // Without the blocker, refilling would fire editTextChanged and mark the rows anew. After
    // raising the rows marked by filter 20 to 21, their marks would vanish and a second click on
    // "Höher" would move nothing.
    const QSignalBlocker sperre(CBFilter);
    CBFilter->clear();
    CBFilter->addItems(sl);
    CBFilter->setEditText(sText);
}

void TFrmRaumTemp::BtnMarkierenClick() {
    // Compares numbers, so filter "20" also finds "20,0". Rows that do not match lose their mark,
    // including those marked by hand.
    const double v = TBib::Text2Zahl(CBFilter->currentText());
    for (int r = 1; r < Grd->rows(); ++r)
        Grd->setChecked(Markierung, r, TBib::Text2Zahl(Grd->cell(Temperatur, r)) == v);
}

void TFrmRaumTemp::Schritt(int iRichtung) {
    // Brings a value still being typed into its cell, so that the step starts from it and not from
    // the old one.
    Grd->commitEditor();
    for (int r = 1; r < Grd->rows(); ++r) {
        if (!Grd->checked(Markierung, r))
            continue;
        const double t = TBib::Text2Zahl(Grd->cell(Temperatur, r));
        const double tNeu = RaumTempSchritt(t, iRichtung);
        // Rows already at the limit keep their text exactly as it is.
        if (tNeu != t) {
            Grd->setCell(Temperatur, r, TBib::FloatToStr(tNeu));
            // Keeps the stepped value as the one to restore if the cell is emptied later.
            m_slTempVorher[r] = Grd->cell(Temperatur, r);
        }
    }
    TemperaturenEinfaerben();
    LadeCBFilter();
}

void TFrmRaumTemp::BtnHochClick() {
    Schritt(+1);
}

void TFrmRaumTemp::BtnRunterClick() {
    Schritt(-1);
}

void TFrmRaumTemp::GrdKeyPress(int ACol, QChar& Key) {
    // Backspace lies outside the allowed characters and would otherwise be replaced below.
    if (Key == QLatin1Char('\b'))
        return;
    // The range goes by character code from the comma to 9, which lets through the digits, comma,
    // point, minus and slash. Other characters are replaced by a carriage return.
    if (ACol == Temperatur && (Key < QLatin1Char(',') || Key > QLatin1Char('9'))) {
        Key = QLatin1Char('\r');
        return;
    }
    if (ACol != Raum)
        Key = platform::decimalCommaKey(Key);
}

void TFrmRaumTemp::GrdCellExit(int ACol, int ARow) {
    // Leaving another column or the title row needs no check.
    if (ACol != Temperatur || ARow < 1 || ARow >= Grd->rows())
        return;
    const TRaumTempEingabe e = PruefeRaumTempEingabe(Grd->cell(Temperatur, ARow), m_slTempVorher.value(ARow));
    if (e.bMeldung)
        platform::showMessage(sBereichMeldung, QStringLiteral("Hinweis"));
    Grd->setCell(Temperatur, ARow, e.sText);
    // The corrected text becomes the new fallback. Typing 30 over 21 leaves 25, and emptying the
    // cell afterwards brings back 25, not 21.
    if (ARow < m_slTempVorher.size())
        m_slTempVorher[ARow] = e.sText;
    TemperaturenEinfaerben();
    LadeCBFilter();
}

void TFrmRaumTemp::CBUeberDimClick() {
    const bool bZeigen = CBUeberDim->isChecked();
    // The grid width is changed by a difference below, so acting when the column is already in the
    // wanted state would add or remove it twice.
    if (bZeigen == (Grd->colWidth(UeberDim) > 0))
        return;
    // At least 60, or more if the caption needs it. Showing and hiding use the same calculation,
    // so the grid returns to its former width.
    const int iBreite = std::max(60, platform::captionWidth(*Grd, UeberDim));
    Grd->setColWidth(UeberDim, bZeigen ? iBreite : 0);
    Grd->setFixedWidth(Grd->width() + (bZeigen ? iBreite : -iBreite));
}

bool TFrmRaumTemp::RaumTempSpeichern() {
    return platform::db::runInTransaction(
        sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff! RaumTempSpeichern\n")}, [&] {
            QHash<QString, TQOR_VolumenZeile> gespeichert;
            for (TQOR_VolumenZeile& z : LeseZeilenGeordnet<TQOR_VolumenZeile>(
                     sAliasTemp, {V::PjID, V::HKID, V::RaumID, V::Raumtemperatur, V::Volumen, V::Luftwechselrate},
                     {{V::PjID, sProjektID}, {V::ID, QString(QLatin1String(""))}}, {})) {
                // The null character separates the two IDs, so that "1" with "23" and "12" with
                // "3" give different keys. The lookup below must build the key the same way.
                const QString sSchluessel = z.sHKID + QChar(0) + z.sRaumID;
                // If a circuit and room pair occurs more than once, the first record read is kept.
                if (!gespeichert.contains(sSchluessel))
                    gespeichert.insert(sSchluessel, std::move(z));
            }
            TVolumenSatzSchreiber schreiber(sAliasTemp, {V::Raumtemperatur, V::HeizlastLuefV});
            for (int r = 1; r < Grd->rows(); ++r) {
                const auto it = gespeichert.find(Grd->cell(HKID, r) + QChar(0) + Grd->cell(RaumID, r));
                // A room that is no longer stored is skipped without a message.
                if (it == gespeichert.end())
                    continue;
                const QString sTemp = Grd->cell(Temperatur, r);
                const double t = TBib::Text2Zahl(sTemp);
                // Compares numbers, so a mere change of notation from "20" to "20,0" writes
                // nothing.
                if (t == RaumtemperaturC(it->sRaumtemperatur))
                    continue;
                TQOR_VolumenZeile& z = *it;
                // Must be set before the ventilation loss is computed, because that works from
                // this record and would otherwise use the old temperature.
                z.sRaumtemperatur = sTemp;
                // As the room page computes it: an empty air change is its 0,5 1/h.
                z.sHeizlastLuefV = TBib::FloatToStr(LueftungsverlustAusSatz(z, dAussenTempNorm));
                schreiber.Schreibe(z);
            }
        });
}

void TFrmRaumTemp::BtnOkClick() {
    // A temperature still being typed is checked as if its cell were left.
    if (Grd->isEditing()) {
        // The position is taken before the commit, so that the check applies to the cell that was
        // being edited. GrdCellExit then limits the value before it is saved.
        const int c = Grd->currentGridCol(), r = Grd->currentGridRow();
        Grd->commitEditor();
        GrdCellExit(c, r);
    }
    // One action: the temperatures and what follows from them are stored together or not at all.
    bool bOk = false;
    {
        // Holds back the error boxes until this block ends, so fnVerworfen can restore the
        // caller's display before the user sees them.
        const platform::DbErrorsHeld boxen;
        // The follow-up runs only after the temperatures were written, and its false rolls them
        // back too. Without a follow-up the save alone decides.
        bOk = platform::db::runAsOneAction(
            sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff! RaumTempSpeichern\n")},
            [&] { return RaumTempSpeichern() && (!fnNachSpeichern || fnNachSpeichern()); });
        if (!bOk && fnVerworfen)
            fnVerworfen();
    }
    if (!bOk) {
        // The user was told; the edits stay in the list for another try or "Abbrechen".
        iErgebnis = 0;
        return;
    }
    iErgebnis = 1;
    accept();
}

void TFrmRaumTemp::BtnExitClick() {
    iErgebnis = 0;
    reject();
}

void TFrmRaumTemp::FormKeyUp(int iTaste) {
    // Leaves iErgebnis alone: it is still 0 here, since it becomes 1 only right before accept.
    if (iTaste == Qt::Key_Escape)
        reject();
}

bool TFrmRaumTemp::eventFilter(QObject* watched, QEvent* event) {
    // A key release that a control ignores travels on to its parents, which carry this filter as
    // well. Reacting only at the focus widget, or at the dialog when nothing has the focus,
    // handles each release once; auto-repeat of a held key is left out.
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        (watched == focusWidget() || (watched == this && !focusWidget())))
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    // The event is passed on in every case, so the controls still receive their key releases.
    return QDialog::eventFilter(watched, event);
}

// Esc closes on its release (FormKeyUp), as every key of the form is seen there first.
void TFrmRaumTemp::keyPressEvent(QKeyEvent* event) {
    // QDialog would close on the press already, so Esc stops here. Other keys, such as Enter for
    // the default button, keep their usual effect.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
