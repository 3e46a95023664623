// The valve lists of the radiator page against the shipped valve catalogue: a valve chosen from
// them gets a presetting in the hydraulic calculation, and stored rows of the fixed makers load
// as they were.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"

#include "editor/hydraulics/THydraulik.h"
#include "editor/hydraulics/THydraulikRechnung.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"
#include "editor/surfaces/Ventilvokabular.h"

#include "platform/ui/Grid.h"
#include "tests/support/Kind.h"

#include <QComboBox>
#include <QTest>

namespace {

namespace F = HeizkreisFixture;
namespace HV = Spalten::QOR_HK_Ventile;

QStringList Eintraege(const QComboBox& c) {
    QStringList sl;
    for (int i = 0; i < c.count(); ++i)
        sl << c.itemText(i);
    return sl;
}

class VentilKatalogSeite : public FrmVolTest {
protected:
    VentilKatalogSeite() : FrmVolTest(TempProgramFolder::Databases::WithMasterData) {
        F::Schreibe(QStringLiteral("qor_temp"));
        // The living room's radiator was planned with a fixed maker's built-in valve.
        platform::db::updateRows(QStringLiteral("qor_temp"), HV::Tabelle,
                                 {{HV::VHersteller, QStringLiteral("Danfoss")},
                                  {HV::VTyp, QStringLiteral("RA-N")},
                                  {HV::VAnschluss, QStringLiteral(".")}},
                                 {{HV::ID, sWohnen}});
        rec.sProjektID = F::sPjId;
    }

    THeizflaechen& Wohnen() {
        Oeffne();
        hz = frm->Teil<THeizflaechen>();
        frm->Modell().SetzeHeizkreisAuswahl(F::sHKID, QString());
        frm->Modell().SetzeRaumAuswahl(F::sRaumA, QString());
        hz->AuswahlRaum(TRaumSchritt::Heizflaechen);
        return *hz;
    }

    // The user clicks a cell, opens its list, picks an item and leaves the cell.
    void Waehle(int iSpalte, QComboBox* pListe, const QString& s) {
        platform::Grid& g = *Kind<platform::Grid>(*hz, "GrdHK");
        g.setFocus();
        g.selectCell(iSpalte, 1);
        hz->GrdHKClick(&g);
        QTest::keyClick(&g, Qt::Key_F2);
        ASSERT_EQ(g.openEditControl(), pListe);
        const int i = pListe->findText(s);
        ASSERT_GE(i, 0) << qPrintable(s) << " not offered: " << qPrintable(Eintraege(*pListe).join('|'));
        pListe->setCurrentIndex(i);
        g.commitEditor();
    }

    // Runs the circuit's hydraulic calculation and returns the living room's valve result.
    TQOR_HK_VentileZeile Berechne() {
        THydraulikRechnung rechnung{QStringLiteral("qor_temp"), QStringLiteral("qor_main")};
        EXPECT_TRUE(rechnung.Berechne(F::Aufruf()).bGespeichert) << qPrintable(hook.captions().join('|'));
        return *LeseErsteZeile<TQOR_HK_VentileZeile>(QStringLiteral("qor_temp"), {{HV::ID, sWohnen}});
    }

    const QString sWohnen = QStringLiteral("73717800000031");
    THeizflaechen* hz = nullptr;
};

TEST_F(VentilKatalogSeite, ACatalogueValveChosenInTheGridGetsAPresetting) {
    THeizflaechen& h = Wohnen();
    platform::Grid& g = *Kind<platform::Grid>(h, "GrdHK");
    frm->Fenster().show();
    ASSERT_EQ(g.rows(), 2);
    // The stored row loads as it was; the shipped catalogue has no row for it.
    EXPECT_EQ(g.cell(HKSpalte::VHersteller, 1), QStringLiteral("Danfoss"));
    EXPECT_EQ(g.cell(HKSpalte::VTyp, 1), QStringLiteral("RA-N"));
    EXPECT_EQ(g.cell(HKSpalte::VAnschluss, 1), QStringLiteral("Einbauventil"));
    const TQOR_HK_VentileZeile vorher = Berechne();
    EXPECT_TRUE(vorher.sVe.isEmpty());
    // The cause is named: no presetting rows for the maker and type, not a kv out of range.
    EXPECT_TRUE(vorher.sVeText.contains(QStringLiteral("keine Voreinstellwerte im Ventilkatalog")))
        << qPrintable(vorher.sVeText);
    EXPECT_FALSE(vorher.sVeText.contains(QStringLiteral("kv-Wert"))) << qPrintable(vorher.sVeText);

    // The fixed makers stay; the catalogue's maker joins them in sorted order.
    QStringList erwartet = VentilHersteller();
    erwartet << QStringLiteral("Beispiel");
    erwartet.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Eintraege(*Kind<QComboBox>(h, "CBVHerst")), erwartet);

    Waehle(HKSpalte::VHersteller, Kind<QComboBox>(h, "CBVHerst"), QStringLiteral("Beispiel"));
    EXPECT_TRUE(g.cell(HKSpalte::VTyp, 1).isEmpty());
    EXPECT_TRUE(g.cell(HKSpalte::VAnschluss, 1).isEmpty());
    Waehle(HKSpalte::VTyp, Kind<QComboBox>(h, "CBVTyp"), QStringLiteral("TV generisch"));
    // The kv catalogue's type, then the pressure-independent one of the flow catalogue.
    const QStringList slBeispielTypen{QStringLiteral("TV generisch"), QStringLiteral("DV generisch")};
    EXPECT_EQ(Eintraege(*Kind<QComboBox>(h, "CBVTyp")), slBeispielTypen);
    Waehle(HKSpalte::VAnschluss, Kind<QComboBox>(h, "CBVAn"), QStringLiteral("DN 15"));
    h.BtnHKVSaveClick(nullptr);

    const TQOR_HK_VentileZeile nachher = Berechne();
    EXPECT_EQ(nachher.sVHersteller, QStringLiteral("Beispiel"));
    EXPECT_EQ(nachher.sVTyp, QStringLiteral("TV generisch"));
    EXPECT_FALSE(nachher.sVe.isEmpty());
    EXPECT_FALSE(nachher.sVeText.contains(QStringLiteral("kv-Wert"))) << qPrintable(nachher.sVeText);

    // A fixed maker keeps its own types; the valve exchange of the results page offers the
    // catalogue's maker after its fixed ones, with the same types.
    h.LadeCBVTyp(QStringLiteral("Danfoss"), 1);
    EXPECT_EQ(Eintraege(*Kind<QComboBox>(h, "CBVTyp")), VentiltypenDesHerstellers(QStringLiteral("Danfoss")));
    auto* herst1 = frm->Fenster().findChild<QComboBox*>(QStringLiteral("CBVHerst1"));
    auto* typ1 = frm->Fenster().findChild<QComboBox*>(QStringLiteral("CBVTyp1"));
    ASSERT_TRUE(herst1 && typ1);
    EXPECT_EQ(Eintraege(*herst1), VentilHerstellerTausch() + QStringList{QStringLiteral("Beispiel")});
    herst1->setCurrentIndex(herst1->count() - 1);
    h.CBVHerst1Change(herst1, typ1);
    EXPECT_EQ(Eintraege(*typ1), slBeispielTypen);

    // The pressure-independent type is set by its flow from the flow catalogue.
    Waehle(HKSpalte::VTyp, Kind<QComboBox>(h, "CBVTyp"), QStringLiteral("DV generisch"));
    h.BtnHKVSaveClick(nullptr);
    const TQOR_HK_VentileZeile dv = Berechne();
    EXPECT_EQ(dv.sVTyp, QStringLiteral("DV generisch"));
    EXPECT_FALSE(dv.sVe.isEmpty());
    EXPECT_EQ(dv.sVeA, QStringLiteral("0"));
    EXPECT_FALSE(dv.sVeText.contains(QStringLiteral("kv-Wert"))) << qPrintable(dv.sVeText);
}

} // namespace
