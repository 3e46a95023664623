#include "common/TQorEinstellungen.h"

#include "common/TBib.h"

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
        const int iGleich = int(z.indexOf(QLatin1Char('=')));
        if (iGleich >= 0 && z.left(iGleich).compare(sName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TQorEinstellungen::Wert(const QString& sName) const {
    const int i = ZeileVon(sName);
    if (i < 0)
        return {};
    const QString& z = slZeilen.at(i);
    return z.mid(z.indexOf(QLatin1Char('=')) + 1);
}

void TQorEinstellungen::SetzeWert(const QString& sName, const QString& sWert) {
    const int i = ZeileVon(sName);
    if (i < 0) {
        slZeilen.append(sName + QLatin1Char('=') + sWert);
        return;
    }
    const QString& z = slZeilen.at(i);
    slZeilen[i] = z.left(z.indexOf(QLatin1Char('=')) + 1) + sWert;
}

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
    if (!bOk || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return iVorgabe;
    return int(n);
}

TEditorEinstellungen TQorEinstellungen::LeseEditorEinstellungen(const QString& sPfad) {
    TEditorEinstellungen e;
    TQorEinstellungen ini(sPfad);
    if (!ini.Laden()) {
        ini.Zeilen().clear();
        ini.StandardDateiFuellen();
        // An existing file that cannot be read keeps the other modules' keys: only a missing
        // file is replaced by the default file.
        if (!QFileInfo::exists(sPfad))
            ini.Speichern();
        return e;
    }
    e.bGelesen = true;
    TBib::ZeilenendenTrimmen(ini.Zeilen());

    const auto zahl = [&ini](const char* sName) {
        return TBib::Runde2(TBib::Text2Zahl(ini.Wert(QLatin1String(sName))));
    };
    const auto schalter = [&ini](const char* sName) {
        return ini.Wert(QLatin1String(sName)) == QLatin1String("1");
    };

    e.dRMax = zahl("RWert");
    e.dAWert = zahl("AWert");
    e.dVorgabeMassenStromV = zahl("VorgabeMassenStromV");
    e.dFlaechenfaktor = zahl("Flaechenfaktor");
    e.iLog = GanzeZahl(ini.Wert(QStringLiteral("Log")), 0);
    e.sWunschVL = ini.Wert(QStringLiteral("WunschVL"));
    e.bDialogHKAuswahlSichtbar = schalter("DialogHKAuswahlSichtbar");
    e.bShowTabBilder = schalter("ShowTabBilder");
    e.bShowCADImport = schalter("ShowCADImport");
    e.bShowPanelMode = schalter("ShowPanelMode");
    e.iVorlaufMinTemp = GanzeZahl(ini.Wert(QStringLiteral("VorlaufMinTemp")), 40);
    e.iVorgabeSpreizung = GanzeZahl(ini.Wert(QStringLiteral("VorgabeSpreizung")), 15);
    e.sAliasBauteile = ini.Wert(QStringLiteral("ZYR"));

    if (e.dRMax < 0.1)
        e.dRMax = 1.0;
    if (e.dAWert < 0.05)
        e.dAWert = 0.2;
    if (e.dVorgabeMassenStromV <= 0)
        e.dVorgabeMassenStromV = 2.0;
    if (e.dVorgabeMassenStromV > 10)
        e.dVorgabeMassenStromV = 10.0;
    // A missing or unusable area factor would zero every generated envelope area.
    if (!(e.dFlaechenfaktor > 0))
        e.dFlaechenfaktor = 1.25;
    if (e.iVorlaufMinTemp > 50)
        e.iVorlaufMinTemp = 50;
    if (e.iVorlaufMinTemp < 20)
        e.iVorlaufMinTemp = 20;
    if (e.iVorgabeSpreizung < 1)
        e.iVorgabeSpreizung = 15;
    if (e.iVorgabeSpreizung > 20)
        e.iVorgabeSpreizung = 20;
    return e;
}
