#pragma once

// The editor window on the circuit of HeizkreisFixture.h, the circuit made current as the tree
// makes it current (circuit page loaded), for the plant-component inputs and the pump windows.

#include "editor/hydraulics/THydraulik.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "common/TIoDataQor.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/EditorFenster.h"


#include <gtest/gtest.h>

class PumpenFenster : public EditorFensterTest {
protected:
    PumpenFenster() {
        HeizkreisFixture::Schreibe(sTemp);
        rec.sProjektID = HeizkreisFixture::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(HeizkreisFixture::sHKID, HeizkreisFixture::sHKName);
        frm->Teil<THeizkreiseRaeume>()->HKDatenLaden();
        frm->MeldeAuswahl(TAuswahl::Heizkreis);
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& s() { return *frm->Teil<THeizkreisSeite>(); }
    TQOR_VolumenZeile Kreis() const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(sTemp,
                                                  {{Spalten::QOR_Volumen::PjID, HeizkreisFixture::sPjId},
                                                   {Spalten::QOR_Volumen::HKID, HeizkreisFixture::sHKID},
                                                   {Spalten::QOR_Volumen::RaumID, QString()},
                                                   {Spalten::QOR_Volumen::ID, QString()}});
    }
    // Changes columns of the circuit record and loads it into the pages again.
    void AendereKreis(const platform::db::ColumnValues& setzen) {
        namespace V = Spalten::QOR_Volumen;
        platform::db::updateRows(sTemp, V::Tabelle, setzen,
                                 {{V::PjID, HeizkreisFixture::sPjId},
                                  {V::HKID, HeizkreisFixture::sHKID},
                                  {V::RaumID, QString()},
                                  {V::ID, QString()}});
        frm->Teil<THeizkreiseRaeume>()->HKDatenLaden();
    }
    // A pump's curve points into the pump table of the catalogue: flow m³/h, then Stufe1 to Stufe5 in m.
    static void Pumpe(const QString& sHersteller, const QString& sModell, const QString& sTyp,
                      std::initializer_list<std::array<const char*, 6>> punkte) {
        for (const auto& p : punkte) {
            platform::db::ColumnValues w{{QStringLiteral("Hersteller"), sHersteller},
                                         {QStringLiteral("Modell"), sModell},
                                         {QStringLiteral("Typ"), sTyp},
                                         {QStringLiteral("Volumenstrom"), QString::fromLatin1(p[0])}};
            for (int k = 1; k <= 5; ++k)
                w.append({QStringLiteral("Stufe%1").arg(k), QString::fromLatin1(p[std::size_t(k)])});
            platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_Pumpen"), w);
        }
    }

    const QString sTemp = QStringLiteral("qor_temp");
};
