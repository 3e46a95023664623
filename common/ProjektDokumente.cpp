#include "common/ProjektDokumente.h"

#include "platform/sys/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace {

// The length of the IDs that NeueID makes: day number and milliseconds of the day.
constexpr qsizetype iIDLaenge = 14;

bool IstZiffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString PDFArchivOrdner() {
    return platform::programPath(QStringLiteral("PDFArchiv"));
}

QStringList PDFDateien(const QString& sOrdner) {
    if (sOrdner.isEmpty())
        return {};
    // Without QDir::CaseSensitive the name filter ignores the letter case, as "*.pdf" does on
    // the file systems the archive comes from. Sorted here: QDir's sort looks at every file again.
    QStringList sl;
    QDirIterator it(sOrdner, {QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        sl << it.fileName();
    }
    sl.sort();
    return sl;
}

bool GehoertZuProjekt(const QString& sDatei, const QString& sID) {
    return !sID.isEmpty() && sDatei.contains(sID);
}

QStringList DokumenteDesProjekts(const QStringList& slDateien, const QString& sID) {
    QStringList sl;
    for (const QString& s : slDateien)
        if (GehoertZuProjekt(s, sID))
            sl << s;
    return sl;
}

QList<TDokumentEintrag> ListeDokumente(const QString& sID) {
    const QDir archiv(PDFArchivOrdner());
    QList<TDokumentEintrag> eintraege;
    for (const QString& s : DokumenteDesProjekts(PDFDateien(archiv.path()), sID))
        eintraege.append({s, QFileInfo(archiv.filePath(s)).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))});
    return eintraege;
}

TDokumentZaehler::TDokumentZaehler(const QStringList& dateien) : slDateien(dateien) {
    QSet<QString> teile;
    for (const QString& s : dateien) {
        // IDs are digits: only the 14-character windows of each run of digits can be one. A file
        // counts once per ID, also when it names the ID twice.
        teile.clear();
        qsizetype i = 0;
        while (i < s.size()) {
            if (!IstZiffer(s.at(i))) {
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < s.size() && IstZiffer(s.at(j)))
                ++j;
            for (qsizetype k = i; k + iIDLaenge <= j; ++k)
                teile.insert(s.mid(k, iIDLaenge));
            i = j;
        }
        for (const QString& t : std::as_const(teile))
            ++anzahlJeID[t];
    }
}

int TDokumentZaehler::Anzahl(const QString& sID) const {
    if (sID.size() == iIDLaenge && std::all_of(sID.begin(), sID.end(), IstZiffer))
        return anzahlJeID.value(sID);
    return int(DokumenteDesProjekts(slDateien, sID).size());
}
