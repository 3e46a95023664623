#pragma once

#include <QString>
#include <QStringList>

// The editor window's settings after reading Qor_P.ini, defaults and limits applied.
struct TEditorEinstellungen {
    double dRMax = 1.0;                // limit of the pipe pressure gradient, mbar/m
    double dAWert = 0.2;               // required valve controllability
    double dVorgabeMassenStromV = 2.0; // limit of the mass-flow ratio
    double dFlaechenfaktor = 1.25;     // area factor of generated envelope rows
    int iLog = 0;                      // 1 keeps the calculation logs
    QString sWunschVL;                 // desired flow temperature, as stored
    bool bDialogHKAuswahlSichtbar = false;
    bool bShowTabBilder = false;
    bool bShowCADImport = false;
    bool bShowPanelMode = false;
    int iVorlaufMinTemp = 40;   // lowest flow temperature, °C
    int iVorgabeSpreizung = 15; // design spread between flow and return, K
    QString sAliasBauteile;     // key ZYR: "qor_main" forces the own component catalogue
    bool bGelesen = false;      // false: the file could not be read and the default file was written
};

// The settings file Qor_P.ini of the program folder: name=value lines below one header line, no
// sections. Names are matched without regard to case and to blanks around them, and the first
// matching line wins; a value is everything after the first '=', as it stands. Readers and
// writers always handle the file whole, so that the keys of other modules and the order of the
// lines survive every write. The catalogue library reads it too (the U-value calculator).
class TQorEinstellungen {
public:
    static QString DateiName();
    // The file in the program folder; an existing file is found whatever the case of its name.
    static QString StandardPfad();
    // The password the database session gets for the project tables, from "Datenbank.ini" in
    // the program folder (SQLite has no table passwords; the session only keeps it).
    static QString TabellenPasswort();

    explicit TQorEinstellungen(const QString& sPfad = StandardPfad());

    const QString& Pfad() const { return sPfad; }
    // Loads all lines; false (and no lines) when the file cannot be read.
    bool Laden();
    // Writes all lines; false when the file cannot be written (it then keeps its old content).
    bool Speichern() const;

    QStringList& Zeilen() { return slZeilen; }
    const QStringList& Zeilen() const { return slZeilen; }

    // The value of the first line named so; empty when there is none.
    QString Wert(const QString& sName) const;
    // Replaces the value of the first line named so, or appends a line at the end.
    void SetzeWert(const QString& sName, const QString& sWert);
    // Removes the first line named so; nothing when there is none.
    void EntferneWert(const QString& sName);
    // The default file: the header line and the eight standard settings.
    void StandardDateiFuellen();

    // Stores one key in the file as it stands; failures are not reported.
    static void SpeichereWert(const QString& sName, const QString& sWert,
                              const QString& sPfad = StandardPfad());
    // Reads the editor's settings; a file that cannot be read is replaced by the default file.
    static TEditorEinstellungen LeseEditorEinstellungen(const QString& sPfad = StandardPfad());
    // A whole number as the settings hold it (optional sign and digits); iVorgabe otherwise.
    static int GanzeZahl(const QString& sText, int iVorgabe);

private:
    int ZeileVon(const QString& sName) const;

    QString sPfad;
    QStringList slZeilen;
};
