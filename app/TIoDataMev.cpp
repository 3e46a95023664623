/*
 * Stores the current project's ID and name, keeping only the first 20 and 50 characters of them.
 */
#include "app/TIoDataMev.h"

TIoDataMev::TIoDataMev() {
    Initialisieren();
}

void TIoDataMev::Initialisieren() {
    sProjektID.clear();
    sProjektName.clear();
}

void TIoDataMev::SetzeProjektID(const QString& sID) {
    sProjektID = sID.left(iMaxProjektID);
}

void TIoDataMev::SetzeProjektName(const QString& sName) {
    sProjektName = sName.left(iMaxProjektName);
}
