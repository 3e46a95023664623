#include "TFrmVol.h"

#include "TIoDataQor.h"

#include "Database.h"
#include "FileLookup.h"
#include "ProgramFolder.h"

TFrmVol::TFrmVol(TIoDataQor* pIoData_, QWidget* parent) : QDialog(parent), pIoData(pIoData_) {
    setObjectName(QStringLiteral("FrmVol"));
    resize(1345, 770);
    pIoData->iErgebnisFlaechen = 0;
    pIoData->sHKID = QStringLiteral("0");
    pIoData->sRaumID = QStringLiteral("0");
    pIoData->sHKName.clear();
    pIoData->sRaumName.clear();
    FormCreate();
}

TFrmVol::~TFrmVol() = default;

void TFrmVol::FormCreate() {
    // The project working copy must be reachable; without it the editor cannot start.
    const QString temp = platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("database_qor/temp"));
    if (temp.isEmpty())
        throw platform::db::DbError(QStringLiteral("Das Projektverzeichnis database_qor/temp fehlt."));
    sAliasMain = QStringLiteral("qor_main");
    sAliasTemp = QStringLiteral("qor_temp");
    platform::db::declareAlias(sAliasTemp, temp);
    if (!platform::db::tableExists(sAliasTemp, QStringLiteral("QOR_Daten")))
        throw platform::db::DbError(QStringLiteral("Tabelle QOR_Daten fehlt."));
}

void TFrmVol::BtnOkClick() {
    pIoData->iSpeicherStatus = 1;
    accept();
}

void TFrmVol::BtnExitClick() {
    pIoData->iSpeicherStatus = 0;
    reject();
}
