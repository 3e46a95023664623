#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/FBHLeistung.h"
#include "editor/surfaces/HKLeistung.h"
#include "editor/surfaces/KatalogHersteller.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "platform/db/Statement.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QWidget;

enum class THeizflaechenArt;

namespace platform {
class Grid;
class GridInput;
class GridTable;
} // namespace platform

// Columns of the radiator grid GrdHK (row 0 is the header, data rows from 1).
namespace HKSpalte {
enum : int {
    Nr = 0,           // LfdNr, three digits
    Bauart = 1,       // construction
    Skizze = 2,       // sketch picture
    Beschreibung = 3, // comment (width 0, edited through MemoKomm)
    Typ = 4,          // panel type
    Hoehe = 5,        // height, mm
    Laenge = 6,       // length, mm
    Tiefe = 7,        // depth, mm
    Nischenhoehe = 8, // niche height, mm
    Glieder = 9,      // sections
    Manuell = 10,     // check box: output entered by hand
    Leistung = 11,    // output 75/65/20 (45/35/20 for "WP-Flach"), W
    Exponent = 12,    // radiator exponent
    HKKauf = 13,      // buy a new radiator
    Entfernung = 14,  // distance class to the pump
    Trenner = 15,     // black separator
    VHersteller = 16, // valve maker
    VTyp = 17,        // valve type
    VAnschluss = 18,  // valve connection (markers shown as words)
    VKauf = 19,       // buy a new valve
    VBauform = 20,    // valve body form (width 0)
    VVoreinst = 21,   // presettable (width 0)
    ProMeter = 22,    // hidden: catalogue output per metre
    ProGlied = 23,    // hidden: catalogue output per section
    ID = 24,          // hidden: row identifier
    Leist9070 = 25,   // hidden: rated output 90/70/20 of a manual radiator
    Anzahl = 26
};
}

// Columns of the underfloor grid GrdFBH (row 0 is the header, data rows from 1).
namespace FBHSpalte {
enum : int {
    Nr = 0,           // LfdNr, three digits
    Bauart = 1,       // always "Fußbodenheizung"
    Skizze = 2,       // underfloor picture
    Beschreibung = 3, // comment (width 0, edited through MemoKommFBH)
    Belag = 4,        // floor covering
    Flaeche = 5,      // zone area, m²
    Abstand = 6,      // laying spacing, cm
    Rohrlaenge = 7,   // pipe length per zone, m (computed)
    Rohrabm = 8,      // pipe size
    InDurch = 9,      // inner diameter, mm (from the pipe size)
    Aufbau = 10,      // "nass" or "trocken"
    EstUeb = 11,      // screed cover above the pipe, mm
    Manuell = 12,     // check box: output entered by hand
    Leistung = 13,    // output 50/40/20, W
    Verteiler = 14,   // manifold name
    Trenner = 15,     // black separator
    VHersteller = 16, // valve fields carried with the row (width 0)
    VTyp = 17,
    VAnschluss = 18,
    VBauform = 19,
    ID = 20,      // hidden: row identifier
    VertID = 21,  // hidden: manifold identifier
    AuDurch = 22, // hidden: outer diameter, mm
    Anzahl = 23
};
}

// Cell colours of the heating-surface grids: colour is state (white: an input that applies to the
// row; grey: one that does not; light yellow: computed; light green: valve cells).
namespace HKFarbe {
inline const QColor Weiss{255, 255, 255};
inline const QColor Grau{223, 223, 223};
inline const QColor Hellgelb{255, 255, 206};
inline const QColor Hellgruen{239, 253, 238};
inline const QColor Orange{255, 128, 0};
inline const QColor Gelb{252, 233, 3};
inline const QColor Hellblau{170, 213, 255};
inline const QColor Schwarz{0, 0, 0};
} // namespace HKFarbe

// Heating surfaces: radiators with their valves on the radiator page, underfloor heating and
// manifolds on the room and circuit pages of the editor window.
//
// The radiator page reads what other pages own through their services: the room's temperature,
// floor area and load to cover from the rooms (TRaeumeDienst), the circuit's kind, heat
// generator and maximum flow temperature from the circuit page (THeizkreisDienst). Without such a
// service a value reads as an empty field would (0, no heat pump, no underfloor circuit).
class THeizflaechen : public TTeilsystem, public THeizflaechenDienst {
public:
    explicit THeizflaechen(TEditorKontext& k);
    ~THeizflaechen() override;

    // The design text of the valve warning (Memo4), before the current valves' lines are added.
    QString sWarnungVLText;

    // The manifolds the underfloor rows offer (CBVerteiler), filled by the manifold page; a new
    // choice runs beiWahl, filling it runs nothing.
    void ZeigeVerteilerAuswahl(const QStringList& slNamen);
    void BeiVerteilerWahl(const std::function<void()>& beiWahl);
    QString GewaehlterVerteiler() const;
    // The manifold (identifier) of the current underfloor row; nothing without one.
    void SetzeVerteilerDerAktuellenZeile(const QString& sVertID);
    // A renamed manifold: every underfloor row that refers to it shows the new name.
    void BenenneVerteilerUm(const QString& sVertID, const QString& sName);

    // ---- Heating-surface rows ------------------------------------------------------------------
    // The delete mark on the current room's rows of one kind (1 radiators, other values underfloor).
    // With the grid layer the mark is the first step of the grid's save (HKVentileSpeichern(true)),
    // so mark, write and sweep happen in one transaction; alone it marks in a transaction of its own.
    void HKLoeschFlag(int iModus);
    // Deletes the current circuit's rows of the kind that does not belong to it (results button).
    void LoescheUnpassendeHeizflaechen(bool bHeizkoerperkreis);

    // ---- Radiator grid ----------------------------------------------------------------------------
    void InitGrdHK();
    void HKDatenEinlesen();
    // Writes every grid row; bMarkiert: preceded by HKLoeschFlag(1), so rows no longer in the grid
    // are swept. Returns false when the database refused (the user was told; nothing changed).
    bool HKVentileSpeichern(bool bMarkiert = false);
    void VorbelegungHKVentil(int iZeile);
    void BtnNewHKClick(QObject* Sender);
    void BtnHKKopieClick(QObject* Sender);
    void BitBtn6Click(QObject* Sender);
    void BitBtn7Click(QObject* Sender);
    void BitBtn8Click(QObject* Sender);
    void BtnHKVSaveClick(QObject* Sender);
    QWidget* GrdHKGetEditControl(int ACol, int ARow);
    void GrdHKKeyPress(int ACol, QChar& Key);
    void GrdHKCellExit(int ACol, int ARow);
    void GrdHKCheckBoxChanged(int ACol, int ARow, bool bGesetzt);
    void GrdHKClick(QObject* Sender);
    void MemoKommExit();
    // The navigation's part for a room: rows, colours, comment, required flow temperature.
    void RaumHKLaden();

    // ---- Radiator catalogue and output ---------------------------------------------------------------
    void LadeCBBauart();
    void HKZeileEinrichten(const QString& sBauart, int iZeile, const QString& sTyp);
    void SetzeHKBild(const QString& sBauart, int iZeile);
    void LadeCBTypHK(const QString& sBauart, int iZeile);
    void SetzeBauhoeheHK(const QString& sBauart, int iZeile, const QString& sTyp);
    void SetzeBaulaengeHK(const QString& sBauart, int iZeile);
    void SetzeBautiefeHK(const QString& sBauart, int iZeile);
    void SetzeNischenhoeheHK(const QString& sBauart, int iZeile);
    void FaerbeHKZeile(const QString& sBauart, int iZeile);
    bool HKZeileVollstaendig(const QString& sBauart, int iZeile) const;
    // The first cell a radiator row still lacks to be complete ("Bauart" first), or -1 when it is.
    int HKFehlendeSpalte(int iZeile) const;
    double HKLeistungErmitteln(const QString& sBauart, int iZeile, int iModus);
    void CBBauartChange();
    void BtnUmrechn9070Click(QObject* Sender);

    // ---- Valves ------------------------------------------------------------------------------------------
    // Fills a type list with the valve types of a maker (the list's change events stay silent):
    // the fixed types of its key words, then the types the valve catalogue holds for it.
    void LadeVentiltypen(const QString& sHersteller, QComboBox* pListe);
    void LadeCBVTyp(const QString& sHersteller, int iZeile);
    // The valve exchange of the results page (its maker list CBVHerst1 holds VentilHerstellerTausch()):
    // a new maker empties the type list CBVTyp1 and offers that maker's types.
    void CBVHerst1Change(QComboBox* CBVHerst1, QComboBox* CBVTyp1);
    // The makers of the valve catalogue that a maker list of fixed makers lacks, in table order
    // (a maker the calculation reads under a fixed maker's name is one of them).
    QStringList VentilKatalogHersteller(const QStringList& slFest) const override;
    QStringList Ventiltypen(const QString& sHersteller) const override;
    void CBVHerstChange();
    void CBVHerstExit();
    void CBVTypChange();
    void CBEntfHKChange();
    void BitBtn9Click(QObject* Sender);

    // ---- Required flow temperature ----------------------------------------------------------------
    void BtnVLClick(QObject* Sender);
    bool IstWaermepumpe() const;
    // The load the room's heating surfaces must cover, from the room page's fields.
    double ZuDeckendeLast() const;
    // The room temperature of the room page, °C.
    double RaumTemperatur() const;
    // The circuit page marks the circuit as underfloor heating.
    bool IstFBHKreis() const;

    // Data rows of the radiator grid and of the underfloor grid (the header row not counted).
    int AnzahlHeizkoerper() const;
    int AnzahlFBHZonen() const;
    // Keeps the model's count of the room's heating surfaces with the rows of pGrid.
    void MeldeAnzahlAn(platform::Grid* pGrid);

    // ---- Radiator selection for new planning --------------------------------------------------------
    // Opens the selection for the circuit's maximum flow temperature (60 °C below 20 °C) and the
    // room's load; a chosen radiator goes into the current row (a new one when there is none), the
    // row is set up, the flow temperature estimated again and the rows saved.
    void BtnHKFindenClick(QObject* Sender);

    // ---- Underfloor and manifolds ----------------------------------------------------------------------
    void InitGrdVerteiler();
    void InitGrdFBH();
    void FBHDatenEinlesen();
    // Writes every grid row; bMarkiert: preceded by HKLoeschFlag (underfloor), so rows no longer in
    // the grid are swept. Returns false when the database refused (the user was told).
    bool FBHDatenSpeichern(bool bMarkiert = false);
    void VorbelegungFBHHKVentil(int iZeile);
    bool PruefeFBHZeileVollstaendig(const QString& sBauart, int iZeile) const;
    // The first cell a zone still lacks to be complete, or -1 when it is.
    int FBHFehlendeSpalte(int iZeile) const;
    void SetzeFBHBild(const QString& sBauart, int iZeile);
    void FaerbeFBHZeile(const QString& sBauart, int iZeile);
    bool PruefeVerteilerErfasst(int iZeile);
    // Output of a row in whole watts; replaces the lines of InfoFBH.
    double FBHLeistungErmitteln(const QString& sBauart, int iZeile);
    // Room check of the current room's zones: labels, hints and the lines of InfoFBH.
    void PruefeFBHRaum();
    void BtnNeueFBHClick(QObject* Sender);
    void BtnFBHLoeschenClick(QObject* Sender);
    void BtnFBHHochClick(QObject* Sender);
    void BtnFBHRunterClick(QObject* Sender);
    void BtnSaveFBHClick(QObject* Sender);
    void GrdFBHCellExit(int ACol, int ARow);
    void GrdFBHCheckBoxChanged(int ACol, int ARow, bool bGesetzt);
    void GrdFBHClick(QObject* Sender);
    void GrdFBHKeyPress(int ACol, QChar& Key);
    QWidget* GrdFBHGetEditControl(int ACol, int ARow);
    void MemoKommFBHExit();
    void CBAbstandChange();
    void CBRohrAbmFBHChange();
    // The navigation's part for a room: rows, colours, comment, room check.
    void RaumFBHLaden();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void NachLaden() override;
    void AuswahlRaum(TRaumSchritt eSchritt) override;
    void RaumlastGeaendert() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    void Taste(int iTaste) override;
    bool PruefeVorSpeichern() override;
    void Speichern() override;
    void SpeichernVerworfen() override;

private:
    // ---- Radiator page TabHKV -----------------------------------------------------------------
    platform::Grid* GrdHK = nullptr;
    // In-place editors of GrdHK.
    QComboBox* CBBauart = nullptr;
    QComboBox* CBTypHK = nullptr;
    QComboBox* CBHoeheHK = nullptr;
    QComboBox* CBLaengeHK = nullptr;
    QComboBox* CBTiefeHK = nullptr;
    QComboBox* CBNischenhoeheHK = nullptr;
    QComboBox* CBEinkauf = nullptr;
    QComboBox* CBEntfHK = nullptr;
    QComboBox* CBVHerst = nullptr;
    QComboBox* CBVTyp = nullptr;
    QComboBox* CBVAn = nullptr;
    QComboBox* CBVAn1 = nullptr;
    QComboBox* CBVAn2 = nullptr;
    QComboBox* CBVAn3 = nullptr;
    QComboBox* CBVForm = nullptr;
    QComboBox* CBVVor = nullptr;
    // Row buttons.
    QPushButton* BtnNewHK = nullptr;
    QPushButton* BtnHKKopie = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BtnHKVSave = nullptr;
    QPushButton* BtnHKFinden = nullptr;    // "Auswahl Heizkörper"
    QPushButton* BtnUmrechn9070 = nullptr; // "Norm 90/70/20"
    QPushButton* BitBtn9 = nullptr;        // "Ventilmerkmale erkennen"
    QPlainTextEdit* MemoKomm = nullptr;    // comment of the current row (column 3)
    // Required flow temperature.
    QWidget* PanelVLTemp = nullptr;
    QLabel* LabVL = nullptr;
    QLabel* LabUeb = nullptr;
    QWidget* PnlWarnungHK = nullptr; // flow-temperature warning
    QPlainTextEdit* Memo4 = nullptr; // its text; the window keeps the design text
    // Hints that follow the current cell.
    QGroupBox* GBHinweis = nullptr;
    QGroupBox* GBHinweisExponent = nullptr;
    QLabel* ImInfo = nullptr;
    QLabel* ImFLR = nullptr;
    QLabel* ImInfoGlStahl = nullptr;
    QLabel* ImThermal = nullptr;
    QLabel* ImInfoGlGuss = nullptr;
    QLabel* ImInfoGlRoehre = nullptr;
    QLabel* ImInfoGlFenst = nullptr;
    QLabel* ImKermi = nullptr;
    QLabel* ImEinbauventil = nullptr;
    QLabel* ImAnschlussarmatur = nullptr;
    QLabel* ImVentilgehaeuse = nullptr;
    QLabel* ImInfoEntf2 = nullptr;
    QLabel* ImInfoVoreinst = nullptr;

    // ---- Underfloor page and circuit page ---------------------------------------------------------
    QPlainTextEdit* InfoFBH = nullptr; // calculation details of the underfloor page (key F2)
    platform::Grid* GrdFBH = nullptr;
    // In-place editors of GrdFBH.
    QComboBox* CBBoden = nullptr;
    QComboBox* CBAbstand = nullptr;
    QComboBox* CBRohrAbmFBH = nullptr;
    QComboBox* CBAufbau = nullptr;
    QComboBox* CBUeber = nullptr;
    QComboBox* CBVerteiler = nullptr;
    QPushButton* BtnNeueFBH = nullptr;
    QPushButton* BtnFBHKopie = nullptr;
    QPushButton* BtnFBHLoeschen = nullptr;
    QPushButton* BtnFBHHoch = nullptr;
    QPushButton* BtnFBHRunter = nullptr;
    QPushButton* BtnSaveFBH = nullptr;
    QPlainTextEdit* MemoKommFBH = nullptr; // comment of the current row (column 3)
    QPlainTextEdit* MemoInfoFBH = nullptr; // the 100 m hint
    QLabel* LabFBHHinweis = nullptr;       // why an output could not be computed
    // Room check.
    QLabel* LabVLFBH = nullptr;
    QLabel* LabOBFBH = nullptr;
    QLabel* LabUebFBH = nullptr;
    QPlainTextEdit* MemoInfoVLFBH = nullptr;
    QPlainTextEdit* MemoVerteiler = nullptr;
    QPlainTextEdit* MemoInfoDruckProMeterFBH = nullptr;
    QWidget* PanelFBH = nullptr; // underfloor marker of the circuit page

    void AufbauSeiten();
    void AufbauSeiteHK();
    void AufbauSeiteFBH();
    void VerbindeSeiteFBH();
    int AktuelleFBHZeile() const;
    // The grid whose valve column has a valve combo open (the underfloor grid), else GrdHK.
    platform::Grid* VentilGrid() const;
    void NummeriereFBHZeilen(int iAb);
    void VerschiebeFBHZeile(int iSchritt); // "hoch" -1, "runter" +1
    // The one save of both heating-surface grids into the room the grid holds (sHKID, sRaumID):
    // each row gets what its kind adds (ergaenze; false leaves the row out), its position as LfdNr
    // and the keys of project, circuit and room; mark (bMarkiert) and sweep in one transaction.
    // Returns false when no room is loaded or the database refused (the user was told); a grid
    // stored holds no unsaved input any more.
    bool SpeichereHeizflaechenGrid(platform::Grid* pGrid, const platform::GridTable& spalten,
                                   THeizflaechenArt art, const QString& sHKID, const QString& sRaumID,
                                   bool bMarkiert,
                                   const std::function<bool(int, platform::db::ColumnValues&)>& ergaenze);
    void VerbindeSeiteHK();
    void TabHKVShow();
    void ZeigeHinweisBilder(int iSpalte, const QString& sBauart, const QString& sHersteller,
                            const QString& sVTyp, const QString& sAnschluss, bool bManuell);
    void SetzeLeistungsKopf(const QString& sBauart);
    int AktuelleZeile() const;
    void NummeriereZeilen(int iAb);
    void RichteNeueZeileEin(int iNeu);
    int FuegeZeileEin();
    void KopiereZeile(int iVon, int iNach);
    void TauscheZeilen(int iSchritt); // "hoch" -1, "runter" +1
    // Before a grid is loaded with another room's rows: input of the room left that its table does
    // not hold goes with it, and one box says so, with `warum` (a row not stored as it stands, and
    // why; empty for none).
    void MeldeNichtGespeichert(const platform::GridInput& eingabe, const QString& sTabelle, const QString& sHKID,
                               const QString& sRaumID, const QString& sRaumName,
                               const std::function<QString()>& warum);
    // "Die Eingaben in der Tabelle ... des Raumes ... <sWas>." with the name the room has now.
    QString EingabenText(const QString& sTabelle, const QString& sHKID, const QString& sRaumID,
                         const QString& sRaumName, const QString& sWas) const;
    // Why a row is not stored when its cell is left (empty: it is): the first cell it lacks.
    QString HKZeileLuecke(int iZeile) const;
    QString FBHZeileLuecke(int iZeile) const;
    // A radiator row without construction is never stored: why, or empty when the grid has none.
    QString HKZeileOhneBauart() const;
    void FuelleListe(QComboBox* pListe, const QStringList& slWerte);
    // The catalogue rows of one construction (read once per window; the catalogue does not change).
    const QList<THKKatalogZeile>* Katalog(const QString& sBauart, const QString& sFehlertext);
    QStringList KatalogWerte(const QString& sBauart, const QString& sFehlertext,
                             QString THKKatalogZeile::*pFeld,
                             const std::function<bool(const THKKatalogZeile&)>& filter);
    THKZeile LiesHKZeile(int iZeile) const;
    QImage HKBild(const QString& sName);

    std::unique_ptr<platform::GridTable> m_spaltenHK;
    std::unique_ptr<platform::GridTable> m_spaltenFBH;
    std::optional<TAlphaTabelle> m_alpha; // QOR_Alpha_Main, read once
    QString m_sFBHHKID, m_sFBHRaumID;     // circuit and room whose zones GrdFBH holds
    QString m_sFBHRaumName;               // that room's name as it was loaded
    QHash<QString, QList<THKKatalogZeile>> m_katalog;
    TVentilKatalogTypen m_ventilKatalog; // QOR_KV_VE_Main and QOR_DV_VE_Main, read once
    QHash<QString, QImage> m_bilder;
    bool m_bBilderGeladen = false;
    bool m_bHakenIntern = false; // the check-box handler ticks the box itself
    // The circuit and room whose rows the grid holds: saves write them there, also when the tree
    // has moved on to a circuit or the project since.
    QString m_sGeladenHKID, m_sGeladenRaumID;
    QString m_sGeladenRaumName; // that room's name as it was loaded
    // Input of either grid that its table does not hold yet ("Speichern und zurück" stores it).
    platform::GridInput* m_eingabeHK = nullptr;
    platform::GridInput* m_eingabeFBH = nullptr;
};
