/*
 * Reads Paradox tables by letting a helper program do it in a process of its own.
 * LiesParadoxTabelle finds the helper through ParadoxProgramm, has it write the rows into a text
 * file in a temporary folder and hands that text to LiesParadoxZeilen. ParadoxZeilenText writes
 * the same format: a mark line, the number of fields, one line per field, then one line per row
 * with tabs between the values. Tabs and line breaks inside text values are masked, so rows can
 * simply be split at them.
 */
#include "catalogue/ParadoxZeilen.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Library.h"
#include "platform/sys/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <dlfcn.h>

namespace {

const QString sProgramm = QStringLiteral("qor_paradox");
// Far above any catalogue table; a bigger rows file is not read.
constexpr qint64 iGroessteZeilendatei = 256LL * 1024 * 1024;
constexpr int iWartezeitMs = 120000;

// The backslash is masked as well, so a text that reads \N is written with two backslashes and
// cannot be taken for the null mark.
QByteArray Maskiert(const QByteArray& b) {
    QByteArray t;
    t.reserve(b.size());
    for (const char c : b) {
        switch (c) {
        case '\\':
            t += "\\\\";
            break;
        case '\t':
            t += "\\t";
            break;
        case '\n':
            t += "\\n";
            break;
        case '\r':
            t += "\\r";
            break;
        default:
            t += c;
        }
    }
    return t;
}

// One pass from left to right, so a masked backslash followed by t gives back those two characters
// and not a tab. A backslash before another character is dropped, one at the very end stays.
QByteArray Demaskiert(const QByteArray& b) {
    QByteArray t;
    t.reserve(b.size());
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b.at(i) == '\\' && i + 1 < b.size()) {
            const char c = b.at(++i);
            t += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
        } else {
            t += b.at(i);
        }
    }
    return t;
}

QVariant Wert(QChar cTyp, const QByteArray& roh) {
    // Compared before unmasking, while a text of the same two characters still has its second
    // backslash.
    if (roh == "\\N")
        return {};
    switch (cTyp.unicode()) {
    case 'N': {
        // An unreadable number becomes an empty value, not an error of the file.
        bool bOk = false;
        const double d = roh.toDouble(&bOk);
        return bOk ? QVariant(d) : QVariant();
    }
    case 'I':
    case 'L': {
        bool bOk = false;
        const qlonglong i = roh.toLongLong(&bOk);
        return bOk ? QVariant(i) : QVariant();
    }
    case 'B':
        return QByteArray::fromHex(roh);
    default:
        return platform::decodeExternalText(Demaskiert(roh));
    }
}

// The folder of the module this code is part of (Ostrel.so, or a program linking it).
QString ModulOrdner() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ParadoxProgramm), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

// Case does not count; of fields with the same name the first is found, and -1 means none.
int TParadoxTabelle::FeldIndex(const QString& sName) const {
    for (int i = 0; i < felder.size(); ++i)
        if (felder.at(i).sName.compare(sName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A helper beside this module goes before one that the general search finds.
QString ParadoxProgramm() {
    const QString sModul = ModulOrdner();
    if (!sModul.isEmpty()) {
        const QString s = platform::findPathCaseInsensitive(sModul, sProgramm);
        if (!s.isEmpty())
            return s;
    }
    return platform::findLibraryFile(sProgramm);
}

QByteArray ParadoxZeilenText(const TParadoxTabelle& tabelle) {
    QByteArray t = "QORPX\t1\n" + QByteArray::number(tabelle.felder.size()) + '\n';
    for (const TParadoxFeld& f : tabelle.felder)
        t += f.sName.toUtf8() + '\t' + QString(f.cTyp).toLatin1() + '\t' + QByteArray::number(f.iLaenge) +
             '\n';
    for (const QList<QVariant>& zeile : tabelle.zeilen) {
        for (int i = 0; i < tabelle.felder.size(); ++i) {
            if (i > 0)
                t += '\t';
            // A short row is filled up with nulls and surplus values are left out, because
            // LiesParadoxZeilen demands exactly one value per field.
            const QVariant v = i < zeile.size() ? zeile.at(i) : QVariant();
            const QChar c = tabelle.felder.at(i).cTyp;
            // Null comes first, whatever the field type. Numbers get 17 significant digits, enough
            // for a double to be read back unchanged.
            if (!v.isValid() || v.isNull())
                t += "\\N";
            else if (c == QLatin1Char('B'))
                t += v.toByteArray().toHex();
            else if (c == QLatin1Char('N'))
                t += QByteArray::number(v.toDouble(), 'g', 17);
            else if (c == QLatin1Char('I') || c == QLatin1Char('L'))
                t += QByteArray::number(v.toLongLong());
            else if (v.typeId() == QMetaType::QByteArray)
                t += Maskiert(v.toByteArray()); // bytes as they stand in the table
            else
                t += Maskiert(v.toString().toUtf8());
        }
        t += '\n';
    }
    return t;
}

// Callers may use tabelle only after true; a failure in a later row leaves the fields and rows
// read before it.
bool LiesParadoxZeilen(const QByteArray& text, TParadoxTabelle& tabelle, QString& sFehler) {
    tabelle = {};
    QList<QByteArray> zeilen = text.split('\n');
    // The final line break leaves one empty piece that is no row. Only one is removed, since an
    // empty line can be a row: one text field, empty.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    if (zeilen.size() < 2 || zeilen.at(0) != "QORPX\t1") {
        sFehler = QStringLiteral("Die Zeilendatei hat nicht das erwartete Format.");
        return false;
    }
    bool bOk = false;
    const int iFelder = zeilen.at(1).toInt(&bOk);
    if (!bOk || iFelder <= 0 || zeilen.size() < 2 + iFelder) {
        sFehler = QStringLiteral("Die Zeilendatei nennt keine Felder.");
        return false;
    }
    for (int i = 0; i < iFelder; ++i) {
        const QList<QByteArray> t = zeilen.at(2 + i).split('\t');
        if (t.size() < 3 || t.at(1).size() != 1) {
            sFehler = QStringLiteral("Feld %1 der Zeilendatei ist unlesbar.").arg(i + 1);
            return false;
        }
        tabelle.felder.append({platform::decodeExternalText(t.at(0)), QChar(t.at(1).at(0)), t.at(2).toInt()});
    }
    for (qsizetype z = 2 + iFelder; z < zeilen.size(); ++z) {
        const QList<QByteArray> t = zeilen.at(z).split('\t');
        if (t.size() != iFelder) {
            // Rows count from 1: with 3 fields the first row has line index 5, and 5 - 1 - 3 = 1.
            sFehler = QStringLiteral("Zeile %1 der Zeilendatei ist unvollständig.").arg(z - 1 - iFelder);
            return false;
        }
        QList<QVariant> werte;
        werte.reserve(iFelder);
        for (int i = 0; i < iFelder; ++i)
            werte.append(Wert(tabelle.felder.at(i).cTyp, t.at(i)));
        tabelle.zeilen.append(werte);
    }
    return true;
}

bool LiesParadoxTabelle(const QString& sDatei, TParadoxTabelle& tabelle, QString& sFehler) {
    tabelle = {};
    const QString sProgrammPfad = ParadoxProgramm();
    if (sProgrammPfad.isEmpty()) {
        sFehler = QStringLiteral("Das Programm %1 zum Lesen von Paradox-Tabellen fehlt.").arg(sProgramm);
        return false;
    }
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        sFehler = QStringLiteral("Es kann kein temporärer Ordner angelegt werden.");
        return false;
    }
    const QString sZeilen = ordner.filePath(QStringLiteral("zeilen.txt"));

    QProcess p;
    p.setProgram(sProgrammPfad);
    p.setArguments({QStringLiteral("--lesen"), sDatei, sZeilen});
    p.start();
    if (!p.waitForStarted()) {
        sFehler = QStringLiteral("Das Programm %1 kann nicht gestartet werden.").arg(sProgrammPfad);
        return false;
    }
    if (!p.waitForFinished(iWartezeitMs)) {
        p.kill();
        // Waits for the killed process to end before p and the folder are destroyed.
        p.waitForFinished();
        sFehler = QStringLiteral("Das Lesen der Tabelle wurde nach %1 Sekunden abgebrochen.")
                      .arg(iWartezeitMs / 1000);
        return false;
    }
    // After a crash the exit code means nothing, hence both tests. What the helper wrote to its
    // error output becomes the message.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString sMeldung = platform::decodeExternalText(p.readAllStandardError()).trimmed();
        sFehler = sMeldung.isEmpty() ? QStringLiteral("Die Tabelle ist beschädigt.") : sMeldung;
        return false;
    }
    QFile f(sZeilen);
    if (!f.open(QIODevice::ReadOnly)) {
        sFehler = QStringLiteral("Die Zeilendatei kann nicht gelesen werden.");
        return false;
    }
    if (f.size() > iGroessteZeilendatei) {
        sFehler = QStringLiteral("Die Tabelle ist zu groß.");
        return false;
    }
    return LiesParadoxZeilen(f.readAll(), tabelle, sFehler);
}
