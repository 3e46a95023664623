/*
 * Builds rows in memory and leaves storing them to the caller: a test inserts them, opens the
 * editor and only then uses the tree helpers, which reach into the open window. Clicks run the
 * page's real handler. Results can then be checked on both sides, in the tree by node identifier
 * and in the database by reading a record back.
 */
#pragma once

#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/rooms/THeizkreiseRaeume.h"
#include "common/Zeilenschreiber.h"

#include "platform/ui/Tree.h"
#include "tests/support/Kind.h"

#include <QTreeWidgetItem>

// The editor window on a project of circuits and rooms written through the row records; helpers
// to find and click tree nodes and to read what was stored.
class RaeumeTest : public FrmVolTest {
protected:
    // Leaves sRaumID and sID unset, since a circuit is stored in the same row type as its rooms.
    // An sFBH of "x" makes an underfloor circuit; the default makes a radiator circuit.
    static TQOR_VolumenZeile Kreis(const QString& sPjID, const QString& sHKID, const char* sName,
                                   const char* sFBH = "") {
        TQOR_VolumenZeile k;
        k.sPjID = sPjID;
        k.sHKID = sHKID;
        k.sHKName = QString::fromUtf8(sName);
        k.sFBH = QString::fromUtf8(sFBH);
        return k;
    }
    // Gives the room's own record, with sID unset. A body of the room is the same row with sID
    // filled in by the caller.
    static TQOR_VolumenZeile Raum(const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                                  const char* sName, const char* sGeschoss = "EG", const char* sWNr = "1",
                                  const char* sRNr = "01") {
        TQOR_VolumenZeile r;
        r.sPjID = sPjID;
        r.sHKID = sHKID;
        r.sRaumID = sRaumID;
        r.sRaumName = QString::fromUtf8(sName);
        r.sGeschoss = QString::fromUtf8(sGeschoss);
        r.sWNr = QString::fromUtf8(sWNr);
        r.sRNr = QString::fromUtf8(sRNr);
        return r;
    }
    // Area and U-value are text with a decimal comma, such as "0,5". References to a body or a
    // parent row stay unset until the caller adds them.
    static TQOR_Kor_MastdatZeile Huelle(const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                                        const QString& sID, const char* sGrenztAn, const char* sFlaeche,
                                        const char* sU) {
        TQOR_Kor_MastdatZeile z;
        // This row type keeps the project identifier in sNummer, not in sPjID.
        z.sNummer = sPjID;
        z.sHKID = sHKID;
        z.sRaumID = sRaumID;
        z.sID = sID;
        z.sGrenztAn = QString::fromUtf8(sGrenztAn);
        z.sNettoflaeche = QString::fromUtf8(sFlaeche);
        z.sKMittel = QString::fromUtf8(sU);
        z.sFX = QStringLiteral("1");
        return z;
    }

    THeizkreiseRaeume& R() { return *frm->Teil<THeizkreiseRaeume>(); }
    platform::Tree& Baum() { return *Kind<platform::Tree>(R(), "Tree1"); }

    QTreeWidgetItem* Knoten(const QString& sID) {
        QTreeWidgetItem* k = Baum().findNode(sID);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The test therefore runs on with a null pointer, which callers must check before
        // dereferencing.
        EXPECT_NE(k, nullptr) << sID.toStdString();
        return k;
    }
    // Selects the node and clicks it as the user does.
    void Klicke(QTreeWidgetItem* k) {
        // Selection comes first: the handler receives the tree, not the node, and selecting alone
        // does not load the room's page.
        Baum().selectNode(k);
        R().Tree1Click(&Baum());
    }
    void Klicke(const QString& sID) { Klicke(Knoten(sID)); }

    // Texts of the children of a node, in tree order.
    static QStringList Kinder(const QTreeWidgetItem* k) {
        QStringList l;
        // A null node gives an empty list; only direct children are read.
        for (int i = 0; k && i < k->childCount(); ++i)
            l << k->child(i)->text(0);
        return l;
    }

    // The circuit is part of the key, so after R1 moves from circuit 1 to 2, asking with sHK1
    // finds nothing and asking with sHK2 finds the record.
    std::optional<TQOR_VolumenZeile> Satz(const QString& sHKID, const QString& sRaumID,
                                          const QString& sPjID = {}) {
        return LeseErsteZeile<TQOR_VolumenZeile>(QStringLiteral("qor_temp"),
                                                 {{QStringLiteral("PjID"), sPjID.isEmpty() ? sPj : sPjID},
                                                  {QStringLiteral("HKID"), sHKID},
                                                  {QStringLiteral("RaumID"), sRaumID},
                                                  {QStringLiteral("ID"), QStringLiteral("")}});
    }

    // Identifiers must differ across circuits and rooms too, because Knoten finds a node by
    // identifier alone.
    const QString sPj = QStringLiteral("73717845296789");
    const QString sHK1 = QStringLiteral("73717800000101");
    const QString sHK2 = QStringLiteral("73717800000102");
    const QString sR1 = QStringLiteral("73717800000201");
    const QString sR2 = QStringLiteral("73717800000202");
    const QString sR3 = QStringLiteral("73717800000203");
};
