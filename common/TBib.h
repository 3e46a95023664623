#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QColor;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
struct TZahlenfeld;
namespace platform {
class GridModel;
class GridTable;
}

// The utility object every window creates: a rolling text log plus stateless services for
// decimal-comma numbers, input filters, range checks, identifiers, files and building physics.
// Only the log is state; the services are static so that calculations without a window can
// use them (TBib::Runde2(x)); callers holding a TBib may still write pBib->Runde2(x).
class TBib {
public:
    TBib();
    ~TBib();
    TBib(const TBib&) = delete;
    TBib& operator=(const TBib&) = delete;

    // ---- Log file -------------------------------------------------------------------------------
    // Size in KB as the log's reload rule counts it: bytes / 1024 + 1; an unreadable file gives 1.
    static int DateiGroesseKB(const QString& sPfad);
    // Opens the log once; an empty path selects "<executable name>.log" in the program folder.
    // A relative path is taken from the program folder.
    void LogOeffnen(const QString& sPfad = QString());
    void LogKopfSchreiben(const QString& sName);
    void LogSchreiben(const QString& sText);
    // Rewrites the whole file; failures are ignored (the lines stay in memory).
    void LogSpeichern();

    bool LogOffen() const { return bLogOffen; }
    const QString& LogDatei() const { return sLogDatei; }
    int LogGroesseKB() const { return iLogGroesseKB; }
    QStringList LogZeilen() const;

    // ---- Numbers and texts ------------------------------------------------------------------------
    // Number from text, tolerant of ',' and '.'; 0 for empty or invalid text. Independent of any
    // C or Qt locale: only the process's decimal separator (platform::processFormats()) counts.
    static double Text2Zahl(const QString& sText);
    // True when Text2Zahl reads the text as a number (not merely as 0 for an unreadable text).
    static bool IstZahl(const QString& sText);
    // The general number format: 15 significant digits, no trailing zeros, the process's decimal
    // separator, exponent form (1E20, 1,5E-7) only for very large or very small values.
    static QString FloatToStr(double dWert);
    // Date and time as log lines and timed texts show them ("dd.MM.yyyy hh:mm:ss"); the date
    // alone at exactly midnight.
    static QString DateTimeToStr(const QDateTime& zeit);

    static void EditSperren(QLineEdit* pEdit);
    static void EditFreigeben(QLineEdit* pEdit, const QColor& farbe);
    static QString ZeichenErsetzen(const QString& sText, QChar cAlt, QChar cNeu);
    static QString Text2Dateiname(const QString& sText);
    static void ZeilenendenTrimmen(QStringList& slZeilen);
    static QString SemikolonEntfernen(const QString& sText);

    // Input filters for the change event of an edit field: the caret (selection start) is read
    // and written. The QLineEdit overloads make the field a number field of that kind (when it is
    // none yet) and judge its latest change as such a field does (see SetzeZahlenFeld).
    static QString EingabeFilterDezimal(const QString& sText, int& iCaret);
    static QString EingabeFilterVorzeichen(const QString& sText, int& iCaret);
    static QString EingabeFilterZiffern(const QString& sText, int& iCaret);
    static void EingabeFilterDezimal(QLineEdit* pEdit);
    static void EingabeFilterVorzeichen(QLineEdit* pEdit);
    static void EingabeFilterZiffern(QLineEdit* pEdit);

    // ---- Number fields ----------------------------------------------------------------------------
    // A number field (an edit, or the edit of a combo box) judges every text the user gives it by
    // its entry of the table in common/Zahlenfelder.h (characters, range, required, length):
    //  - a typed key the field cannot take is dropped, and typing stops at the field's length;
    //  - a text that comes in at once (pasted, dropped) is taken only whole; otherwise the field
    //    shows its stored text again and the range box (or the window's own message) is shown;
    //  - a changed text is judged again when the field is left (platform::setExitCheck): refused,
    //    it gives the box, the stored text comes back, the focus returns, and the field's exit
    //    handlers do not run;
    //  - a text the program sets (a stored value) is shown whole, never changed, and flagged when
    //    the field would refuse it.
    // The table's entries of a window are put on its controls and grid columns by
    // SetzeZahlenFelder; a grid column refuses such texts through platform::GridModel::setCellCheck.
    static void SetzeZahlenFelder(QWidget* pFenster, const QString& sFenster);
    static void SetzeZahlenFeld(QLineEdit* pEdit, const TZahlenfeld& feld);
    static void SetzeZahlenSpalte(platform::GridModel& grid, int iSpalte, const TZahlenfeld& feld);
    // A limit that changes at run time (the air change follows the expert field).
    static void SetzeObergrenze(QLineEdit* pEdit, std::function<double()> obergrenze);
    // The check of an exit handler: judges a text the user changed, with the box, the stored text
    // back and the focus back on refusal. A text as the program set it (a stored value, also an
    // empty or flagged one) is not judged again: no box, the focus moves on; true when the field
    // would take it, false (the handler has nothing new to act on) when not. True for a field
    // without entry.
    static bool PruefeZahlenFeld(QLineEdit* pEdit);
    // The text a save writes for the field: nullopt while the field holds a text it refuses (the
    // column keeps what is stored). Any other edit gives its text.
    static std::optional<QString> GueltigerText(const QLineEdit* pEdit);
    // True while the field shows a stored text that it would refuse.
    static bool IstZahlenFeldMarkiert(const QLineEdit* pEdit);
    // A text field's length: typing stops there, a longer paste is refused with a hint, a longer
    // stored text is shown whole (QLineEdit's own limit would cut it).
    static void SetzeLaenge(QLineEdit* pEdit, int iLaenge);
    // Runs fn after each change of the user's that the field took: typed, or pasted and cleaned,
    // with the text as the field holds it then; never for one it refused (too long, say), which
    // changes nothing. QLineEdit::textEdited comes before the field's judgement. A field without
    // length or entry runs fn on every textEdited.
    static void BeiEingabe(QLineEdit* pEdit, std::function<void()> fn);
    // The field's typing limit (0: none).
    static int FeldLaenge(const QLineEdit* pEdit);
    // Why a text field or column refused a text longer than it takes (pasted, or typed where
    // typing does not stop).
    static QString TextZuLangMeldung(int iLaenge, bool bEingefuegt);
    // A multi-line field's length (it has no limit of its own): what goes beyond it is taken off
    // again, the caret staying where it was; control characters that came with a paste go too.
    // A stored text shown in such a memo (SetzeMemoText) stays as it is, also when it is longer
    // (an older version's archive brings such texts): the planner's edits may not make it longer.
    static void BegrenzeMemo(QPlainTextEdit* pMemo, int iMaxZeichen);
    static void SetzeMemoText(QPlainTextEdit* pMemo, const QString& sText);
    // The text cells of a grid column bound to a text column of the table: a text longer than the
    // column is refused with a hint (the cell keeps what it held), control characters that came
    // with it are dropped, tabs and line breaks become blanks; a longer stored text stays as it is.
    // Columns that already have a check (numbers), store their own form of the cell (toField) or
    // hold ticks are left alone.
    static void SetzeTextSpalten(platform::GridModel& grid, const platform::GridTable& spalten,
                                 QLatin1String sTabelle);
    // The same for one column of iLaenge characters (a grid that is no GridTable); a column whose
    // texts span lines (bEinzeilig false) keeps tabs and line breaks as a memo does.
    static void SetzeTextSpalte(platform::GridModel& grid, int iSpalte, int iLaenge, bool bEinzeilig = true);

    // Range check with the box "Wertebereichsprüfung"; false when the value lies outside.
    // A non-empty text that is no number fails as well.
    static bool PruefeWertebereich(const QString& sText, const QString& sLabel, const QString& sEinheit,
                                   double dMin, double dMax);
    // The same check without the box.
    static bool ImWertebereich(const QString& sText, double dMin, double dMax);
    // The text of that box: "Ungültige Eingabe im Feld: <label>.\n\nWertebereich: <min> <unit> -
    // <max> <unit>."
    static QString WertebereichMeldung(const QString& sLabel, const QString& sEinheit, double dMin, double dMax);
    // The box of the range check, shown whatever the value.
    static void ZeigeWertebereich(const QString& sLabel, const QString& sEinheit, double dMin, double dMax);

    // Rounding half away from zero.
    static double Runde3(double dWert);
    static double Runde2(double dWert);
    static double Runde1(double dWert);
    static double RundeN(int iDezimalen, double dWert);

    static QString Zahl2TextTausender(int iDezimalen, double dWert);
    static QString Zahl2Text(int iDezimalen, double dWert);
    // Two decimals; 0 gives the empty text.
    static QString Zahl2Text2(double dWert);
    static QString FormatiereDezimalen(const QString& sText, int iDezimalen);
    static QString FormatiereText2(const QString& sText);
    static QString Int2Text(int iWert);

    // Selects the last entry equal to the text, entry 0 when none is.
    static void WaehleComboEintrag(QComboBox* pCombo, const QString& sText);
    // The n-th (from 1) ';'-separated field of a line; empty beyond the line's fields.
    static QString FeldAusListe(const QString& sZeile, int iFeld);
    // The n-th field as a number rounded to the decimals, in the general number format.
    static QString ZahlAusListe(const QString& sZeile, int iFeld, int iDezimalen);

    // ---- Identifiers, files and versions ------------------------------------------------------------
    // 14 digits: day number (1.1.0001 = day 1) and milliseconds of the day in 8 digits. Strictly
    // increasing within the process without sleeping.
    static QString NeueID();
    // Tests set the clock of NeueID and of the log lines (an empty function restores the system
    // clock); setting it also forgets the last identifier handed out.
    static void SetzeUhr(std::function<QDateTime()> uhr);

    // Opens a file (relative paths from the program folder) or a web address with its associated
    // program; a failure beeps and shows the box "Meldung". An empty text opens nothing.
    static void DateiOeffnen(const QString& sDatei);
    // The folder of a database alias; throws platform::db::DbError for an unknown alias.
    static QString AliasPfad(const QString& sAlias);
    // The version text ("2.1.0.15") of one of the system's files; empty when it carries none.
    static QString DateiVersion(const QString& sDatei);

    // ---- Building physics ---------------------------------------------------------------------------
    // U-value (W/(m²K)) after adding dDaemmstaerke cm of insulation with conductivity dLambda W/(mK).
    static double UWertMitDaemmung(double dU, double dDaemmstaerke, double dLambda);
    static QString UWertMitDaemmungText(double dU, double dDaemmstaerke, double dLambda);
    // Temperature-correction factor of a component code; iTabelle > 0 first table, 0 second,
    // negative none.
    static double FaktorFuerKZ(const QString& sKZ, int iTabelle);
    // Area of a shaped surface (formula 0 to 10) times the factor, two decimals (0 gives "").
    static QString FlaecheNachFormel(int iFormel, const QString& sN, const QString& sB, const QString& sC,
                                     const QString& sD, const QString& sAlpha, double dFaktor);

    // ---- Copying and moving table rows ----------------------------------------------------------
    // A further condition on the selected rows: field = value, joined with AND. Values are bound,
    // never pasted into the statement.
    struct TBedingung {
        QString sFeld;
        QString sWert;
    };
    using TBedingungen = QList<TBedingung>;
    // Sees a copied row's values (column, value as read) and may change them, or throws to stop
    // the copy: for copies that must look at every value, such as an archive's.
    using TZeilenpruefung = std::function<void(QList<QPair<QString, QVariant>>& zeile)>;

    // Copies every row of sQuellTabelle (database sQuellDB: an alias or a folder) whose key field
    // holds sAlterSchluessel into sZielTabelle (sZielDB), field by field by name. With
    // bSchluesselErsetzen the copies get sNeuerSchluessel, a new identifier in sIDFeld per row and
    // sWert in sFeld. All rows or none: an error rolls back, shows "Fehler beim Kopieren !" and the
    // engine's text, and returns false.
    static bool KopiereDatensaetze(const QString& sQuellTabelle, const QString& sZielTabelle,
                                   const QString& sAlterSchluessel, const QString& sNeuerSchluessel,
                                   const QString& sSchluesselFeld, const QString& sZielDB,
                                   const QString& sQuellDB, bool bSchluesselErsetzen,
                                   const TBedingungen& zusatz = {}, const QString& sIDFeld = QString(),
                                   const QString& sFeld = QString(), const QString& sWert = QString());
    // The same with up to three further fields (A, B, C) set in every copy.
    static bool KopiereDatensaetze2(const QString& sQuellTabelle, const QString& sZielTabelle,
                                    const QString& sAlterSchluessel, const QString& sNeuerSchluessel,
                                    const QString& sSchluesselFeld, const QString& sZielDB,
                                    const QString& sQuellDB, bool bSchluesselErsetzen,
                                    const TBedingungen& zusatz, const QString& sIDFeld, const QString& sFeldA,
                                    const QString& sWertA, const QString& sFeldB, const QString& sWertB,
                                    const QString& sFeldC, const QString& sWertC);
    // As KopiereDatensaetze (with bSchluesselErsetzen the copies get sNeuerSchluessel) for rows
    // whose values must be looked at: where a value might not fit its column (a text longer than
    // its declared length or with a control character other than tab and line breaks, an infinite
    // number) every row passes pruefen before it is written. An exception pruefen throws rolls
    // back and passes on.
    static bool KopiereGeprueft(const QString& sTabelle, const QString& sAlterSchluessel,
                                const QString& sNeuerSchluessel, const QString& sSchluesselFeld,
                                const QString& sZielDB, const QString& sQuellDB, bool bSchluesselErsetzen,
                                const TZeilenpruefung& pruefen);
    // Rewrites the selected rows in place; only rows whose field A holds sAlterWertA change.
    // Errors as above with "Fehler beim Verschieben !".
    static bool VerschiebeDatensaetze(const QString& sTabelle, const QString& sAlterSchluessel,
                                      const QString& sNeuerSchluessel, const QString& sSchluesselFeld,
                                      const QString& sDB, bool bAendern, const TBedingungen& zusatz,
                                      const QString& sIDFeld, const QString& sFeldA,
                                      const QString& sAlterWertA, const QString& sNeuerWertA,
                                      const QString& sFeldB, const QString& sWertB, const QString& sFeldC,
                                      const QString& sWertC);

private:
    QString LogPfadAufPlatte() const;

    std::unique_ptr<QStringList> slLog;
    bool bLogOffen = false;
    QString sLogDatei;
    int iLogGroesseKB = 0;
    // Lines of the previous file still at the top of slLog: only these are trimmed, so that a
    // large log keeps its header and this run's lines.
    int iGeladeneZeilen = 0;
    bool bKuerzen = false;

    // ==== Members only the program uses (defined in TBib_Programm.cpp) ==========================
public:
    // Adds a column (type word and size text as "CHAR" "(5)") to a table of the database of an
    // alias when the table has no column of that name (compared without regard to case). An
    // engine error shows "Fehler beim Datenbank-Zugriff !" and the engine's text ("DB-Error").
    static void SpalteHinzufuegen(const QString& sAlias, const QString& sTabelle, const QString& sSpalte,
                                  const QString& sTyp, const QString& sGroesse);
    // Columns of the table in the data database minus those of the same table in the reference
    // database (each an alias or a folder; a folder without a database of its own holds one file
    // per table, "<table>.DB"); 0 when the data table has no rows or on an engine error.
    static int PruefeTabelle(const QString& sTabelle, const QString& sReferenz, const QString& sDaten);
    // The text with the first occurrence of sAlt (exact, case-sensitive) replaced by sNeu; the text
    // unchanged when sAlt does not occur (or is empty).
    static QString TextErsetzen(const QString& sText, const QString& sAlt, const QString& sNeu);
    // Processes the pending events iAnzahl times.
    static void Warteschleife(int iAnzahl);
    // Copies the first row of sQuellTabelle (database sQuellDB) whose key column holds sSchluessel
    // into sZielTabelle (sZielDB), field by field by name; with bNeueID the copy's key column gets
    // a new identifier. Returns that identifier; empty when no row matches or after the boxes
    // "Fehler beim Kopieren !" and the engine's text on an engine error.
    // pruefen, when given, sees the row before it is written (as in KopiereGeprueft).
    static QString KopiereDatensatzNeueID(const QString& sQuellTabelle, const QString& sZielTabelle,
                                          const QString& sSchluessel, const QString& sSchluesselFeld,
                                          const QString& sZielDB, const QString& sQuellDB, bool bNeueID,
                                          const TZeilenpruefung& pruefen = {});
    // Deletes every row of the table (database: an alias, a folder or a database file) whose key
    // column does not hold sSchluessel. An engine error shows "Fehler beim DB-Zugriff !" and the
    // engine's text and returns false.
    static bool LoescheFremdeDatensaetze(const QString& sDB, const QString& sTabelle,
                                         const QString& sSchluessel, const QString& sSchluesselFeld);
    // ==== End of the program's members ============================================================
};
