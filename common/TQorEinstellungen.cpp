/*
 * Keeps a settings file as a list of text lines and finds, replaces, appends or removes name=value
 * entries in it. Laden fills the list, the edits change it in memory, and nothing reaches the disk
 * until Speichern writes the list back whole. Reading, replacing and removing by name all go
 * through ZeileVon, so they agree on which line counts. SpeichereWert runs the whole cycle for one
 * key.
 */
#include "common/TQorEinstellungen.h"

#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

QString TQorEinstellungen::DateiName() {
    return QStringLiteral("Qor_P.ini");
}

QString TQorEinstellungen::StandardPfad() {
    return platform::programPath(DateiName());
}

QString TQorEinstellungen::TabellenPasswort() {
    // Kept out of the code: the set-up ships it in the program folder's database settings.
    TQorEinstellungen ini(platform::programPath(QStringLiteral("Datenbank.ini")));
    if (!ini.Laden())
        return {};
    return ini.Wert(QStringLiteral("TabellenPasswort"));
}

TQorEinstellungen::TQorEinstellungen(const QString& sPfad_) : sPfad(sPfad_) {}

bool TQorEinstellungen::Laden() {
    slZeilen.clear();
    QFile f(sPfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    slZeilen = platform::splitTextLines(platform::decodeExternalText(f.readAll()));
    return true;
}

bool TQorEinstellungen::Speichern() const {
    // Written beside and renamed into place, so that a failed write leaves the old file whole.
    return platform::writeTextLines(sPfad, slZeilen, true);
}

int TQorEinstellungen::ZeileVon(const QString& sName) const {
    for (int i = 0; i < slZeilen.size(); ++i) {
        const QString& z = slZeilen.at(i);
        // A line without '=' gives -1 and is skipped, which keeps the header line out of every
        // search.
        const int iGleich = int(z.indexOf(QLatin1Char('=')));
        // A name typed by hand may stand with blanks around it.
        if (iGleich >= 0 && z.left(iGleich).trimmed().compare(sName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TQorEinstellungen::Wert(const QString& sName) const {
    const int i = ZeileVon(sName);
    if (i < 0)
        return {};
    const QString& z = slZeilen.at(i);
    // For "RWert = 1,2" the '=' is at 6 and the result is " 1,2" with its leading blank; trimming
    // is left to whoever reads the value, as GanzeZahl does.
    return z.mid(z.indexOf(QLatin1Char('=')) + 1);
}

void TQorEinstellungen::SetzeWert(const QString& sName, const QString& sWert) {
    const int i = ZeileVon(sName);
    if (i < 0) {
        slZeilen.append(sName + QLatin1Char('=') + sWert);
        return;
    }
    const QString& z = slZeilen.at(i);
    // The part up to and including '=' is kept, so the name stays as typed and the line keeps its
    // place.
    slZeilen[i] = z.left(z.indexOf(QLatin1Char('=')) + 1) + sWert;
}

void TQorEinstellungen::EntferneWert(const QString& sName) {
    if (const int i = ZeileVon(sName); i >= 0)
        slZeilen.removeAt(i);
}

// Appends without clearing: lines already in the list stay in front and win over the defaults, so
// the list must be empty beforehand.
void TQorEinstellungen::StandardDateiFuellen() {
    slZeilen.append(QStringLiteral("QOR-Anwenderspezifische Einstellungen"));
    slZeilen.append(QStringLiteral("RWert=1,0"));
    slZeilen.append(QStringLiteral("AWert=0,2"));
    slZeilen.append(QStringLiteral("Typologie=D"));
    slZeilen.append(QStringLiteral("Log=0"));
    slZeilen.append(QStringLiteral("Flaechenfaktor=1,25"));
    slZeilen.append(QStringLiteral("VorgabeMassenStromV=2,0"));
    slZeilen.append(QStringLiteral("VorlaufMinTemp=40"));
    slZeilen.append(QStringLiteral("VorgabeSpreizung=15"));
}

void TQorEinstellungen::SpeichereWert(const QString& sName, const QString& sWert, const QString& sPfad) {
    TQorEinstellungen ini(sPfad);
    // A file that exists but cannot be read is left alone: writing the one key alone would
    // throw away every other setting.
    if (!ini.Laden() && QFileInfo::exists(sPfad))
        return;
    ini.SetzeWert(sName, sWert);
    ini.Speichern();
}

int TQorEinstellungen::GanzeZahl(const QString& sText, int iVorgabe) {
    const QString t = sText.trimmed();
    int i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    if (i == t.size())
        return iVorgabe;
    for (int k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return iVorgabe;
    bool bOk = false;
    const qlonglong n = t.toLongLong(&bOk);
    // Parsing in 64 bits lets a value such as 3000000000 be seen as too large for int and replaced
    // by iVorgabe; a number too long even for 64 bits clears bOk.
    if (!bOk || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return iVorgabe;
    return int(n);
}
