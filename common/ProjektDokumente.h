#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A project's archived documents: the PDF files in the folder PDFArchiv of the program folder
// whose name contains the project's ID. Nothing else records the link, so listing, counting,
// copying and exporting all use this one rule.

// The folder PDFArchiv below the program folder (found without regard to case).
QString PDFArchivOrdner();

// The PDF files of a folder: ordinary files whose extension is "pdf" in any letter case, sorted by
// name. Empty when the folder is missing.
QStringList PDFDateien(const QString& sOrdner);

// True when the file name belongs to the project: it contains the ID (exact, case-sensitive).
// An empty ID owns no document, or every file would be listed.
bool GehoertZuProjekt(const QString& sDatei, const QString& sID);

// The documents of one project among the files of a listing, in the listing's order.
QStringList DokumenteDesProjekts(const QStringList& slDateien, const QString& sID);

// One line of a documents list: the file name (without folder) and its last-write time as the
// editor shows it ("dd.MM.yyyy hh:mm:ss").
struct TDokumentEintrag {
    QString sDatei;
    QString sDatum;
};

// The listing of a project's documents for the documents tabs of the program and the editor:
// the PDFs of PDFArchiv whose name contains the ID, in name order, with their dates.
QList<TDokumentEintrag> ListeDokumente(const QString& sID);

// Counts the documents of many projects from one listing of the folder: a list of thousands of
// projects reads the folder once and looks each project up by its ID.
class TDokumentZaehler {
public:
    TDokumentZaehler() = default;
    explicit TDokumentZaehler(const QStringList& slDateien);

    int Anzahl(const QString& sID) const;

private:
    QStringList slDateien;
    // How many files contain each 14-digit part of their name (the form of a project ID); IDs of
    // another form are counted by a walk over the files.
    QHash<QString, int> anzahlJeID;
};
