// The one import of historical own components from the Paradox table of an older installation,
// written for each test through the converter's write mode.
#include "catalogue/ParadoxZeilen.h"
#include "catalogue/TDaBauteile.h"
#include "catalogue/TDataMod.h"

#include "tests/catalogue/KatalogUmgebung.h"

#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QVariant T(const char* s) {
    return QString::fromUtf8(s);
}

// The fields of an older own-component table, one field the current table lacks and a picture.
TParadoxTabelle HistTabelle() {
    TParadoxTabelle t;
    t.felder = {{QStringLiteral("Code"), QLatin1Char('A'), 20},
                {QStringLiteral("Bauteil"), QLatin1Char('A'), 30},
                {QStringLiteral("Beschreibung"), QLatin1Char('A'), 120},
                {QStringLiteral("KWert"), QLatin1Char('N'), 8},
                {QStringLiteral("GWert"), QLatin1Char('N'), 8},
                {QStringLiteral("HistKz"), QLatin1Char('A'), 2},
                {QStringLiteral("PDF"), QLatin1Char('A'), 120},
                {QStringLiteral("Fremd"), QLatin1Char('A'), 10},
                {QStringLiteral("Bauteilskizze"), QLatin1Char('B'), 20}};
    const auto zeile = [&t](const char* code, const char* beschreibung, const QVariant& k, const char* hist,
                            const char* pdf) {
        t.zeilen.append({T(code), T("Außenwand"), T(beschreibung), k, QVariant(), T(hist), T(pdf), T("x"),
                         QByteArray::fromHex("89504e470d0a1a0a")});
    };
    zeile("HA", "Fachwerk \"alt\" mit Lehm", 1.7, "H1", "a.pdf");
    zeile("HB", "Bruchstein", 2.1, "H1", "../x.pdf");       // a path: the document is not moved
    zeile("HC", "ohne PDF", QVariant(), "H1", "");          // no document, no number
    zeile("HD", "Ziegel", 1.4, "H1", "b.pdf");              // its target exists already
    zeile("HE", "Ziegel 2", 1.3, "H1", "C:\\Daten\\c.pdf"); // a Windows path
    zeile("KA", "aktuell", 0.3, "", "k.pdf");               // not historical: not imported
    return t;
}

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        hist = k.Katalogordner() + QStringLiteral("/HistBt");
        QDir().mkpath(hist + QStringLiteral("/PDFs"));
        QString sFehler;
        ASSERT_TRUE(
            KatalogUmgebung::SchreibeParadox(hist + QStringLiteral("/ZYR_ISTB.DB"), HistTabelle(), &sFehler))
            << sFehler.toStdString();
        for (const char* pdf : {"a.pdf", "b.pdf", "k.pdf"})
            Schreibe(hist + QStringLiteral("/PDFs/") + QString::fromLatin1(pdf), "Quelle");
        Schreibe(k.Katalogordner() + QStringLiteral("/x.pdf"), "ausserhalb");
        QDir().mkpath(k.ordner.file(QStringLiteral("HistBauteile")));
        Schreibe(k.ordner.file(QStringLiteral("HistBauteile/b.pdf")), "Ziel");
        ASSERT_EQ(dm.Connect(QStringLiteral("qor_main"), QStringLiteral("OstrelLog.log")), 0);
    }
    static void Schreibe(const QString& sPfad, const QByteArray& inhalt) {
        QFile f(sPfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QMap<QString, QString> Pdfs() {
        QMap<QString, QString> m;
        platform::db::Statement st(QStringLiteral("qor_main"),
                                   QStringLiteral("SELECT Code, PDF FROM ZYR_Istb"));
        for (st.exec(); st.next();)
            m.insert(st.text(0), st.text(1));
        return m;
    }
    KatalogUmgebung k;
    TDataMod dm;
    QString hist;
};

TEST_F(ImportTest, CopiesTheMarkedRowsOnceAndMovesTheirDocumentsByNameOnly) {
    platform::MessageHook hook;
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Historische Bauteile"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Es werden nun die historischen Bauteile reorganisiert.\n\nBitte haben Sie "
                             "einen Moment Geduld."));

    const QString ziel = k.ordner.file(QStringLiteral("HistBauteile"));
    const QMap<QString, QString> pdfs = Pdfs();
    EXPECT_EQ(pdfs.keys(), (QStringList{"HA", "HB", "HC", "HD", "HE"}));
    EXPECT_EQ(pdfs.value("HA"), ziel + QStringLiteral("/a.pdf"));
    EXPECT_EQ(pdfs.value("HB"), QString());
    EXPECT_EQ(pdfs.value("HC"), QString());
    EXPECT_EQ(pdfs.value("HD"), ziel + QStringLiteral("/b.pdf"));
    EXPECT_EQ(pdfs.value("HE"), QString());

    // Moved by name; an existing target keeps both files as they were; nothing outside is touched.
    EXPECT_FALSE(QFileInfo::exists(hist + QStringLiteral("/PDFs/a.pdf")));
    EXPECT_EQ(k.ordner.readFile(QStringLiteral("HistBauteile/a.pdf")), QByteArray("Quelle"));
    EXPECT_EQ(k.ordner.readFile(QStringLiteral("HistBauteile/b.pdf")), QByteArray("Ziel"));
    EXPECT_TRUE(QFileInfo::exists(hist + QStringLiteral("/PDFs/b.pdf")));
    EXPECT_TRUE(QFileInfo::exists(k.Katalogordner() + QStringLiteral("/x.pdf")));
    EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("/x.pdf")));
    EXPECT_TRUE(QFileInfo::exists(hist + QStringLiteral("/PDFs/k.pdf")));

    // Values as they were, quotes included; the historical tab lists them.
    TDaBauteile b;
    ASSERT_EQ(dm.LoadHistBauteile(QStringLiteral("Außenwand"), b, QStringLiteral("D")), 0);
    ASSERT_EQ(b.GotoFirstRecord(), 0);
    EXPECT_EQ(b.sBeschreibung, QStringLiteral("Bruchstein"));
    QStringList beschreibungen;
    for (int r = b.GotoFirstRecord(); r == 0; r = b.GetNextStruct())
        beschreibungen << b.sBeschreibung + QLatin1Char('=') + QString::number(b.dKWert);
    EXPECT_TRUE(beschreibungen.contains(QStringLiteral("Fachwerk \"alt\" mit Lehm=1.7")))
        << beschreibungen.join('|').toStdString();
    EXPECT_TRUE(beschreibungen.contains(QStringLiteral("ohne PDF=0")));

    const QStringList log = k.Log();
    const auto enthaelt = [&log](const QString& s) {
        return std::any_of(log.begin(), log.end(), [&s](const QString& z) { return z.endsWith(s); });
    };
    EXPECT_TRUE(enthaelt(QStringLiteral("\tKopierte Datensätze: 5")));
    EXPECT_TRUE(enthaelt(QStringLiteral("\tFehler(Fremd): ZYR_Istb hat kein Feld dieses Namens")));
    EXPECT_TRUE(enthaelt(QStringLiteral("\tFehler(PDF): PDF-Datei mit Pfad übergangen: ../x.pdf")));
    EXPECT_TRUE(enthaelt(QStringLiteral("\tTabelle existiert: ") + hist + QStringLiteral("/ZYR_ISTB.DB")));

    // A second start finds the marked rows and copies nothing.
    hook.clear();
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Pdfs().size(), 5);
}

TEST_F(ImportTest, ARowWhoseCodeIsTakenIsLeftOutAndTheOthersAreCopied) {
    k.Eigenes(QStringLiteral("HB"), QStringLiteral("Außenwand"), QStringLiteral("schon da"));
    platform::MessageHook hook;
    dm.HandleHistBauteile(QStringLiteral("H1"));
    const QMap<QString, QString> pdfs = Pdfs();
    EXPECT_EQ(pdfs.size(), 5);
    platform::db::Statement st(QStringLiteral("qor_main"),
                               QStringLiteral("SELECT Beschreibung, HistKz FROM ZYR_Istb WHERE Code = 'HB'"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.text(0), QStringLiteral("schon da"));
    EXPECT_EQ(st.text(1), QString());
    const QStringList log = k.Log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const QString& z) { return z.contains(QStringLiteral("\tFehler: ")); }));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& z) {
        return z.endsWith(QStringLiteral("\tKopierte Datensätze: 4"));
    }));
}

TEST_F(ImportTest, ADamagedTableIsReportedAndNothingIsCopied) {
    QFile f(hist + QStringLiteral("/ZYR_ISTB.DB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(3000, '\x5a'));
    f.close();
    platform::MessageHook hook;
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(hook.shown().at(1).text.startsWith(
        QStringLiteral("Die historischen Bauteile können nicht übernommen werden: Die Tabelle\n")));
    EXPECT_TRUE(Pdfs().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(hist + QStringLiteral("/PDFs/a.pdf")));
    EXPECT_FALSE(QFileInfo::exists(k.ordner.file(QStringLiteral("HistBauteile/a.pdf"))));
}

TEST_F(ImportTest, WithoutImportFolderNothingHappens) {
    QDir(hist).removeRecursively();
    platform::MessageHook hook;
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), -1);
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST(ParadoxZeilen, RowsFileKeepsTextsNumbersNullsAndBytes) {
    TParadoxTabelle t;
    t.felder = {{QStringLiteral("Text"), QLatin1Char('A'), 40},
                {QStringLiteral("Zahl"), QLatin1Char('N'), 8},
                {QStringLiteral("Bytes"), QLatin1Char('B'), 10}};
    t.zeilen = {{T("Tab\tNeue\nZeile\\ \"ä\""), 0.1, QByteArray("\x00\x01", 2)},
                {QVariant(), QVariant(), QVariant()}};
    TParadoxTabelle zurueck;
    QString sFehler;
    ASSERT_TRUE(LiesParadoxZeilen(ParadoxZeilenText(t), zurueck, sFehler)) << sFehler.toStdString();
    ASSERT_EQ(zurueck.zeilen.size(), 2);
    EXPECT_EQ(zurueck.zeilen.at(0).at(0).toString(), T("Tab\tNeue\nZeile\\ \"ä\"").toString());
    EXPECT_DOUBLE_EQ(zurueck.zeilen.at(0).at(1).toDouble(), 0.1);
    EXPECT_EQ(zurueck.zeilen.at(0).at(2).toByteArray(), QByteArray("\x00\x01", 2));
    EXPECT_FALSE(zurueck.zeilen.at(1).at(0).isValid());
    EXPECT_EQ(zurueck.FeldIndex(QStringLiteral("zahl")), 1);
    // Windows-1252 bytes of an older table become the same text.
    EXPECT_TRUE(LiesParadoxZeilen("QORPX\t1\n1\nText\tA\t5\nStra\xdf"
                                  "e\n",
                                  zurueck, sFehler));
    EXPECT_EQ(zurueck.zeilen.at(0).at(0).toString(), QStringLiteral("Straße"));
    EXPECT_FALSE(LiesParadoxZeilen("kein Format", zurueck, sFehler));
}

} // namespace
