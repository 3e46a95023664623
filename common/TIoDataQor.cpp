/*
 * Presets the record exchanged between the program and the editor library, fills its summary rows
 * and compares the interface dates of two such records. Construction runs the preset, which in
 * turn empties the summary rows.
 */
#include "common/TIoDataQor.h"

#include "platform/sys/Messages.h"

TIoDataQor::TIoDataQor() {
    IoDataVorbelegen();
}

// A later call resets just the members named here; the others keep their values.
void TIoDataQor::IoDataVorbelegen() {
    sSSTVersion = QString::fromLatin1(sSSTVersionAktuell);
    LoescheKZSummen();
    iWohnflaecheModus = 1;
    dGeschosshoehe = 0;
    dReserve = 0;
    sProjektDatum.clear();
}

void TIoDataQor::LoescheKZSummen() {
    for (TKZSumme& s : aKZSumme)
        s = TKZSumme{};
}

bool TIoDataQor::SetzeKZSumme(int iIndex, const TKZSumme& summe) {
    // With iAnzKZSummen at 30 the usable indexes run from 1 to 29; 0 and 30 give false and leave
    // the array as it was.
    if (iIndex < 1 || iIndex >= iAnzKZSummen)
        return false;
    aKZSumme[iIndex] = summe;
    return true;
}

void PruefeSSTVersion(const TIoDataQor& aufrufer, const TIoDataQor& eigene) {
    const QString sAufrufer = aufrufer.sSSTVersion.str();
    const QString sEigene = eigene.sSSTVersion.str();
    if (sAufrufer == sEigene)
        return;
    platform::showMessage(QStringLiteral("Das aufrufende Programm ist nicht kompatibel zur\n") +
                              QStringLiteral("eingesetzten DLL. Bitte Installation prüfen.\n\n") +
                              QStringLiteral("SST-Version im aufrufenden Programm vom: ") + sAufrufer +
                              QStringLiteral("\n") + QStringLiteral("SST-Version in der FEM-DLL vom: ") +
                              sEigene,
                          QStringLiteral("Fehler"));
}
