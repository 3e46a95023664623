#pragma once

#include "editor/frame/TTeilsystem.h"
#include "editor/volume/Koerperkatalog.h"
#include "editor/volume/Koerperzeile.h"
#include "editor/volume/Abmessungspruefung.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/VolumenDienst.h"

#include <QChar>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class TFrmStart;
class TRaeumeDienst;

namespace platform {
class Grid;
}

// Building volume: the body table of the current room (GrdVolumen) on the page "Abmessungen",
// its commands, checks, saving and formatting, the body picker, the orientation display and the
// neighbour radios of the current row, and the building figures (EnEV) of the record.
class TVolumen : public TTeilsystem, public TVolumenDienst {
public:
    explicit TVolumen(TEditorKontext& k);
    ~TVolumen() override;

    // Columns of the body table (the record's column map).
    static constexpr int iSpalteVolumen = KoerperSpalte::Volumen;
    static constexpr int iSpalteHimmelsrichtung = KoerperSpalte::HiRi;
    static constexpr int iSpalteKoerper = KoerperSpalte::Koerper;
    static constexpr int iSpalteUebernommen = KoerperSpalte::ReadOnly;
    static constexpr int iZeilenHoehe = 80; // body rows

    // ---- Service -----------------------------------------------------------------------------------
    // The current room's volume total (m³, its record's Volumen as text): kept as a value, shown
    // in LabErg; the rooms load and save it with the room record.
    void SetzeVolumen(const QString& sWert) override;
    // The total lives in the editor's model of the current room, which the room page reads.
    const QString& Volumen() const override { return frm.Modell().RaumVolumen(); }

    // ---- Grid and rows -----------------------------------------------------------------------------
    void InitGrdVolumen();
    void InitGridSpalten();
    void SetzeAnsichtsmodus();
    void LeereGrdVolumen();
    TKoerperZeile Zeile(int iZeile) const;
    void SchreibeZeile(int iZeile, const TKoerperZeile& z);
    std::vector<TKoerperZeile> Zeilen() const;
    int AnzahlKoerper() const; // body rows (row count − 1)

    // Reads the rows of the record's room into the emptied grid. A database error shows
    // "Fehler beim Datenbank-Zugriff-DatenEinlesen !" with the engine's message and leaves the
    // grid without a room: no command changes it and no save writes it.
    void DatenEinlesen();
    // The grid holds the rows of a room (read whole by DatenEinlesen); and that room is the one
    // the record names now (a click on another circuit or the project leaves it in the grid).
    bool HaeltRaum() const { return m_raumImGrid.has_value(); }
    bool HaeltAktuellenRaum() const;
    void SetzeBasisVolumen(double dWert);
    int IDsEintragen();
    void LoeschKZReset();
    // Saves the grid's rows under the keys of the room they were read from and the building
    // figures; false after a database error (shown), and without a box when the grid holds no
    // room's rows or that room is gone (deleted or moved).
    bool VolumenDatenSpeichern();
    void BtnSaveClick();

    void GrdVolumenKeyPress(int iSpalte, QChar& cTaste);
    void FormatiereGrdVolumen();
    void FormatiereVolumenSpalte(int iSpalte);
    QString ZeigeSpaltenHinweis();
    void GrdVolumenMouseMove();
    void GrdVolumenCheckBoxChanged(int iSpalte, int iZeile, bool bHaken);
    void SetzeZellenStatus();
    const std::vector<TZellenStatus>& ZellenStatus() const { return m_status; }

    // ---- Checks (row 0: every row); false after the box was shown ---------------------------------
    bool PruefeAbmessungen(int iZeile);
    bool PruefeVolumenZeilen(int iZeile);
    bool PruefeVolumen();
    bool PruefeHimmelsrichtung();

    // ---- Volume, floor area and building figures --------------------------------------------------
    void BerechneVolumenSumme();
    void BerechneGrundflaeche();
    void BerechneANausVe();
    void BerechneVausVe();
    void RB_BerechnClick();
    void RB_ManuellClick();
    void RB_TabelleClick();
    void EdGHChange();
    bool EdGHExit();

    // ---- Commands ------------------------------------------------------------------------------------
    // bAuswahl false: the copy command's new row (no picker).
    void BtnNewClick(bool bAuswahl = true);
    void BtnDeleteClick();
    void BtnHochClick();
    void BtnRunterClick();
    void VerschiebeKoerper(int iSchritt);
    void BtnExportClick();
    void BtnPrintClick();
    void BtnKoerpCopyClick();
    void VorbelegungSeiteH(int iZeile);
    void EdKommClick();
    void EdKommExit();

    // ---- Body choice and the current row's displays ----------------------------------------------
    TFrmStart& FrmStart();
    void KoerperAuswaehlen(int iTop, int iLeft);
    void SetzeKoerperVorgaben(int iCode, int iZeile);
    void ZeigeKoerperSkizze(int iZeile, int iCode);
    void GrdVolumenClick();
    void LadeCBHimmelsrichtung();
    void ZeigeDetailbild();
    void ZeigeSeitenRichtungen();
    void CBHRChange();
    void ZeigeNachbarBeheizung();
    void RBDeckeBehClick();
    void RBBodenBehClick();
    void RBBeheiztG1Click();
    void RBBeheiztG2Click();

    // ---- Envelope rows of the bodies ------------------------------------------------------------
    // Writes the envelope rows of the current room's bodies (one transaction); false after the
    // error boxes.
    bool ErzeugeKorrekturflaechen();
    // Deletes the envelope rows generated from one body (inside the caller's transaction).
    void LoescheKorFlaechen(const QString& sKoerperID);
    // IDs of bodies whose envelope rows go with the next save (deleted or changed type).
    const QStringList& VorgemerkteKorFlaechen() const { return m_slKorFlaechenLoeschen; }

    // ---- The room's envelope page -----------------------------------------------------------------
    // The envelope button: checks and saves the bodies, rebuilds their envelope rows, opens the
    // envelope editor; its answer locks (1) or unlocks (2) every body; the room is recomputed and
    // saved after a take-over or when its rows changed (a cancel that changed none stores nothing);
    // then the page of the answer is shown.
    void TabFlaechenShow();

    // ---- Hooks of the editor window (TTeilsystem) -------------------------------------------------
    void Vorbereiten() override;
    void Erstellen() override;
    void Anzeigen() override;
    void AuswahlRaum(TRaumSchritt eSchritt) override;
    // A click on a circuit or the project leaves the current room: its rows are taken over as
    // "übernehm." does when they pass the checks (not shown here); otherwise they stay in the
    // grid for "Speichern und zurück", whose checks name the row.
    void RaumVerlassen() override;
    void TimerSchritt(int iSchritt, TTimerTick& tick) override;
    // F8 new row, F10 copy, while the page "Abmessungen" is shown.
    void Taste(int iTaste) override;
    bool PruefeVorSpeichern() override;
    void Speichern() override;
    void NachSpeichern() override;
    void SpeichernVerworfen() override;
    void Schliessen() override;

private:
    // ---- Controls --------------------------------------------------------------------------------
    platform::Grid* GrdVolumen = nullptr; // body table of the current room
    QComboBox* CBArt = nullptr;           // in-place editor of column 1
    QComboBox* CBHR = nullptr;            // in-place editor of column 6
    QLabel* LabBefehle = nullptr;
    QPushButton *BtnNew = nullptr, *BtnKoerpCopy = nullptr, *BtnDelete = nullptr, *BtnHoch = nullptr,
                *BtnRunter = nullptr, *BtnSave = nullptr, *BtnExport = nullptr, *BtnPrint = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L3 = nullptr;
    QLabel* LabErg = nullptr; // shows the volume total
    QLabel* LabKomm = nullptr;
    QPlainTextEdit* EdKomm = nullptr; // comment of the current row
    // Orientation display: the detail sketch and the directions of its four sides.
    QLabel* ImageDetail = nullptr;
    QLabel *LabHR1 = nullptr, *LabHR2 = nullptr, *LabHR3 = nullptr, *LabHR4 = nullptr;
    // Neighbour radios: ceiling/floor, or the two gables.
    QGroupBox* PnlBeh = nullptr;
    QRadioButton *RBDeckeBeh = nullptr, *RBDeckeNBeh = nullptr, *RBBodenBeh = nullptr, *RBBodenNBeh = nullptr;
    QGroupBox* PnlBehG = nullptr;
    QRadioButton *RBBeheiztG1 = nullptr, *RBUnBeheiztG1 = nullptr, *RBAussenG1 = nullptr;
    QRadioButton *RBBeheiztG2 = nullptr, *RBUnBeheiztG2 = nullptr, *RBAussenG2 = nullptr;
    // Building figures (hidden working copies of the record's figures).
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton *RB_Berechn = nullptr, *RB_Manuell = nullptr, *RB_Tabelle = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit *EdVE = nullptr, *EdAN = nullptr, *EdV = nullptr, *EdAnzG = nullptr, *EdAnzW = nullptr,
              *EdGH = nullptr, *EdEBF = nullptr;
    TFrmStart* pFrmStart = nullptr; // the body picker, created on first use
    // The room's envelope page: the button that opens the envelope editor, and its progress.
    QPushButton* BtnFlaeche = nullptr;
    QProgressBar* PB2 = nullptr;
    QLabel* LabH2 = nullptr;


    void AufbauSeiten();
    // "übernehm." after its checks, in one transaction: the rows saved, their envelope rows
    // rebuilt, the room's losses recomputed and saved.
    void Uebernehmen();
    // Runs the steps of one save of the rows (given the rooms' service when the grid holds the
    // current room) as one action and one transaction; true when stored. After a failure nothing
    // of it is stored: the grid keeps its rows unsaved, with the envelope rows of deleted bodies
    // still due, and the room shows its stored figures beside the volume and floor area of the rows.
    bool SpeichereAlsEineAktion(const std::function<bool(TRaeumeDienst*)>& schritte);
    void ZeigeKeineZeile();
    void AufbauHuellflaechenSeite();
    void ZeigeFortschritt(int iWert);
    void VerbindeEreignisse();
    TRaumSchluessel Raum() const;
    bool ZeigeFehler(const std::optional<TPruefFehler>& f);
    void ZeigeModus(int iModus);
    void Umnummerieren(int iVon);
    void SetzeHakenProgramm(int iZeile, bool bHaken);
    void SeitenTexte(const QString& sRichtung);

    std::vector<TZellenStatus> m_status;
    // The room whose rows the grid holds (set by a whole read, cleared when the grid is emptied
    // or a read failed): its rows and their envelope rows are written under these keys only,
    // never under what the record names by then.
    std::optional<TRaumSchluessel> m_raumImGrid;
    QStringList m_slKorFlaechenLoeschen;
    bool m_bKorFlaechenGeloescht = false; // the last save of the table removed a body's rows
    // The grid's rows as the table holds them: as read (and shown) or as the last save wrote them.
    // What differs from them is the planner's input not stored yet.
    std::vector<TKoerperZeile> m_zeilenGespeichert;
    QString m_sRaumNameImGrid; // the name of the room whose rows the grid holds, as it was loaded
    // All three as they were before a save that may still be rolled back.
    struct TVorgemerkt {
        QStringList slLoeschen;
        bool bGeloescht = false;
        std::vector<TKoerperZeile> gespeichert;
    };
    TVorgemerkt Vorgemerkt() const { return {m_slKorFlaechenLoeschen, m_bKorFlaechenGeloescht, m_zeilenGespeichert}; }
    void SetzeVorgemerkt(const TVorgemerkt& v) {
        m_slKorFlaechenLoeschen = v.slLoeschen;
        m_bKorFlaechenGeloescht = v.bGeloescht;
        m_zeilenGespeichert = v.gespeichert;
    }
    // Before the grid is emptied for another room: input that was not stored goes with it, and the
    // planner is told so once (the rows that fail a check are never stored).
    void MeldeNichtGespeichert();
    // Taken by Speichern, given back by SpeichernVerworfen (a save that failed before this
    // subsystem's turn has nothing to give back; a save that succeeded closes the window).
    std::optional<TVorgemerkt> m_vorSpeichern;
    int iMausZaehler = 0;
    bool m_bHakenVomProgramm = false;
};
