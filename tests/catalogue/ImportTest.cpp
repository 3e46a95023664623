// The one import of historical own components from the Paradox table of an older installation,
// written for each test through the converter's write mode.
#include "catalogue/ParadoxZeilen.h"
#include "catalogue/TDaBauteile.h"
#include "catalogue/TDataMod.h"

#include "tests/catalogue/KatalogUmgebung.h"
#include "tests/support/DatabaseRows.h"

#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QVariant T(const char* s) {
    return QString::fromUtf8(s);
}

// A picture as the older table holds it: a PNG of the given size with some detail in it.
QByteArray Bild(int iBreite, int iHoehe) {
    QImage bild(iBreite, iHoehe, QImage::Format_RGB32);
    for (int y = 0; y < iHoehe; ++y)
        for (int x = 0; x < iBreite; ++x)
            bild.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray b;
    QBuffer puffer(&b);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return b;
}

// The pictures of the older table: one with blocks of its own in the blob file, one sharing a
// block, one only in the field's leader.
const QByteArray& GrossesBild() {
    static const QByteArray b = Bild(80, 60);
    return b;
}
const QByteArray& KleinesBild() {
    static const QByteArray b = Bild(4, 3);
    return b;
}
const QByteArray sPngKopf = QByteArray::fromHex("89504e470d0a1a0a");

// The fields of an older own-component table, one field the current table lacks, the description
// as a memo (20 bytes in the record, the rest in the blob file) and a picture.
TParadoxTabelle HistTabelle() {
    TParadoxTabelle t;
    t.felder = {{QStringLiteral("Code"), QLatin1Char('A'), 20},
                {QStringLiteral("Bauteil"), QLatin1Char('A'), 30},
                {QStringLiteral("Beschreibung"), QLatin1Char('M'), 30},
                {QStringLiteral("KWert"), QLatin1Char('N'), 8},
                {QStringLiteral("GWert"), QLatin1Char('N'), 8},
                {QStringLiteral("HistKz"), QLatin1Char('A'), 2},
                {QStringLiteral("PDF"), QLatin1Char('A'), 120},
                {QStringLiteral("Fremd"), QLatin1Char('A'), 10},
                {QStringLiteral("Bauteilskizze"), QLatin1Char('B'), 20}};
    const auto zeile = [&t](const char* code, const QVariant& beschreibung, const QVariant& k, const char* hist,
                            const char* pdf, const QVariant& bild) {
        t.zeilen.append({T(code), T("Außenwand"), beschreibung, k, QVariant(), T(hist), T(pdf), T("x"), bild});
    };
    zeile("HA", T("Fachwerk \"alt\" mit Lehm"), 1.7, "H1", "a.pdf", GrossesBild());
    zeile("HB", T("Bruchstein"), 2.1, "H1", "../x.pdf", KleinesBild()); // a path: the document is not moved
    zeile("HC", T("ohne PDF"), QVariant(), "H1", "", QVariant());       // no document, no number
    zeile("HD", T("Ziegel"), 1.4, "H1", "b.pdf", sPngKopf);             // its target exists already
    // A Windows path; the memo's bytes as the older table holds them (Windows-1252).
    zeile("HE", QByteArray("Ziegel 2, Au\xdf" "enputz auf Strohh\xe4" "cksel-Lehm"), 1.3, "H1",
          "C:\\Daten\\c.pdf", QVariant());
    zeile("KA", T("aktuell"), 0.3, "", "k.pdf", QVariant()); // not historical: not imported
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
    EXPECT_TRUE(beschreibungen.contains(QStringLiteral("Ziegel 2, Außenputz auf Strohhäcksel-Lehm=1.3")))
        << beschreibungen.join('|').toStdString();

    // Pictures arrive byte for byte, wherever the older table kept them; the shown ones load.
    const QMap<QString, QByteArray> bilder{
        {"HA", GrossesBild()}, {"HB", KleinesBild()}, {"HC", {}}, {"HD", sPngKopf}, {"HE", {}}};
    for (auto it = bilder.begin(); it != bilder.end(); ++it)
        EXPECT_EQ(dm.LiesBauteilskizze(it.key()), it.value()) << it.key().toStdString();
    ASSERT_GT(GrossesBild().size(), 2048); // blocks of its own in the blob file
    ASSERT_LT(KleinesBild().size(), 2048);
    EXPECT_EQ(QImage::fromData(dm.LiesBauteilskizze(QStringLiteral("HA"))).size(), QSize(80, 60));
    EXPECT_EQ(QImage::fromData(dm.LiesBauteilskizze(QStringLiteral("HB"))).size(), QSize(4, 3));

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

// Pictures and memos are copied with their rows or not at all: without the blob file nothing is
// copied and nothing moved, and the next start, with the file back, imports everything.
TEST_F(ImportTest, WithoutItsBlobFileNothingIsCopiedAndTheNextStartImportsAll) {
    const QString sMb = hist + QStringLiteral("/ZYR_ISTB.MB");
    const QString sWeg = k.ordner.file(QStringLiteral("ZYR_ISTB.MB.weg"));
    ASSERT_TRUE(QFile::rename(sMb, sWeg));
    platform::MessageHook hook;
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Fehler"));
    EXPECT_TRUE(hook.shown().at(1).text.contains(QStringLiteral("Die Blob-Datei (.MB) der Tabelle fehlt")))
        << hook.shown().at(1).text.toStdString();
    EXPECT_TRUE(Pdfs().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(hist + QStringLiteral("/PDFs/a.pdf")));

    ASSERT_TRUE(QFile::rename(sWeg, sMb));
    hook.clear();
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
    EXPECT_EQ(Pdfs().size(), 5);
    EXPECT_EQ(dm.LiesBauteilskizze(QStringLiteral("HA")), GrossesBild());
}

// A table file cut short (a copy broken off) is refused with its reason, whether the cut lies in
// the last record or earlier: nothing is copied or moved, and the next start imports everything.
TEST_F(ImportTest, ACutTableIsRefusedAndTheNextStartImportsAll) {
    const QString sDb = hist + QStringLiteral("/ZYR_ISTB.DB");
    QFile f(sDb);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray heil = f.readAll();
    f.close();
    const auto le16 = [&heil](int i) { return int(quint8(heil[i])) | int(quint8(heil[i + 1])) << 8; };
    const int iSatz = le16(0);
    const int iErster = le16(2) + 6; // the first record, after the first block's header
    const int iZeilen = int(HistTabelle().zeilen.size());
    const QStringList vorher = databaseRows(QStringLiteral("qor_main"));
    for (const int iGroesse :
         {iErster + (iZeilen - 1) * iSatz + iSatz / 2, iErster + iSatz + 3, iErster + 2}) {
        SCOPED_TRACE(iGroesse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(heil.left(iGroesse));
        f.close();
        platform::MessageHook hook;
        EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
        ASSERT_EQ(hook.shown().size(), 2);
        EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Fehler"));
        EXPECT_TRUE(hook.shown().at(1).text.contains(QStringLiteral("ist kürzer, als ihr Kopf angibt")))
            << hook.shown().at(1).text.toStdString();
        EXPECT_EQ(databaseRows(QStringLiteral("qor_main")), vorher);
        EXPECT_TRUE(QFileInfo::exists(hist + QStringLiteral("/PDFs/a.pdf")));
        EXPECT_FALSE(QFileInfo::exists(k.ordner.file(QStringLiteral("HistBauteile/a.pdf"))));
    }

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(heil);
    f.close();
    platform::MessageHook hook;
    EXPECT_EQ(dm.HandleHistBauteile(QStringLiteral("H1")), 0);
    EXPECT_EQ(Pdfs().size(), 5);
    EXPECT_EQ(dm.LiesBauteilskizze(QStringLiteral("HA")), GrossesBild());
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
