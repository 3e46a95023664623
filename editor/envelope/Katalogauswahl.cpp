/*
 * Lets the user pick a component in the catalogue library's own window and carries the choice into
 * the surface rows. StarteKatalogDialog only returns a code; the component data belonging to it
 * comes from the caller, and KatalogBauteilEintragen writes both into the row. TauschFrageFaellig
 * and TauscheBauteile then serve the exchange in other rows that held the old code. The caller
 * must keep a copy of that old code, because KatalogBauteilEintragen overwrites it.
 */
#include "editor/envelope/Katalogauswahl.h"

#include "editor/envelope/Kennzeichen.h"
#include "editor/envelope/UWerte.h"
#include "common/TBib.h"

#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>

#include <array>
#include <cstring>

namespace {

const QString kBibliothek = QStringLiteral("Ostrel.so");

// _StartDialog3 of the catalogue library.
using TStartDialog3 = int (*)(int iKatalog, int bFlag, int bOhneEigene, const char* sBauteil,
                              const char* sTypologie, const char* sTypologie2, const char* sAlias, char* pCode);

} // namespace

QString StarteKatalogDialog(const TFlaechenZeile& z, const TKatalogAufruf& a) {
    platform::Library lib;
    if (!lib.loadFromProgramFolder(kBibliothek)) {
        platform::showMessage(QStringLiteral("Ostrel.DLL nicht gefunden !\n\nVerzeichnis: ") + platform::programFolder() +
                                  QStringLiteral("\n\nSie können keine Bauteile auswählen."),
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return {};
    }
    const auto fnStart = lib.function<TStartDialog3>("_StartDialog3");
    if (!fnStart) {
        platform::showMessage(lib.errorText(), QStringLiteral("GetLastError"), platform::Buttons::Ok,
                              platform::Icon::Information);
        return {};
    }
    const QString sArt = KatalogBauteilart(z.KZ(), z.Text(SpKZAlt));

    // The buffer is ours: a preset that would not fit with its terminator is not passed.
    std::array<char, iKatalogCodePuffer> puffer{};
    const QString& sVorgabe = z.Text(SpBauteilcode);
    const QByteArray vorgabe = sVorgabe.toUtf8();
    // The lower limit counts characters, the upper one UTF-8 bytes. The copy brings no terminator
    // of its own; the zeroed buffer supplies it, so a code of 51 bytes still leaves the last byte
    // 0.
    if (sVorgabe.size() >= 3 && vorgabe.size() < iKatalogCodePuffer)
        std::memcpy(puffer.data(), vorgabe.constData(), size_t(vorgabe.size()));

    // Stays 0 when the row's code has no catalogue type, so that case ends in the same empty
    // answer as a cancelled window.
    int iErgebnis = 0;
    if (!sArt.isEmpty()) {
        const QByteArray art = sArt.toUtf8();
        const QByteArray typ = a.sTypologie.toUtf8();
        const QByteArray alias = a.sAliasBauteile.toUtf8();
        iErgebnis = fnStart(0, 0, 0, art.constData(), typ.constData(), typ.constData(), alias.constData(),
                            puffer.data());
    }
    // Whatever the library's windows left for later is done before its code goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lib.unload();
    // With result 0 the buffer is ignored, since it may still hold the preset. Reading it after
    // the unload is possible because the memory belongs to this function.
    if (iErgebnis == 0)
        return {};

    // The answer counts only up to its terminator inside the buffer.
    const void* pEnde = std::memchr(puffer.data(), 0, puffer.size());
    if (!pEnde) {
        // The length is given explicitly, because without a terminator nothing else would stop the
        // reading at the buffer's end.
        const QString sGelesen = QString::fromUtf8(puffer.data(), qsizetype(puffer.size()));
        platform::showMessage(QStringLiteral("Der gewählte Bauteilcode ist länger als %1 Zeichen und wird nicht "
                                             "übernommen:\n\n%2…")
                                  .arg(iKatalogCodePuffer - 1)
                                  .arg(sGelesen),
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return {};
    }
    return QString::fromUtf8(puffer.data());
}

bool KatalogBauteilEintragen(TFlaechenZeilen& zeilen, int i, const QString& sCode, const TKatalogBauteil& bt,
                             TZellAenderungen* pAend) {
    SetzeZelle(zeilen, i, SpBauteilcode, sCode, pAend);
    if (bt.sBeschreibung.isEmpty())
        return false;
    SetzeZelle(zeilen, i, SpBezeichnung, bt.sBeschreibung, pAend);
    SetzeZelle(zeilen, i, SpKWert, TBib::FloatToStr(bt.dKWert), pAend);
    // Receives no U-value as an argument and works on the row, so SpKWert must hold the new value
    // before this call.
    UWerteAuffrischen(zeilen, i, TUWertAnlass::Katalogwahl, pAend);
    SetzeZelle(zeilen, i, SpGWert, TBib::FloatToStr(bt.dGWert), pAend);
    const QString& sKZ = zeilen.at(i).KZ();
    if (sKZ == QLatin1String("TA") || sKZ == QLatin1String("TN")) {
        // A glazed door gets the defaults of shading and frame share; an opaque one none.
        const bool bVerglast = bt.dGWert > 0;
        // Takes back the number written above, so an opaque door shows an empty g-value instead of
        // a zero.
        if (!bVerglast)
            SetzeZelle(zeilen, i, SpGWert, QString(), pAend);
        SetzeZelle(zeilen, i, SpFs, bVerglast ? QStringLiteral("0,9") : QString(), pAend);
        SetzeZelle(zeilen, i, SpFf, bVerglast ? QStringLiteral("0,5") : QString(), pAend);
    }
    return true;
}

// Only the number of rows is tested, not whether another one carries the old code; that shows in
// the count TauscheBauteile returns.
bool TauschFrageFaellig(const TFlaechenZeilen& zeilen, int i, const QString& sAlterCode) {
    return i >= 0 && i < zeilen.size() && !zeilen.at(i).Text(SpNetto).isEmpty() && !sAlterCode.isEmpty() &&
           zeilen.size() >= 2;
}

int TauscheBauteile(TFlaechenZeilen& zeilen, int i, const QString& sAlterCode, int iAuswahl,
                    TZellAenderungen* pAend) {
    if ((iAuswahl != 2 && iAuswahl != 3) || i < 0 || i >= zeilen.size())
        return 0;
    // The source row's values, taken before any row (itself included) is written.
    const TFlaechenZeile quelle = zeilen.at(i);
    int n = 0;
    for (int k = 0; k < zeilen.size(); ++k) {
        const TFlaechenZeile& z = zeilen.at(k);
        // Row i normally holds the new code by now and drops out here. Example: row 0 went from
        // code A to B and faces S, row 1 has A and S, row 2 has A and N. Choice 2 changes row 1
        // and returns 1, choice 3 changes rows 1 and 2 and returns 2.
        if (z.Text(SpBauteilcode) != sAlterCode)
            continue;
        if (iAuswahl == 2 && z.Text(SpHR) != quelle.Text(SpHR))
            continue;
        for (const int c : {SpKWert, SpGWert, SpBezeichnung})
            SetzeZelle(zeilen, k, c, quelle.Text(c), pAend);
        SetzeZelle(zeilen, k, SpBauteilcode, quelle.Text(SpBauteilcode), pAend);
        // Comes after the copying, so that the dependent U-values follow from the component just
        // taken over.
        UWerteAuffrischen(zeilen, k, TUWertAnlass::Katalogwahl, pAend);
        ++n;
    }
    return n;
}
