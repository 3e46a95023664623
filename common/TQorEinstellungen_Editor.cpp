// The editor window's settings: the file's values read as numbers and switches, with defaults and
// limits. Kept apart from the file itself, which the catalogue library reads too without the
// utility object.

#include "common/TQorEinstellungen.h"

#include "common/TBib.h"

#include <QFileInfo>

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
