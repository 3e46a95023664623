// The program as it runs: its message loop, the real editor library, every way of leaving the
// editor. The main window must come back each time and the program must go on running.

#include "tests/app/AppTestHilfe.h"

#include "platform/ui/Dialogs.h"

#include "tests/support/DatabaseRows.h"
#include "tests/support/TempProgramFolder.h"

#include "common/Tabellenzeilen.h"
#include "schema/Spalten.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/mman.h>

#include <gtest/gtest.h>

namespace {

TStartNamen EigeneNamen() {
    static int iZaehler = 0;
    const QString sZusatz =
        QStringLiteral("-rueck-%1-%2").arg(QCoreApplication::applicationPid()).arg(++iZaehler);
    return {QStringLiteral("QorMutexTest") + sZusatz, QStringLiteral("NUVMutexTest") + sZusatz};
}

TMainForm1* LaufendesHauptfenster() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TMainForm1*>(w))
            return f;
    return nullptr;
}

struct Weg {
    const char* sName;
    std::function<void(QDialog&)> verlassen;
    int iSpeicherStatus;
};

// A new project with its climate station, saved, in the running main window (nullptr without one).
TMainForm1* HauptfensterMitNeuemProjekt() {
    TMainForm1* w = LaufendesHauptfenster();
    if (!w)
        return nullptr;
    w->PnlStartClick();
    w->BtnNewClick();
    FensterKind<QLineEdit>(*w, "EdKlimaOrtObj")->setText(QStringLiteral("Würzburg"));
    FensterKind<QLineEdit>(*w, "EdKlimaTempObj")->setText(QStringLiteral("-12"));
    w->BtnSaveClick();
    return w;
}

// Runs the program; after iMs without an end it is stopped with exit code 2.
int LaufeProgramm(int iMs) {
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    notbremse.start(iMs);
    return TMainForm1::RunProgram(*qApp, EigeneNamen());
}

// The addresses a loaded library occupies (from its first to its last mapped page).
struct TAdressbereich {
    quintptr von = 0;
    quintptr bis = 0;
};

TAdressbereich GeladenerBereich(const QString& sDatei) {
    const QString sPfad = QFileInfo(sDatei).canonicalFilePath();
    TAdressbereich b;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (sPfad.isEmpty() || !maps.open(QIODevice::ReadOnly))
        return b;
    for (const QByteArray& zeile : maps.readAll().split('\n')) {
        if (!zeile.trimmed().endsWith(sPfad.toLocal8Bit()))
            continue;
        const QList<QByteArray> von_bis = zeile.left(zeile.indexOf(' ')).split('-');
        const quintptr von = von_bis.value(0).toULongLong(nullptr, 16);
        const quintptr bis = von_bis.value(1).toULongLong(nullptr, 16);
        b.von = b.von ? std::min(b.von, von) : von;
        b.bis = std::max(b.bis, bis);
    }
    return b;
}

// Keeps the addresses an unloaded library occupied from being mapped again: the library loaded
// next lands elsewhere, as it does when the heap has grown into the freed range, and whatever
// still points into the old one faults at once instead of reading the new copy by chance.
class TAdresssperre {
public:
    explicit TAdresssperre(const TAdressbereich& b) {
        if (b.bis <= b.von)
            return;
        void* const pWunsch = reinterpret_cast<void*>(b.von);
        const size_t n = b.bis - b.von;
        void* p = mmap(pWunsch, n, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
        if (p == MAP_FAILED)
            return;
        // A kernel that takes the address only as a hint may map elsewhere: that blocks nothing.
        if (p != pWunsch) {
            munmap(p, n);
            return;
        }
        m_p = p;
        m_n = n;
    }
    ~TAdresssperre() {
        if (m_p)
            munmap(m_p, m_n);
    }
    TAdresssperre(const TAdresssperre&) = delete;
    TAdresssperre& operator=(const TAdresssperre&) = delete;
    bool gesperrt() const { return m_p != nullptr; }

private:
    void* m_p = nullptr;
    size_t m_n = 0;
};

void Tippe(QDialog& dlg, const char* sFeld, const QString& sText) {
    auto* e = FensterKind<QLineEdit>(dlg, sFeld);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, sText);
}

} // namespace

TEST(EditorRueckkehr, MainWindowComesBackAndTheProgramRunsOnWhicheverWayTheEditorIsLeft) {
    const Weg wege[] = {
        {"Speichern und zurück",
         [](QDialog& d) { d.findChild<QAction*>(QStringLiteral("Speichere"))->trigger(); }, 1},
        {"Abbrechen", [](QDialog& d) { d.findChild<QAction*>(QStringLiteral("Zurueck"))->trigger(); }, 0},
        // The close box keeps the status the record had.
        {"Schließfeld", [](QDialog& d) { d.close(); }, 5},
    };
    for (const Weg& weg : wege) {
        SCOPED_TRACE(weg.sName);
        TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
        platform::MessageHook hook;
        int iEditor = 0;
        platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
            if (dlg.objectName() != QLatin1String("FrmVol"))
                return std::nullopt;
            ++iEditor;
            QTimer::singleShot(0, &dlg, [&dlg, &weg] { weg.verlassen(dlg); });
            return std::nullopt;
        });

        QObject kontext;
        bool bZurueck = false, bSichtbar = false, bLaeuftWeiter = false;
        int iStatus = -1;
        QTimer::singleShot(0, &kontext, [&] {
            TMainForm1* w = HauptfensterMitNeuemProjekt();
            if (!w)
                return QCoreApplication::exit(1);
            w->pIoData->iSpeicherStatus = 5;
            FensterKind<QPushButton>(*w, "BtnStart")->click();
            bZurueck = true;
            iStatus = w->pIoData->iSpeicherStatus;
            // A quit asked for while the editor closed ends the loop before this runs.
            QTimer::singleShot(200, &kontext, [&, w] {
                bLaeuftWeiter = true;
                bSichtbar = w->isVisible();
                w->Beenden1Click();
            });
        });

        EXPECT_EQ(LaufeProgramm(20000), 0);

        EXPECT_EQ(iEditor, 1);
        EXPECT_TRUE(bZurueck);
        EXPECT_EQ(iStatus, weg.iSpeicherStatus);
        EXPECT_TRUE(bLaeuftWeiter) << "the program ended when the editor closed";
        EXPECT_TRUE(bSichtbar);
        EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
        // Nothing of the window is left for the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// "Speichern und zurück", "Projekt bearbeiten" and "+HK" at once: the editor library is unloaded and
// loaded again, and the circuit added first thing in the new session is read through the
// statements the previous session left in the database layer's pool. When the library came back
// at another address, that read crashed and the values typed for the circuit were lost.
TEST(EditorRueckkehr, ACircuitAddedAtOnceAfterReopeningIsStoredWithItsTypedValues) {
    TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
    platform::MessageHook hook;
    int iSitzung = 0;
    TAdressbereich bereich;
    platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
        if (dlg.objectName() != QLatin1String("FrmVol"))
            return std::nullopt;
        const int n = ++iSitzung;
        if (n == 1)
            bereich = GeladenerBereich(tmp.file(QStringLiteral("qor_dll.so")));
        QTimer::singleShot(0, &dlg, [&dlg, n] {
            FensterKind<QToolButton>(dlg, "BtnPlusHK")->click();
            if (n == 2) {
                Tippe(dlg, "EdLaengeMax", QStringLiteral("35"));
                Tippe(dlg, "EdMaxTV", QStringLiteral("70"));
            }
            dlg.findChild<QAction*>(QStringLiteral("Speichere"))->trigger();
        });
        return std::nullopt;
    });

    QObject kontext;
    bool bGesperrt = false, bLaeuftWeiter = false;
    QString sProjekt;
    QTimer::singleShot(0, &kontext, [&] {
        TMainForm1* w = HauptfensterMitNeuemProjekt();
        if (!w)
            return QCoreApplication::exit(1);
        auto* start = FensterKind<QPushButton>(*w, "BtnStart");
        start->click();
        sProjekt = w->pIoData->sProjektID;
        const TAdresssperre sperre(bereich);
        bGesperrt = sperre.gesperrt();
        start->click();
        bLaeuftWeiter = true;
        w->Beenden1Click();
    });

    EXPECT_EQ(LaufeProgramm(30000), 0);

    EXPECT_EQ(iSitzung, 2);
    EXPECT_TRUE(bGesperrt) << "the first session's addresses could not be kept free";
    EXPECT_TRUE(bLaeuftWeiter);
    EXPECT_TRUE(hook.shown().isEmpty()) << Texte(hook).join(QLatin1Char('|')).toStdString();
    platform::db::declareAlias(QStringLiteral("qor_rueck"), tmp.file(QStringLiteral("database_qor/temp")));
    namespace V = Spalten::QOR_Volumen;
    const QList<TQOR_VolumenZeile> kreise = LeseZeilen<TQOR_VolumenZeile>(
        QStringLiteral("qor_rueck"), {{V::PjID, sProjekt}, {V::RaumID, QString()}, {V::ID, QString()}});
    ASSERT_EQ(kreise.size(), 2);
    for (const TQOR_VolumenZeile& k : kreise) {
        SCOPED_TRACE(k.sHKName.toStdString());
        const bool bZweiter = k.sHKName == QLatin1String("Heizkreis 2");
        EXPECT_EQ(k.sMaxLaenge, bZweiter ? QStringLiteral("35") : QString());
        EXPECT_EQ(k.sMaxTV, bZweiter ? QStringLiteral("70") : QStringLiteral("60"));
    }
    platform::db::removeAlias(QStringLiteral("qor_rueck"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "Abbrechen und zurück" while another program holds the project database: a writer in the middle
// of its transaction, or one that locks it even against reading. The cancel stores nothing, and
// the way back to the project manager (which reads the project again and stamps it as last
// edited) says once, in German, that another program holds the database: no pair of engine boxes
// per step.
TEST(EditorRueckkehr, ACancelWhileAnotherProgramHoldsTheDatabaseSaysItOnceAndStoresNothing) {
    struct Fall {
        const char* sWas;
        QStringList sperre; // what the other program runs and keeps open
        bool bSchreibschutz = false; // instead: the database is read-only, said at the start
    };
    const Fall faelle[] = {
        {"another writer in its transaction",
         {QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("UPDATE QOR_Daten SET Projektname = Projektname")}},
        {"locked even against reading", {QStringLiteral("BEGIN EXCLUSIVE")}},
        // The way back only stamps the project for the program's own list: nothing the planner
        // did is lost, and the start has said that nothing can be stored.
        {"read-only", {}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        TempProgramFolder tmp(TempProgramFolder::Databases::WithMasterData);
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QOR_BIN_DIR "/qor_dll.so"), tmp.file(QStringLiteral("qor_dll.so"))));
        const QString sDatenbank = tmp.file(QStringLiteral("database_qor/temp"));
        // The other program's connection of its own, on the same file through a link (the path
        // itself would share the program's connection).
        const QString sFremd = tmp.file(QStringLiteral("anderes-programm.sqlite"));
        ASSERT_TRUE(QFile::link(sDatenbank + QStringLiteral("/qor.sqlite"), sFremd));
        platform::MessageHook hook;
        QStringList vorher;
        platform::DialogHookGuard guard([&](QDialog& dlg) -> std::optional<int> {
            if (dlg.objectName() != QLatin1String("FrmVol"))
                return std::nullopt;
            QTimer::singleShot(0, &dlg, [&] {
                vorher = databaseRows(sDatenbank);
                hook.clear();
                for (const QString& s : f.sperre)
                    platform::db::Query(sFremd, s).execSql();
                if (f.bSchreibschutz) {
                    platform::setReadOnlySaid(true);
                    platform::db::Query(sDatenbank, QStringLiteral("PRAGMA query_only = 1")).execSql();
                }
                dlg.findChild<QAction*>(QStringLiteral("Zurueck"))->trigger();
            });
            return std::nullopt;
        });

        QObject kontext;
        bool bZurueck = false;
        QStringList nachher;
        QTimer::singleShot(0, &kontext, [&] {
            TMainForm1* w = HauptfensterMitNeuemProjekt();
            if (!w)
                return QCoreApplication::exit(1);
            QTest::mouseClick(FensterKind<QPushButton>(*w, "BtnStart"), Qt::LeftButton); // the planner's click
            bZurueck = true;
            if (f.bSchreibschutz) {
                platform::db::Query(sDatenbank, QStringLiteral("PRAGMA query_only = 0")).execSql();
                platform::setReadOnlySaid(false);
            } else {
                platform::db::Query(sFremd, QStringLiteral("ROLLBACK")).execSql();
            }
            nachher = databaseRows(sDatenbank);
            w->Beenden1Click();
        });

        EXPECT_EQ(LaufeProgramm(60000), 0);
        platform::db::closeFile(sFremd);
        platform::db::closeFolder(sDatenbank);

        EXPECT_TRUE(bZurueck);
        EXPECT_FALSE(vorher.isEmpty());
        EXPECT_EQ(nachher, vorher);
        EXPECT_EQ(hook.shown().size(), f.bSchreibschutz ? 0 : 1) << Texte(hook).join(QLatin1Char('|')).toStdString();
        if (!hook.shown().isEmpty() && !f.bSchreibschutz) {
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
            EXPECT_TRUE(hook.shown().at(0).text.startsWith(
                QStringLiteral("Die Datenbank von Velqor wird gerade von einem anderen Programm verwendet")))
                << hook.shown().at(0).text.toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
