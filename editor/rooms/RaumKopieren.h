#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Copying and moving the rows of rooms, without widgets: the record a room travels in from the
// selection to the copy, the copy and the move of one room's rows in one transaction, and the
// room lists of the many-rooms dialog. Every value is bound; every selection filters by the
// project key.
//
// A room is its record and body rows in QOR_Volumen, its heating-surface rows in QOR_HK_Ventile
// and its envelope rows in QOR_Kor_Mastdat (project key Nummer). WNr: flat number; RNr: room
// number; Geschoss: storey.

// One room on its way from the selection to the copy or move. Kept as a record so that no text
// of the room (a name may hold ';') can shift a field.
struct TRaumTransfer {
    QString sHKName;    // source circuit (text of its tree node)
    QString sHKID;      // source circuit
    QString sRaumID;    // the room
    QString sRName;     // RaumName
    QString sWNr;       // the new flat number when one was given, else the room's own
    QString sRNr;       // room number
    QString sGeschoss;  // the new storey when one was given, else the room's own
    QString sHKIDNeu;   // target circuit
    QString sRaumIDNeu; // the copy's room identifier (copying only)
    QString sHKNameNeu; // target circuit's name
};

// The log's field header "sHKName;sHKID;...;sHKNameNeu" and a record as its log line (the fields
// joined with ';'; the log is read by people only).
QString TransferKopfzeile();
QString TransferZeile(const TRaumTransfer& t);

// How a room's rows are copied.
struct TKopierArt {
    bool bHeizflaechen = true;    // the heating-surface rows go with the room
    bool bLageSetzen = false;     // WNr and Geschoss of the record are written into every copied row
    bool bQuelleLoeschen = false; // a move: the source room's rows are deleted afterwards
};

// Copies the rows of room t.sRaumID of circuit t.sHKID into room t.sRaumIDNeu of circuit
// t.sHKIDNeu: QOR_Volumen rows (record and bodies), then, when asked, the QOR_HK_Ventile rows, then
// the QOR_Kor_Mastdat rows. Every copied body, heating-surface and envelope row gets a new ID (no
// two rows of a project share one); the envelope copies' body references (Vol_ID) and parent
// references (Parent_ID) follow their rows to the new IDs. Underfloor rows copied into another
// circuit take its manifold of the same name, else none (VertID and Verteiler empty);
// pslOhneVerteiler, when given, receives one line per zone left without ("Zone 001, Verteiler
// 'HKV 1'"). All in one transaction: a failure rolls back everything of the room after the boxes
// of the step that failed; false then.
bool KopiereRaumZeilen(const QString& sAlias, const QString& sPjID, const TRaumTransfer& t,
                       const TKopierArt& art, QStringList* pslOhneVerteiler = nullptr);

// Moves room t.sRaumID from circuit t.sHKID to t.sHKIDNeu in place: its QOR_Volumen rows get the
// new circuit, t.sWNr and t.sGeschoss, its heating-surface rows (only with bHeizflaechen) and
// envelope rows the new circuit; identifiers stay; moved underfloor rows take the new circuit's
// manifold of the same name, else none (the zones left without go to pslOhneVerteiler, as for a
// copy). One transaction; false after a failure (nothing changed then).
bool VerschiebeRaumZeilen(const QString& sAlias, const QString& sPjID, const TRaumTransfer& t,
                          bool bHeizflaechen, QStringList* pslOhneVerteiler = nullptr);

// A room record of a source circuit as the many-rooms dialog lists it.
struct TQuellRaum {
    QString sRaumName, sRaumID, sWNr, sRNr, sGeschoss, sHKID;
};

// The room records of circuit sHKID, narrowed to a flat number and a storey when those are not
// empty, in the order the database returns them. Throws platform::db::DbError.
QList<TQuellRaum> LeseQuellRaeume(const QString& sAlias, const QString& sPjID, const QString& sHKID,
                                  const QString& sWNr = QString(), const QString& sGeschoss = QString());
