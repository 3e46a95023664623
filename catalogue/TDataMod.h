#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class TDaBauteile;

// The catalogue's only access to the component tables (Ist_baut, Sol_baut, ZYR_Istb, ZYR_Sollb) of
// the catalogue alias: the grid loads, the renovation variants, manual own components and the one
// import of historical own components. Created and connected per dialog call, nothing cached.
//
// Loads and look-ups let database errors (platform::db::DbError) reach the caller, which reports
// them where it guards them; the column upgrade, the saving of manual components and the import
// deal with their errors themselves.
class TDataMod {
public:
    TDataMod();
    ~TDataMod();
    TDataMod(const TDataMod&) = delete;
    TDataMod& operator=(const TDataMod&) = delete;

    // Connects to the alias (an empty alias keeps the preset "nuvtal_main"); 0 connected, -1 not
    // (the user has been told). The column upgrade runs either way.
    int Connect(const QString& sAliasNeu, const QString& sLogDateiNeu);
    // The table password belongs to the session; the database layer keeps it as a setting only.
    void InitSession();
    int Disconnect();
    bool Verbunden() const { return bVerbunden; }
    QString Alias() const { return sAlias; }

    void CheckZYR_IstbSpalten();
    void AddZYR_IstbSpalte(const QString& sSpalte, const QString& sTyp);

    int LoadTypBauteile(int iKatalog, const QString& sBauteil, TDaBauteile& bauteile,
                        const QString& sTypologie);
    int LoadEigeneBauteile(int iKatalog, const QString& sBauteil, TDaBauteile& bauteile,
                           const QString& sTypologie);
    int LoadHistBauteile(const QString& sBauteil, TDaBauteile& bauteile, const QString& sTypologie);
    // iHistFilter: -1 none, 0 current own components only, 1 historical only (counts only without
    // a code). A given code lists that row whatever its mark.
    int QueryBauteile(const QString& sTabelle, const QString& sBauteil, TDaBauteile& bauteile,
                      const QString& sTypologie, int iHistFilter, const QString& sCode);
    int QuerySanBauteile(const QString& sTabelle, const QString& sBauteil, TDaBauteile& bauteile);
    int LoadSanBauteil(const QString& sCode, TDaBauteile& bauteile, bool bEigene);
    int QuerySanBauteil(const QString& sTabelle, const QString& sCode, TDaBauteile& bauteile);
    int LoadSanierungen(const QString& sCode, QStringList& slCodes, bool bEigene);
    int QuerySanierungen(const QString& sTabelle, const QString& sCode, QStringList& slCodes);

    // Inserts (bNeu) or updates a manual own component in one transaction; the numbers as texts with
    // a decimal comma or point; pBild the picture's bytes (nullptr: the stored picture stays).
    // 0 saved, -1 not (the user has been told, nothing changed).
    int SaveManBauteil(bool bNeu, const QString& sCode, const QString& sBauteil, const QString& sBeschreibung,
                       const QString& sUWert, const QString& sGWert, const QString& sErstellungszeitraum,
                       const QString& sQuelle, const QString& sLink, const QByteArray* pBild,
                       const QString& sPdf, const QString& sHerkunft);
    int SaveBauteilskizze(const QString& sCode, const QByteArray& bild);
    // The stored picture of an own component (empty when it has none); throws DbError.
    QByteArray LiesBauteilskizze(const QString& sCode);
    int GetRefCount(const QString& sCode);
    bool IsZyrBauteilHistorisch(const QString& sCode);
    int CheckZYR_Istb4HistKz(const QString& sHistKz);
    int CheckZYR_Istb4HistBt();

    // Historical own components: the folder HistBt beside the catalogue tables with ZYR_ISTB.DB and
    // its documents in PDFs, imported once into ZYR_Istb (documents into HistBauteile of the program
    // folder).
    QString CheckImportOrdner();
    int HandleHistBauteile(const QString& sHistKz);
    int CopyHistBauteile(const QString& sHistKz, const QString& sOrdner);
    int MoveHistPdf(const QString& sZielOrdner, const QString& sQuellOrdner, const QString& sDatei);

    // The statement last built by the look-ups (for the log and tests).
    QString sSQL;

private:
    void Log(const QString& sText) const;
    // Throws DbError when not connected.
    void PruefeVerbunden() const;
    // Whether ZYR_Istb holds a row of the code: the code is the table's key, which the database
    // layer keeps as a plain index.
    bool CodeVorhanden(const QString& sCode) const;

    QString sAlias = QStringLiteral("nuvtal_main");
    QString sLogDatei;
    bool bVerbunden = false;
};
