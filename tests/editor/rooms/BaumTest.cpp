// The circuit-and-room tree of the editor window: building it, creating, renaming and deleting
// circuits and rooms.
#include "tests/editor/rooms/RaeumeFixture.h"

#include "editor/rooms/THeizkreisSeite.h"

#include "editor/rooms/Raumtexte.h"

#include "platform/db/Database.h"
#include "platform/ui/Widgets.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/OffeneBox.h"
#include "tests/support/QtAusgabe.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

QString Punkte(int n) {
    return QString(n, QChar(0x00B7)) + QString(4 - n, QLatin1Char(' '));
}

} // namespace

TEST_F(RaeumeTest, TreeListsCircuitsAndRoomsSortedWithTheirIcons) {
    QList<TQOR_VolumenZeile> z{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Fußboden", "x")};
    int i = 0;
    for (const char* g : {"OG1", "EG", "DG", "KG", "OG10", "DG12", ""})
        z << Raum(sPj, sHK1, QStringLiteral("737178000003%1").arg(++i, 2, 10, QLatin1Char('0')), "Zimmer", g);
    // A room whose circuit has no record, and a room of another project, are not shown.
    z << Raum(sPj, QStringLiteral("73717800000999"), sR3, "Waise");
    z << Raum(QStringLiteral("11111111111111"), sHK1, sR3, "Fremd");
    FuegeZeilenEin(QStringLiteral("qor_temp"), z);

    Oeffne();
    QTreeWidgetItem* projekt = Baum().topLevelItem(0);
    EXPECT_EQ(projekt->text(0), QStringLiteral("Haus Ahorn"));
    EXPECT_EQ(Kinder(projekt), (QStringList{QStringLiteral("Fußboden"), QStringLiteral("Nord")}));
    const QStringList raeume = Kinder(Knoten(sHK1));
    EXPECT_EQ(raeume,
              (QStringList{Punkte(0) + QStringLiteral("DG: 1.01  Zimmer"),
                           Punkte(1) + QStringLiteral("DG12: 1.01  Zimmer"),
                           Punkte(2) + QStringLiteral("OG1: 1.01  Zimmer"),
                           Punkte(3) + QStringLiteral("OG10: 1.01  Zimmer"),
                           Punkte(4) + QStringLiteral("EG: 1.01  Zimmer"),
                           Punkte(4) + QStringLiteral("KG: 1.01  Zimmer"), QStringLiteral("1.01  Zimmer")}));
    // Expanded with children: open icons; an underfloor circuit without rooms stays closed (8).
    EXPECT_EQ(platform::Tree::nodeImage(projekt), THeizkreiseRaeume::iBildHKOffen);
    EXPECT_EQ(platform::Tree::nodeImage(Knoten(sHK1)), THeizkreiseRaeume::iBildHKOffen);
    EXPECT_EQ(platform::Tree::nodeImage(Knoten(sHK2)), THeizkreiseRaeume::iBildFBH);
    EXPECT_EQ(Baum().findNode(sR3), nullptr);
    // Collapsed, the radiator circuit shows its closed icon.
    Knoten(sHK1)->setExpanded(false);
    EXPECT_EQ(platform::Tree::nodeImage(Knoten(sHK1)), THeizkreiseRaeume::iBildHK);
}

TEST_F(RaeumeTest, ProjectWithoutCircuitsShowsTheProjectNodeAlone) {
    Oeffne();
    ASSERT_EQ(Baum().topLevelItemCount(), 1);
    EXPECT_EQ(Baum().topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(platform::Tree::nodeImage(Baum().topLevelItem(0)), THeizkreiseRaeume::iBildHK);
}

// The button row under the tree at its designed width: every button lies wholly inside the row,
// none over another, and a button with a caption shows the whole caption.
TEST_F(RaeumeTest, TreeButtonsFitTheTreesWidth) {
    Oeffne().show();
    QCoreApplication::processEvents();
    QFrame* leiste = Kind<QFrame>(*frm, "PanelTreeButtons");
    ASSERT_EQ(leiste->width(), Baum().width());
    const QList<QToolButton*> knoepfe = leiste->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(knoepfe.size(), 7);
    int iRechts = leiste->contentsRect().left();
    QList<QToolButton*> geordnet = knoepfe;
    std::sort(geordnet.begin(), geordnet.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (QToolButton* b : geordnet) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(leiste->contentsRect().contains(b->geometry()));
        EXPECT_GE(b->x(), iRechts);
        iRechts = b->geometry().right() + 1;
        if (!b->text().isEmpty() && b->icon().isNull()) {
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 6);
        }
    }
    EXPECT_EQ(geordnet.front(), Kind<QToolButton>(R(), "BtnPlusHK"));
}

TEST_F(RaeumeTest, NewCircuitsAndRoomsAreStoredAndSelected) {
    Oeffne();
    Klicke(Baum().topLevelItem(0));
    // A room needs a circuit.
    R().BtnPlusRaumClick();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Bitte zuerst einen Heizkreis auswählen!"));
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));

    R().BtnPlusHKClick();
    R().BtnPlusHKClick();
    QTreeWidgetItem* projekt = Baum().topLevelItem(0);
    EXPECT_EQ(Kinder(projekt), (QStringList{QStringLiteral("Heizkreis 1"), QStringLiteral("Heizkreis 2")}));
    const QString sKreis = platform::Tree::nodeId(projekt->child(1));
    EXPECT_EQ(QString(rec.sHKID), sKreis);
    EXPECT_EQ(Satz(sKreis, QString()).value_or(TQOR_VolumenZeile{}).sHKName, QStringLiteral("Heizkreis 2"));

    // Two rooms below the selected circuit; the second on a room node goes to the same circuit.
    R().BtnPlusRaumClick();
    R().BtnPlusRaumClick();
    QTreeWidgetItem* kreis = Knoten(sKreis);
    ASSERT_EQ(kreis->childCount(), 2);
    const QString sRaum = platform::Tree::nodeId(Baum().selectedNode());
    EXPECT_EQ(QString(rec.sRaumID), sRaum);
    const auto r = Satz(sKreis, sRaum);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sRaumName, QStringLiteral("Neuer Raum"));
    EXPECT_EQ(r->sRNr, QStringLiteral("02"));
    EXPECT_EQ(r->sWNr, QString());
    // The first visit saved the page with its defaults; no storey chosen yet shows and stores "KG".
    EXPECT_EQ(r->sGeschoss, QStringLiteral("KG"));
    EXPECT_EQ(r->sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(r->sLuftwechselrate, QStringLiteral("0,5"));
    EXPECT_TRUE(platform::isActivePage(frm->TabRaumdaten));

    // A storey chosen on the room page is the storey of the next new room.
    Kind<QComboBox>(R(), "CBGeschoss")->setCurrentText(QStringLiteral("OG2"));
    R().CBGeschossChange();
    R().BtnPlusRaumClick();
    const QString sDritter = platform::Tree::nodeId(Baum().selectedNode());
    EXPECT_EQ(Satz(sKreis, sDritter).value_or(TQOR_VolumenZeile{}).sGeschoss, QStringLiteral("OG2"));
    EXPECT_EQ(Satz(sKreis, sDritter).value_or(TQOR_VolumenZeile{}).sRNr, QStringLiteral("03"));
}

TEST_F(RaeumeTest, RenamingACircuitInPlaceStoresItsName) {
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord")});
    Oeffne();
    QTreeWidgetItem* k = Knoten(sHK1);
    k->setText(0, QStringLiteral("Süd"));
    R().Tree1Edited(k, QStringLiteral("Nord"));
    EXPECT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName, QStringLiteral("Süd"));
    // An empty name becomes "Heizkreis x".
    k->setText(0, QString());
    R().Tree1Edited(k, QStringLiteral("Süd"));
    EXPECT_EQ(k->text(0), QStringLiteral("Heizkreis x"));
    EXPECT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName, QStringLiteral("Heizkreis x"));
    // Whatever reached the node, the record holds one line (a name beyond the column is refused,
    // see AnEditOfACircuitInTheTreeThatEndsUnchangedStoresNothing).
    k->setText(0, QStringLiteral("Nord\tSüd\x1b") + QString(42, QLatin1Char('W')));
    R().Tree1Edited(k, QStringLiteral("Heizkreis x"));
    const QString sErwartet = QStringLiteral("Nord Süd") + QString(42, QLatin1Char('W'));
    EXPECT_EQ(sErwartet.size(), 50);
    EXPECT_EQ(k->text(0), sErwartet);
    EXPECT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName, sErwartet);
}

// The name's column holds 50 characters: typing stops there, a longer paste is refused with a
// hint, and control characters pasted with a name are dropped, so that every stored name fits its
// column and the project's archive imports again.
TEST_F(RaeumeTest, RenamingACircuitInPlaceTakesNoMoreThanItsColumnHolds) {
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord")});
    Oeffne().show();
    const auto Umbenennen = [&](const std::function<void(QLineEdit&)>& fn) {
        QTreeWidgetItem* k = Knoten(sHK1);
        Baum().selectNode(k);
        Baum().editItem(k);
        auto* e = Baum().viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        fn(*e);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(Baum().viewport()->findChild<QLineEdit*>());
    };
    const auto Name = [&] { return Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName; };

    Umbenennen([](QLineEdit& e) { QTest::keyClicks(&e, QString(60, QLatin1Char('W'))); });
    EXPECT_EQ(Name(), QString(50, QLatin1Char('W')));
    EXPECT_EQ(Knoten(sHK1)->text(0), QString(50, QLatin1Char('W')));

    hook.clear();
    QApplication::clipboard()->setText(QString(51, QLatin1Char('X')));
    Umbenennen([](QLineEdit& e) { e.paste(); });
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown().value(0).text,
              QStringLiteral("Der eingefügte Text ist zu lang: dieses Feld nimmt höchstens 50 Zeichen auf."));
    EXPECT_EQ(Name(), QString(50, QLatin1Char('W')));

    hook.clear();
    QApplication::clipboard()->setText(QStringLiteral("Nord\x01\x1b S\x7f" "üd"));
    Umbenennen([](QLineEdit& e) { e.paste(); });
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Name(), QStringLiteral("Nord Süd"));
}

// A name pasted into the tree's editor that its column cannot hold: the box that refuses it opens
// only after the editor has closed. Open over the editor it took the editor's focus, the view
// stored the refused text and destroyed the editor under the field's check, and Velqor was gone.
// Whatever the planner presses next, node and record keep the old name; a tab pasted with a name
// that fits becomes a blank.
TEST_F(RaeumeTest, AnOverlongNamePastedIntoTheTreeIsRefusedOnlyAfterTheEditorClosed) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Bad")});
    Oeffne().show();
    QApplication::setActiveWindow(frm.get());
    Baum().expandAll();
    TOffeneBox box(hook);
    const auto Name = [&] { return Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName; };
    const QString s313 = QString(150, QLatin1Char('a')) + QLatin1Char('\t') + QString(100, QLatin1Char('b')) +
                         QChar(0x1b) + QString(61, QLatin1Char('c'));
    struct Fall {
        QString sText;
        const char* sDanach; // what the planner does after the paste
        QString sName;       // the name stored then
        bool bBox;
    };
    const Fall faelle[] = {
        {QString(64, QLatin1Char('N')), "Return", QStringLiteral("Nord"), true},
        {QString(64, QLatin1Char('N')), "Escape", QStringLiteral("Nord"), true},
        {QString(64, QLatin1Char('N')), "Klick", QStringLiteral("Nord"), true},
        {s313, "Return", QStringLiteral("Nord"), true},
        {s313, "Klick", QStringLiteral("Nord"), true},
        {QStringLiteral("Nord\tSüd"), "Return", QStringLiteral("Nord Süd"), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.sText.size()) + " " + f.sDanach);
        hook.clear();
        Baum().setFocus();
        Baum().selectNode(Knoten(sHK1));
        Baum().editItem(Knoten(sHK1));
        QPointer<QLineEdit> e = Baum().viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->setFocus();
        e->selectAll();
        QApplication::clipboard()->setText(f.sText);
        QTest::keySequence(e, QKeySequence::Paste);
        // A key goes to the editor while it is open; else the box took it (the hook answered).
        if (QLatin1String(f.sDanach) == QLatin1String("Klick"))
            QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {},
                              Baum().visualItemRect(Knoten(sR1)).center());
        else if (e && e->isVisible())
            QTest::keyClick(e, QLatin1String(f.sDanach) == QLatin1String("Return") ? Qt::Key_Return
                                                                                   : Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(TOffeneBox::EditorOffen());
        EXPECT_EQ(hook.shown().size(), f.bBox ? 1 : 0);
        if (f.bBox) {
            EXPECT_EQ(hook.shown().value(0).text,
                      QStringLiteral(
                          "Der eingefügte Text ist zu lang: dieses Feld nimmt höchstens 50 Zeichen auf."));
        }
        EXPECT_EQ(Name(), f.sName);
        EXPECT_EQ(Knoten(sHK1)->text(0), f.sName);
        EXPECT_EQ(box.UeberEditor(), 0) << "no box opened over the open editor";
    }
}

// The tree's editor opens on a click on the selected circuit: an edit that ends as it began
// stores nothing, so a name stored longer than its column (kept whole by an archive import) stays
// whole however the edit ends. A name the planner shortens is stored as the editor took it; one
// longer than the column that no editor lets through is refused with the hint, never cut. Rooms
// are not renamed in the tree at all.
// A circuit name stored with a line break or a tab (an archive of an earlier version) shows in the
// one-line editor as it would be stored; an edit that ends as it began leaves it as stored.
TEST_F(RaeumeTest, AnUnchangedEditLeavesAStoredCircuitNameWithBreaksOrTabsAsStored) {
    struct Fall {
        const char* sWas;
        QString sGespeichert;
    };
    const Fall faelle[] = {
        {"line break", QStringLiteral("Heizkreis\nNord")},
        {"tab", QStringLiteral("Heizkreis\tNord")},
        {"two breaks", QStringLiteral("Heizkreis\r\nNord\n")},
        {"longer than the column, with a tab", QStringLiteral("Heizkreis\t") + QString(55, QLatin1Char('N'))},
    };
    QList<TQOR_VolumenZeile> zeilen{Kreis(sPj, sHK1, "Nord"), Raum(sPj, sHK1, sR1, "Bad")};
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        Schliesse();
        AendereGefilterteZeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"), {QStringLiteral("HKName")},
                                {f.sGespeichert}, {{QStringLiteral("HKID"), sHK1}, {QStringLiteral("RaumID"), QString()}});
        Oeffne().show();
        QApplication::setActiveWindow(frm.get());
        Baum().expandAll();
        // The room's first visit stores its defaults: from then on a click on it writes nothing new.
        Klicke(sR1);
        Klicke(sHK1);
        Baum().setFocus();
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        hook.clear();
        Baum().editItem(Knoten(sHK1));
        QLineEdit* e = Baum().viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        EXPECT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName, f.sGespeichert);
        EXPECT_EQ(Knoten(sHK1)->text(0), f.sGespeichert);
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    }
}

TEST_F(RaeumeTest, AnEditOfACircuitInTheTreeThatEndsUnchangedStoresNothing) {
    const QString s62 = QStringLiteral("Heizkreis Nordflügel, Erdgeschoss und Obergeschoss, Altbau 191");
    ASSERT_EQ(s62.size(), 62);
    QList<TQOR_VolumenZeile> zeilen{Kreis(sPj, sHK1, ""), Raum(sPj, sHK1, sR1, "Bad")};
    zeilen[0].sHKName = s62;
    FuegeZeilenEin(QStringLiteral("qor_temp"), zeilen);
    Oeffne().show();
    QApplication::setActiveWindow(frm.get());
    Baum().expandAll();
    // The room's first visit stores its defaults: from then on a click on it writes nothing new.
    Klicke(sR1);
    const auto Name = [&] { return Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName; };
    struct Fall {
        const char* sWie;
        std::function<void(QLineEdit&)> fn; // what the planner does in the open editor
        QString sName;                      // the name stored and shown then
    };
    const Fall faelle[] = {
        {"click on the room",
         [&](QLineEdit&) {
             const QRect r = Baum().visualItemRect(Knoten(sR1));
             QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
         },
         s62},
        {"Return", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }, s62},
        {"Escape", [](QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Escape); }, s62},
        {"a key typed where typing stops",
         [](QLineEdit& e) {
             QTest::keyClick(&e, Qt::Key_End);
             QTest::keyClicks(&e, QStringLiteral("X"));
             QTest::keyClick(&e, Qt::Key_Return);
         },
         s62},
        {"shortened by one",
         [](QLineEdit& e) {
             QTest::keyClick(&e, Qt::Key_End);
             QTest::keyClick(&e, Qt::Key_Backspace);
             QTest::keyClick(&e, Qt::Key_Return);
         },
         s62.left(61)},
        {"renamed",
         [](QLineEdit& e) {
             e.selectAll();
             QTest::keyClicks(&e, QStringLiteral("Nord"));
             QTest::keyClick(&e, Qt::Key_Return);
         },
         QStringLiteral("Nord")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWie);
        hook.clear();
        // Back to the long name, as stored, with the circuit current.
        AendereGefilterteZeilen(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"), {QStringLiteral("HKName")},
                                {s62}, {{QStringLiteral("HKID"), sHK1}, {QStringLiteral("RaumID"), QString()}});
        Knoten(sHK1)->setText(0, s62);
        Baum().setFocus();
        Klicke(sHK1);
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        const QString sTitel = frm->windowTitle();
        // The editor opens on a click on the selected circuit (after the double-click time), as on F2.
        if (&f == faelle) {
            const QRect r = Baum().visualItemRect(Knoten(sHK1));
            QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {}, QPoint(r.left() + 20, r.center().y()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return Baum().viewport()->findChild<QLineEdit*>() != nullptr; }, 3000));
        } else {
            Baum().editItem(Knoten(sHK1));
        }
        QLineEdit* e = Baum().viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text(), s62);
        f.fn(*e);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Baum().viewport()->findChild<QLineEdit*>());
        EXPECT_EQ(Name(), f.sName);
        EXPECT_EQ(Knoten(sHK1)->text(0), f.sName);
        if (f.sName == s62) {
            EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
            if (&f != faelle) { // the click selected the room
                EXPECT_EQ(frm->windowTitle(), sTitel);
            }
        }
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    }

    // A text beyond the column that reached the node otherwise is refused with the hint.
    hook.clear();
    QTreeWidgetItem* k = Knoten(sHK1);
    k->setText(0, QStringLiteral("Süd"));
    R().Tree1Edited(k, s62);
    k->setText(0, s62 + QLatin1Char('X'));
    R().Tree1Edited(k, QStringLiteral("Süd"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Name(), QStringLiteral("Süd"));
    EXPECT_EQ(k->text(0), QStringLiteral("Süd"));
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown().value(0).text,
              QStringLiteral("Der Text ist zu lang: dieses Feld nimmt höchstens 50 Zeichen auf."));

    // A room's node opens no editor, by a click on it when selected or by F2.
    Klicke(sR1);
    QTest::mouseClick(Baum().viewport(), Qt::LeftButton, {}, Baum().visualItemRect(Knoten(sR1)).center(),
                      QApplication::doubleClickInterval() + 1);
    EXPECT_FALSE(QTest::qWaitFor([&] { return Baum().viewport()->findChild<QLineEdit*>() != nullptr; },
                                 2 * QApplication::doubleClickInterval()));
    QTest::keyClick(&Baum(), Qt::Key_F2);
    EXPECT_FALSE(Baum().viewport()->findChild<QLineEdit*>());
}

namespace {

// Rows of one circuit with a room in every project table, for the deletion tests.
void SchreibeKreisMitAllem(const QString& sPjID, const QString& sHKID, const QString& sRaumID,
                           const QString& sIDPraefix) {
    const QString a = QStringLiteral("qor_temp");
    TQOR_VolumenZeile kreis;
    kreis.sPjID = sPjID;
    kreis.sHKID = sHKID;
    kreis.sHKName = QStringLiteral("Kreis ") + sIDPraefix;
    TQOR_VolumenZeile raum;
    raum.sPjID = sPjID;
    raum.sHKID = sHKID;
    raum.sRaumID = sRaumID;
    raum.sRaumName = QStringLiteral("Raum ") + sIDPraefix;
    TQOR_VolumenZeile koerper = raum;
    koerper.sID = sIDPraefix + QStringLiteral("K");
    FuegeZeilenEin(a, QList<TQOR_VolumenZeile>{kreis, raum, koerper});
    TQOR_Kor_MastdatZeile huelle;
    huelle.sNummer = sPjID;
    huelle.sHKID = sHKID;
    huelle.sRaumID = sRaumID;
    huelle.sID = sIDPraefix + QStringLiteral("H");
    FuegeZeilenEin(a, QList<TQOR_Kor_MastdatZeile>{huelle});
    TQOR_HK_VentileZeile hk;
    hk.sID = sIDPraefix + QStringLiteral("V");
    hk.sPjId = sPjID;
    hk.sHKID = sHKID;
    hk.sRaumID = sRaumID;
    FuegeZeilenEin(a, QList<TQOR_HK_VentileZeile>{hk});
    TQOR_SonderEBZeile s;
    s.sID = sIDPraefix + QStringLiteral("S");
    s.sPjId = sPjID;
    s.sHKID = sHKID;
    FuegeZeilenEin(a, QList<TQOR_SonderEBZeile>{s});
    TQOR_VerteilerZeile v;
    v.sID = sIDPraefix + QStringLiteral("T");
    v.sPjId = sPjID;
    v.sHKID = sHKID;
    FuegeZeilenEin(a, QList<TQOR_VerteilerZeile>{v});
}

// Rows per table whose circuit is sHKID in project sPjID.
QList<int> Zeilen(const QString& sPjID, const QString& sHKID) {
    QList<int> l;
    for (const auto& [sTabelle, sProjekt] : {std::pair{"QOR_Volumen", "PjID"},
                                             {"QOR_Kor_Mastdat", "Nummer"},
                                             {"QOR_HK_Ventile", "PjId"},
                                             {"QOR_SonderEB", "PjId"},
                                             {"QOR_Verteiler", "PjId"}}) {
        platform::db::Query q(QStringLiteral("qor_temp"),
                              QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE %2 = :P AND HKID = :H")
                                  .arg(QLatin1String(sTabelle), QLatin1String(sProjekt)));
        q.bind(QStringLiteral(":P"), sPjID);
        q.bind(QStringLiteral(":H"), sHKID);
        q.open();
        l << q.fieldText(QStringLiteral("n")).toInt();
    }
    return l;
}

} // namespace

TEST_F(RaeumeTest, DeletingACircuitRemovesEveryDependentRowAndNothingElse) {
    const QString sAnderesProjekt = QStringLiteral("11111111111111");
    SchreibeKreisMitAllem(sPj, sHK1, sR1, QStringLiteral("a"));
    SchreibeKreisMitAllem(sPj, sHK2, sR2, QStringLiteral("b"));
    // A copy of the project keeps the inner identifiers.
    SchreibeKreisMitAllem(sAnderesProjekt, sHK1, sR1, QStringLiteral("c"));
    Oeffne();
    Klicke(sHK1);

    // Asked twice; "No" the second time keeps everything.
    hook.answer(platform::Answer::Yes);
    hook.answer(platform::Answer::No);
    R().BtnLoeschenClick(Kind<QToolButton>(R(), "BtnLoeschen"));
    EXPECT_EQ(Zeilen(sPj, sHK1), (QList<int>{3, 1, 1, 1, 1}));
    EXPECT_EQ(hook.captions(),
              (QStringList{QStringLiteral("Sicherheitsabfrage"), QStringLiteral("Sicherheitsabfrage")}));

    // Without a user (the move of rooms) a circuit is never deleted.
    R().BtnLoeschenClick(nullptr);
    EXPECT_EQ(Zeilen(sPj, sHK1), (QList<int>{3, 1, 1, 1, 1}));

    hook.clear();
    hook.answer(platform::Answer::Yes);
    hook.answer(platform::Answer::Yes);
    R().BtnLoeschenClick(Kind<QToolButton>(R(), "BtnLoeschen"));
    EXPECT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(Zeilen(sPj, sHK1), (QList<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Zeilen(sPj, sHK2), (QList<int>{3, 1, 1, 1, 1}));
    EXPECT_EQ(Zeilen(sAnderesProjekt, sHK1), (QList<int>{3, 1, 1, 1, 1}));
    EXPECT_EQ(Baum().findNode(sHK1), nullptr);
    EXPECT_EQ(Baum().findNode(sR1), nullptr);
    // The project node became current.
    EXPECT_EQ(Baum().selectedNode(), Baum().topLevelItem(0));
    EXPECT_EQ(QString(rec.sHKID), QString());
}

TEST_F(RaeumeTest, DeletingARoomRemovesItsRowsOnly) {
    SchreibeKreisMitAllem(sPj, sHK1, sR1, QStringLiteral("a"));
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Raum(sPj, sHK1, sR2, "Zweiter")});
    Oeffne();
    Klicke(sR1);
    hook.answer(platform::Answer::Yes);
    R().BtnLoeschenClick(Kind<QToolButton>(R(), "BtnLoeschen"));
    EXPECT_EQ(hook.shown().size(), 1);
    // The circuit record, the other room, the circuit's fittings and manifolds stay.
    EXPECT_EQ(Zeilen(sPj, sHK1), (QList<int>{2, 0, 0, 1, 1}));
    EXPECT_TRUE(Satz(sHK1, sR2));
    EXPECT_EQ(Baum().findNode(sR1), nullptr);
    EXPECT_EQ(Baum().selectedNode(), Knoten(sHK1));

    // Without a sender (the move of a room) a room goes without asking.
    Klicke(sR2);
    hook.clear();
    R().BtnLoeschenClick(nullptr);
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_FALSE(Satz(sHK1, sR2));
}

TEST_F(RaeumeTest, AFailureDuringTheDeletionKeepsEveryRowAndTheNode) {
    SchreibeKreisMitAllem(sPj, sHK1, sR1, QStringLiteral("a"));
    Oeffne();
    Klicke(sHK1);
    for (int n : {1, 2, 3, 4}) {
        hook.clear();
        hook.answer(platform::Answer::Yes);
        hook.answer(platform::Answer::Yes);
        platform::db::injectFailureAfter(n);
        R().BtnLoeschenClick(Kind<QToolButton>(R(), "BtnLoeschen"));
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(Zeilen(sPj, sHK1), (QList<int>{3, 1, 1, 1, 1})) << "failure after " << n;
        EXPECT_NE(Baum().findNode(sHK1), nullptr);
        EXPECT_TRUE(hook.captions().contains(QStringLiteral("SQL Error")));
    }
}

TEST_F(RaeumeTest, ACircuitIsLoadedOnlyWhenItBecomesCurrent) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Süd"),
                                            Raum(sPj, sHK1, sR1, "Bad"), Raum(sPj, sHK2, sR2, "Flur")});
    Oeffne();
    int n = 0;
    frm->Modell().SetzeHeizkreisEigner([&n] { ++n; }, [](TSpeichern) {});
    Klicke(Baum().topLevelItem(0));
    // Selected by the central-pump balancing (no sender): the project page stays.
    Baum().selectNode(Knoten(sHK1));
    R().Tree1Click(nullptr);
    EXPECT_TRUE(platform::isActivePage(frm->TabProjekt));
    EXPECT_EQ(n, 1);
    Klicke(Baum().topLevelItem(0));
    // Clicked by the user, the circuit page shows.
    Klicke(sHK1);
    EXPECT_TRUE(platform::isActivePage(frm->TabHK));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(QString(rec.sHKName), QStringLiteral("Nord"));
    // The current circuit clicked again, and its room: nothing loaded again.
    Klicke(sHK1);
    Klicke(sR1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(QString(rec.sRaumID), sR1);
    // A room of the other circuit loads that circuit.
    Klicke(sR2);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(QString(rec.sHKID), sHK2);
    EXPECT_EQ(QString(rec.sHKName), QStringLiteral("Süd"));
    // A click on a circuit keeps the room but not its name.
    Klicke(sHK1);
    EXPECT_EQ(QString(rec.sRaumID), sR2);
    EXPECT_EQ(QString(rec.sRaumName), QString());
    Klicke(Baum().topLevelItem(0));
    EXPECT_EQ(QString(rec.sHKID), QString());
    EXPECT_EQ(QString(rec.sRaumID), QString());
}

// A click names the selection in the model before anything is loaded for it; the caller's
// record names the same keys and texts (the envelope editor and the caller read them there).
TEST_F(RaeumeTest, TheSelectionIsTheModelsBeforeTheNodeLoads) {
    const QString sLang = QStringLiteral("Heizkreis mit einem sehr langen Namen für den Dachausbau Nord");
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"),
                                            Kreis(sPj, sHK2, sLang.toUtf8().constData()),
                                            Raum(sPj, sHK1, sR1, "Bad"), Raum(sPj, sHK2, sR2, "Flur")});
    Oeffne();
    const TEditorModell& m = frm->Modell();
    QStringList geladen;
    frm->Modell().SetzeHeizkreisEigner([&] { geladen << m.HKID(); }, [](TSpeichern) {});
    const auto gleich = [&] {
        EXPECT_EQ(QString(rec.sHKID), m.HKID());
        EXPECT_EQ(QString(rec.sHKName), m.HKName());
        EXPECT_EQ(QString(rec.sRaumID), m.RaumID());
        EXPECT_EQ(QString(rec.sRaumName), m.RaumName());
    };
    EXPECT_EQ(m.HKID(), QStringLiteral("0"));
    gleich();
    Klicke(sHK1);
    EXPECT_EQ(m.HKName(), QStringLiteral("Nord"));
    gleich();
    Klicke(sR2);
    EXPECT_EQ(m.RaumID(), sR2);
    EXPECT_EQ(m.HKID(), sHK2);
    EXPECT_EQ(m.HKName(), sLang.left(50));
    gleich();
    Klicke(Baum().topLevelItem(0));
    EXPECT_TRUE(m.HKID().isEmpty() && m.RaumID().isEmpty());
    gleich();
    EXPECT_EQ(geladen, (QStringList{sHK1, sHK2}));
}

// The circuit's name heads the circuit, plant and results pages; a rename shows there at once.
TEST_F(RaeumeTest, TheCurrentCircuitsNameHeadsItsPages) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Süd"),
                                            Raum(sPj, sHK1, sR1, "Bad"), Raum(sPj, sHK2, sR2, "Flur")});
    Oeffne();
    const THeizkreisSeite& s = *frm->Teil<THeizkreisSeite>();
    const auto namen = [&] { return QStringList{Kind<QLabel>(s, "LabHK")->text(), Kind<QLabel>(s, "LabHK1")->text(), Kind<QLabel>(s, "LabHK2")->text()}; };
    for (QWidget* seite : {frm->TabHK, frm->TabAnlKomp, frm->TabHKErg})
        EXPECT_TRUE(seite->isAncestorOf(seite == frm->TabHK       ? Kind<QLabel>(s, "LabHK")
                                        : seite == frm->TabAnlKomp ? Kind<QLabel>(s, "LabHK1")
                                                                   : Kind<QLabel>(s, "LabHK2")));
    Klicke(sHK1);
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nord")));
    Klicke(sR2); // a room of the other circuit
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Süd")));
    Klicke(Baum().topLevelItem(0));
    Klicke(sR1);
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nord")));

    // Renamed in place, the name shows at once and stays when the circuit is loaded again.
    QTreeWidgetItem* k = Knoten(sHK1);
    k->setText(0, QStringLiteral("Nordflügel"));
    R().Tree1Edited(k, QStringLiteral("Nord"));
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nordflügel")));
    Klicke(sR1);
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nordflügel")));
}

// The planner renames circuits in the tree (F2, a new name, Enter): the current circuit's
// headings and the window's caption follow at once, also while one of its rooms is current;
// renaming another circuit leaves them alone, and a rename the database refuses changes nothing
// but the node.
TEST_F(RaeumeTest, RenamingACircuitInTheTreeRenamesItsHeadingsAndTheCaptionAtOnce) {
    FuegeZeilenEin(QStringLiteral("qor_temp"),
                   QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Süd"),
                                            Raum(sPj, sHK1, sR1, "Bad")});
    TFrmVol& f = Oeffne();
    f.show();
    QApplication::setActiveWindow(&f);
    const THeizkreisSeite& s = *f.Teil<THeizkreisSeite>();
    const auto namen = [&] {
        return QStringList{Kind<QLabel>(s, "LabHK")->text(), Kind<QLabel>(s, "LabHK1")->text(),
                           Kind<QLabel>(s, "LabHK2")->text()};
    };
    const auto titel = [&](const char* sRest) {
        return QStringLiteral("Velqor - Version ") + f.sVersion + QStringLiteral(" - Projekt: Haus Ahorn") +
               QString::fromUtf8(sRest);
    };
    const auto benenne = [&](const QString& sID, const QString& sName) {
        Baum().selectNode(Knoten(sID));
        Baum().setFocus();
        QTest::keyClick(&Baum(), Qt::Key_F2);
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(e) << "the circuit's node opens for renaming";
        e->setText(sName);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    };

    Klicke(sHK1);
    benenne(sHK1, QStringLiteral("Nordflügel"));
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nordflügel")));
    EXPECT_EQ(f.windowTitle(), titel(" - Nordflügel - Variante: Ist-Zustand"));
    EXPECT_EQ(rec.sHKName, QStringLiteral("Nordflügel")) << "the caller's record names it as well";

    Klicke(sR1);
    const QString sRaum = Knoten(sR1)->text(0);
    benenne(sHK1, QStringLiteral("Nord"));
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nord")));
    EXPECT_EQ(f.windowTitle(), titel(" - Nord  ") + sRaum + QStringLiteral(" - Variante: Ist-Zustand"));

    benenne(sHK2, QStringLiteral("Südflügel"));
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nord")));
    EXPECT_EQ(f.windowTitle(), titel(" - Nord  ") + sRaum + QStringLiteral(" - Variante: Ist-Zustand"));
    EXPECT_EQ(Satz(sHK2, QString()).value_or(TQOR_VolumenZeile{}).sHKName, QStringLiteral("Südflügel"));

    platform::db::injectFailureAfter(0);
    benenne(sHK1, QStringLiteral("Ost"));
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.captions().value(1), QStringLiteral("SQL Error"));
    EXPECT_EQ(namen(), QStringList(3, QStringLiteral("Nord")));
    EXPECT_EQ(Satz(sHK1, QString()).value_or(TQOR_VolumenZeile{}).sHKName, QStringLiteral("Nord"));
}

namespace {

// Three rooms stored at -12 °C in a project now at -14 °C; the window opened on the second room,
// which the click refreshes and which starts the refresh of every room.
class AussentemperaturTest : public RaeumeTest {
protected:
    void OeffneAufDemZweitenRaum() {
        rec.dAussenTempNorm = -14;
        QList<TQOR_VolumenZeile> z{Kreis(sPj, sHK1, "Nord")};
        for (const QString& s : {sR1, sR2, sR3}) {
            TQOR_VolumenZeile r = Raum(sPj, sHK1, s, "Zimmer");
            r.sAussentemperatur = QStringLiteral("-12");
            r.sRaumtemperatur = QStringLiteral("20");
            r.sLuftwechselrate = QStringLiteral("0,5");
            z << r;
        }
        FuegeZeilenEin(QStringLiteral("qor_temp"), z);
        Oeffne();
        Klicke(sR2);
    }
};

} // namespace

TEST_F(AussentemperaturTest, AChangedOutsideTemperatureRefreshesEveryRoomOnce) {
    OeffneAufDemZweitenRaum();
    ASSERT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 1);
    frm->Timer1Timer();
    // Set to 100 before the visits; every room raises it once more, the clicked one included (its
    // save was left to the refresh).
    EXPECT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 103);
    for (const QString& s : {sR1, sR2, sR3})
        EXPECT_EQ(Satz(sHK1, s).value_or(TQOR_VolumenZeile{}).sAussentemperatur, QStringLiteral("-14"));
    EXPECT_EQ(Baum().selectedNode(), Knoten(sR2));
    EXPECT_TRUE(Kind<QLabel>(R(), "PnlAktualisiereRaumdaten")->isHidden());
    // Later loads that meet another temperature start nothing more.
    platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"),
                             {{QStringLiteral("Aussentemperatur"), QStringLiteral("-12")}},
                             {{QStringLiteral("RaumID"), sR1}});
    frm->Timer1Timer();
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sAussentemperatur, QStringLiteral("-12"));
}

// The refresh of every room is one action: a room whose write fails (its box shown) leaves every
// room as it was before, those refreshed before it included.
TEST_F(AussentemperaturTest, ARoomFailingInTheRefreshLeavesEveryRoomAsItWas) {
    OeffneAufDemZweitenRaum();
    ASSERT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 1);
    auto raeume = [&] {
        QList<std::optional<TQOR_VolumenZeile>> l;
        for (const QString& s : {sR1, sR2, sR3})
            l << Satz(sHK1, s);
        return l;
    };
    const auto vorher = raeume();
    ASSERT_EQ(vorher[0].value_or(TQOR_VolumenZeile{}).sAussentemperatur, QStringLiteral("-12"));
    // The second room written in the refresh fails.
    int iGeschrieben = 0;
    platform::db::observeStatements([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE")) && sql.contains(QLatin1String("QOR_Volumen")) && ++iGeschrieben == 2)
            platform::db::injectFailureAfter(0);
    });
    frm->Timer1Timer();
    platform::db::observeStatements({});
    platform::db::injectFailureAfter(-1);
    ASSERT_GE(iGeschrieben, 2);
    QStringList temperaturen;
    for (const auto& r : raeume())
        temperaturen << r.value_or(TQOR_VolumenZeile{}).sAussentemperatur;
    EXPECT_EQ(temperaturen, QStringList({"-12", "-12", "-12"})) << "the room clicked before belongs to the refresh";
    EXPECT_EQ(raeume(), vorher);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Fehler beim DB-Zugriff: RaumdatenSpeichern !"));
    EXPECT_EQ(hook.shown()[1].caption, QStringLiteral("SQL Error"));
    EXPECT_TRUE(Kind<QLabel>(R(), "PnlAktualisiereRaumdaten")->isHidden());
    EXPECT_EQ(Baum().selectedNode(), Knoten(sR2));
}

// A refresh that fails is rolled back before anything is shown again, whatever failed: the load
// of a room (a read: its box is the only sign), the write of a room, the commit at its end. The
// remembered room then shows what the database holds — its stored outside temperature, on the
// page and in the model — its next save stores what the database held, and the refresh is
// offered again by the next room that meets another temperature, which then stores every room.
TEST_F(AussentemperaturTest, AFailedRefreshShowsTheRoomAsStoredAndIsOfferedAgain) {
    enum class Punkt { Laden, Schreiben, Festschreiben };
    struct Fall {
        const char* sWas;
        Punkt punkt;
        QString sRoutine; // the box that comes first
    };
    const std::vector<Fall> faelle{
        {"the second room's load", Punkt::Laden, QStringLiteral("Fehler beim DB-Zugriff:RaumdatenLaden !")},
        {"the second room's write", Punkt::Schreiben,
         QStringLiteral("Fehler beim DB-Zugriff: RaumdatenSpeichern !")},
        {"the commit", Punkt::Festschreiben, QStringLiteral("Fehler beim DB-Zugriff: RaumdatenSpeichern !")},
    };
    OeffneAufDemZweitenRaum();
    const auto temperaturen = [&] {
        QStringList l;
        for (const QString& r : {QString(), sR1, sR2, sR3})
            l << Satz(sHK1, r).value_or(TQOR_VolumenZeile{}).sAussentemperatur;
        return l;
    };
    const auto raumwerte = [&] {
        QStringList l;
        for (const QString& r : {sR1, sR2, sR3}) {
            const TQOR_VolumenZeile z = Satz(sHK1, r).value_or(TQOR_VolumenZeile{});
            l << QStringList{z.sRaumtemperatur, z.sAussentemperatur, z.sLuftwechselrate, z.sHeizlastTransV,
                             z.sHeizlastLuefV, z.sBerechnRaumHeizL}
                     .join(QLatin1Char('|'));
        }
        return l;
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sWas);
        // Every room stored at -12 °C again; the window opened anew on the second room.
        for (const QString& r : {sR1, sR2, sR3})
            platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"),
                                     {{QStringLiteral("Aussentemperatur"), QStringLiteral("-12")}},
                                     {{QStringLiteral("RaumID"), r}});
        platform::db::updateRows(QStringLiteral("qor_temp"), QStringLiteral("QOR_Volumen"),
                                 {{QStringLiteral("Aussentemperatur"), QString()}},
                                 {{QStringLiteral("HKID"), sHK1}, {QStringLiteral("RaumID"), QString()}});
        Schliesse();
        Oeffne();
        Klicke(sR2);
        ASSERT_EQ(R().iAktualisiereRaeume, 1);
        ASSERT_EQ(temperaturen(), QStringList({"", "-12", "-12", "-12"}));
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        hook.clear();

        int iTreffer = 0;
        QString sEnde; // the release of the refresh's own savepoint
        platform::db::observeStatements([&](const QString& sql) {
            bool bScheitert = false;
            switch (fall.punkt) {
            case Punkt::Laden:
                bScheitert = sql.startsWith(QLatin1String("SELECT")) && sql.contains(QLatin1String("Aussentemperatur")) &&
                             sql.contains(QLatin1String("QOR_Volumen")) && ++iTreffer == 2;
                break;
            case Punkt::Schreiben:
                bScheitert = sql.startsWith(QLatin1String("UPDATE")) && sql.contains(QLatin1String("QOR_Volumen")) &&
                             ++iTreffer == 2;
                break;
            case Punkt::Festschreiben:
                if (sEnde.isEmpty() && sql.startsWith(QLatin1String("SAVEPOINT ")))
                    sEnde = QStringLiteral("RELEASE ") + sql.mid(10);
                bScheitert = !sEnde.isEmpty() && sql == sEnde;
                break;
            }
            if (bScheitert)
                platform::db::injectFailureAfter(0);
        });
        // What the page shows, and whether a transaction is open, while each box is open.
        QStringList beiBox;
        hook.whileShown([&](const platform::ShownMessage&) {
            beiBox << Kind<QLineEdit>(R(), "EdAussenTemp")->text() +
                          (platform::db::transactionOpen(QStringLiteral("qor_temp")) ? QStringLiteral(" offen")
                                                                                     : QString());
        });
        frm->Timer1Timer();
        platform::db::observeStatements({});
        platform::db::injectFailureAfter(-1);
        hook.whileShown({});

        // The boxes come after the rollback, over the page as stored.
        EXPECT_EQ(beiBox, QStringList(hook.shown().size(), QStringLiteral("-12")));
        ASSERT_GE(hook.shown().size(), 2);
        EXPECT_EQ(hook.shown().first().text, fall.sRoutine) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown()[1].caption, QStringLiteral("SQL Error"));
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        // The page and the model as the database holds them.
        EXPECT_EQ(Baum().selectedNode(), Knoten(sR2));
        EXPECT_TRUE(Kind<QLabel>(R(), "PnlAktualisiereRaumdaten")->isHidden());
        EXPECT_EQ(Kind<QLineEdit>(R(), "EdAussenTemp")->text(), QStringLiteral("-12"));
        EXPECT_EQ(frm->Modell().RaumID(), sR2);
        EXPECT_EQ(frm->Modell().Raum().sAussentemperatur, QStringLiteral("-12"));
        EXPECT_EQ(frm->Modell().Raumlast().dAussenTempC, -12);
        EXPECT_EQ(frm->Modell().Heizkreis().sAussentemperatur, QString()) << "the circuit as stored too";
        // The next save stores what the database held: the rooms' temperatures and losses.
        const QStringList gespeichert = raumwerte();
        frm->Modell().RaumSpeichern();
        EXPECT_EQ(raumwerte(), gespeichert);

        // Offered again, not at once: the next room that meets another temperature starts it.
        EXPECT_EQ(R().iAktualisiereRaeume, 0);
        hook.clear();
        frm->Timer1Timer();
        EXPECT_EQ(temperaturen(), QStringList({"", "-12", "-12", "-12"}));
        Klicke(sR1);
        EXPECT_EQ(R().iAktualisiereRaeume, 1);
        frm->Timer1Timer();
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(temperaturen(), QStringList({"-14", "-14", "-14", "-14"}));
        EXPECT_EQ(Kind<QLineEdit>(R(), "EdAussenTemp")->text(), QStringLiteral("-14"));
    }
}

// An action that holds its transaction (a box of it open while the tick comes) takes no refresh
// into it: the refresh would be rolled back with the action and never offered again. It waits for
// a tick after the action.
TEST_F(AussentemperaturTest, NoRefreshRunsInsideAnActionsTransaction) {
    OeffneAufDemZweitenRaum();
    const auto temperaturen = [&] {
        QStringList l;
        for (const QString& r : {sR1, sR2, sR3})
            l << Satz(sHK1, r).value_or(TQOR_VolumenZeile{}).sAussentemperatur;
        return l;
    };
    {
        platform::db::Transaction aktion(QStringLiteral("qor_temp"));
        frm->Timer1Timer();
        EXPECT_EQ(R().iAktualisiereRaeume, 1) << "still asked for";
        // The action fails: rolled back.
    }
    EXPECT_EQ(temperaturen(), QStringList({"-12", "-12", "-12"}));
    frm->Timer1Timer();
    EXPECT_EQ(temperaturen(), QStringList({"-14", "-14", "-14"}));
    EXPECT_TRUE(hook.shown().isEmpty());
}

// The click that meets the changed outside temperature stores nothing alone: its room is saved
// with every other room and the circuit in the refresh's one transaction. A failure at its very end
// (the engine refuses to commit) leaves every room, the clicked one included, and the circuit as
// they were; undisturbed, the same refresh stores them all.
TEST_F(AussentemperaturTest, AFailureAtTheEndOfTheRefreshLeavesTheClickedRoomOldToo) {
    OeffneAufDemZweitenRaum();
    ASSERT_EQ(R().iAktualisiereRaeume, 1);
    const auto temperaturen = [&] {
        QStringList l;
        for (const QString& s : {QString(), sR1, sR2, sR3})
            l << Satz(sHK1, s).value_or(TQOR_VolumenZeile{}).sAussentemperatur;
        return l;
    };
    const QStringList vorher{QString(), "-12", "-12", "-12"};
    EXPECT_EQ(temperaturen(), vorher) << "the click saved its room alone";
    const QString sDatei = platform::db::databaseFile(platform::db::aliasFolder(QStringLiteral("qor_temp")));
    platform::db::closeConnections();
    QFile::remove(sDatei + QStringLiteral(".vorher"));
    ASSERT_TRUE(QFile::copy(sDatei, sDatei + QStringLiteral(".vorher")));

    // Undisturbed: every room and the circuit take -14 °C. The statements of the tick are kept.
    QStringList anweisungen;
    platform::db::observeStatements([&](const QString& sql) { anweisungen << sql; });
    frm->Timer1Timer();
    platform::db::observeStatements({});
    ASSERT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(temperaturen(), QStringList({"-14", "-14", "-14", "-14"}));
    // The refresh's transaction is the tick's first; its end is the release of that savepoint.
    const qsizetype iAnfang = anweisungen.indexOf(QRegularExpression(QStringLiteral("SAVEPOINT .*")));
    ASSERT_GE(iAnfang, 0);
    const QString sEnde = QStringLiteral("RELEASE ") + anweisungen.at(iAnfang).mid(10);
    const qsizetype iEnde = anweisungen.indexOf(sEnde);
    ASSERT_GT(iEnde, iAnfang);

    // Again from the stored state before the tick, the commit refused.
    platform::db::closeConnections();
    QFile::remove(sDatei);
    ASSERT_TRUE(QFile::copy(sDatei + QStringLiteral(".vorher"), sDatei));
    R().iAktualisiereRaeume = 1;
    qsizetype i = 0;
    bool bVerweigert = false;
    platform::db::observeStatements([&](const QString& sql) {
        if (i++ == iEnde && sql.startsWith(QLatin1String("RELEASE "))) {
            bVerweigert = true;
            platform::db::injectFailureAfter(0);
        }
    });
    frm->Timer1Timer();
    platform::db::observeStatements({});
    platform::db::injectFailureAfter(-1);
    ASSERT_TRUE(bVerweigert);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(temperaturen(), vorher);
}
