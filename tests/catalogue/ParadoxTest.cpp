// Blob fields (pictures, memos) of Paradox tables: written by the converter's write mode into a
// table and its blob file (.MB), read back by its read mode.
#include "catalogue/ParadoxZeilen.h"

#include "tests/catalogue/KatalogUmgebung.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

// Bytes of every value, the same for each call with the same length and seed.
QByteArray Bytes(int iLaenge, quint32 iSaat) {
    QRandomGenerator zufall(iSaat);
    QByteArray b(iLaenge, '\0');
    for (char& c : b)
        c = char(zufall.bounded(256));
    return b;
}

QByteArray Text(int iLaenge, char c) {
    QByteArray t(iLaenge, c);
    for (int i = 0; i < iLaenge; i += 7)
        t[i] = char('0' + i % 10);
    return t;
}

// A table of a key, a memo and a binary field, both with 10 bytes of leader (20 bytes in all).
TParadoxTabelle BlobTabelle() {
    TParadoxTabelle t;
    t.felder = {{QStringLiteral("Nr"), QLatin1Char('A'), 10},
                {QStringLiteral("Notiz"), QLatin1Char('M'), 20},
                {QStringLiteral("Bild"), QLatin1Char('B'), 20}};
    return t;
}

class ParadoxTest : public ::testing::Test {
protected:
    QString Datei(const QString& sName) const { return k.ordner.file(sName); }
    QByteArray MB() const {
        QFile f(Datei(QStringLiteral("T.MB")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void SchreibeMB(const QByteArray& b) const {
        QFile f(Datei(QStringLiteral("T.MB")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    void Schreibe(const TParadoxTabelle& t) const {
        QString sFehler;
        ASSERT_TRUE(KatalogUmgebung::SchreibeParadox(Datei(QStringLiteral("T.DB")), t, &sFehler))
            << sFehler.toStdString();
    }
    QByteArray DB() const {
        QFile f(Datei(QStringLiteral("T.DB")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void SchreibeDB(const QByteArray& b) const {
        QFile f(Datei(QStringLiteral("T.DB")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    // The table is refused as damaged, with no row.
    void ErwarteBeschaedigt(const char* warum) const {
        TParadoxTabelle zurueck;
        QString sFehler;
        EXPECT_FALSE(LiesParadoxTabelle(Datei(QStringLiteral("T.DB")), zurueck, sFehler)) << warum;
        EXPECT_TRUE(zurueck.zeilen.isEmpty()) << warum;
        EXPECT_TRUE(sFehler.contains(QStringLiteral("Tabelle ist beschädigt")))
            << warum << ": " << sFehler.toStdString();
    }
    // The table is read; its rows.
    QList<QList<QVariant>> Zeilen() const {
        TParadoxTabelle zurueck;
        QString sFehler;
        EXPECT_TRUE(LiesParadoxTabelle(Datei(QStringLiteral("T.DB")), zurueck, sFehler)) << sFehler.toStdString();
        return zurueck.zeilen;
    }
    KatalogUmgebung k;
};

TEST_F(ParadoxTest, BlobValuesOfEverySizeComeBackWhole) {
    // The sizes where the layout changes: in the leader, the largest value that shares a block,
    // the first with blocks of its own, one block full and one byte more, and a large picture.
    struct Fall {
        int iLaenge;
        const char* warum;
    };
    const Fall faelle[] = {{1, "in the leader"},
                           {10, "fills the leader"},
                           {11, "one byte past the leader"},
                           {16, "one 16-byte unit"},
                           {17, "two units"},
                           {2048, "the largest value sharing a block"},
                           {2049, "the smallest value with a block of its own"},
                           {4087, "fills its block with the 9 bytes before it"},
                           {4088, "needs a second block"},
                           {60000, "a large picture"}};
    TParadoxTabelle t = BlobTabelle();
    int iNr = 0;
    for (const Fall& f : faelle)
        t.zeilen.append({QString::number(++iNr), Text(f.iLaenge, 'm'), Bytes(f.iLaenge, quint32(iNr))});
    // Many small values: more than the 64 entries of one shared block, and values that fill the
    // rest of a block.
    for (int i = 0; i < 70; ++i)
        t.zeilen.append({QString::number(++iNr), Text(12 + i % 5, 'k'), Bytes(20 + i % 3, quint32(iNr))});
    for (int i = 0; i < 12; ++i)
        t.zeilen.append({QString::number(++iNr), Text(700, 'g'), Bytes(900, quint32(iNr))});
    t.zeilen.append({QStringLiteral("leer"), QVariant(), QVariant()});
    Schreibe(t);

    TParadoxTabelle zurueck;
    QString sFehler;
    ASSERT_TRUE(LiesParadoxTabelle(Datei(QStringLiteral("T.DB")), zurueck, sFehler)) << sFehler.toStdString();
    ASSERT_EQ(zurueck.zeilen.size(), t.zeilen.size());
    EXPECT_EQ(zurueck.felder.at(1).cTyp, QLatin1Char('M'));
    EXPECT_EQ(zurueck.felder.at(2).cTyp, QLatin1Char('B'));
    for (int z = 0; z < t.zeilen.size(); ++z) {
        const QString sWarum = z < int(std::size(faelle)) ? QString::fromLatin1(faelle[z].warum)
                                                           : QStringLiteral("row %1").arg(z + 1);
        EXPECT_EQ(zurueck.zeilen.at(z).at(1).toString().toLatin1(), t.zeilen.at(z).at(1).toByteArray())
            << sWarum.toStdString();
        EXPECT_EQ(zurueck.zeilen.at(z).at(2).toByteArray(), t.zeilen.at(z).at(2).toByteArray())
            << sWarum.toStdString();
    }
    EXPECT_FALSE(zurueck.zeilen.constLast().at(1).isValid());
    EXPECT_FALSE(zurueck.zeilen.constLast().at(2).isValid());
}

// The blob file as the public descriptions of the format give it: a header block with its
// signature, a value longer than 2048 bytes in a block of type 2 (type, block count, length,
// modification number, the value), a shorter one in a block of type 3 with its entry.
TEST_F(ParadoxTest, BlobFileHasThePublicLayout) {
    TParadoxTabelle t = BlobTabelle();
    const QByteArray gross = Bytes(3000, 7);
    const QByteArray klein = Bytes(100, 8);
    t.zeilen = {{QStringLiteral("1"), QVariant(), gross}, {QStringLiteral("2"), QVariant(), klein}};
    Schreibe(t);
    const QByteArray mb = MB();
    ASSERT_EQ(mb.size(), 3 * 4096);
    const auto le16 = [&mb](int i) { return int(quint8(mb[i])) | int(quint8(mb[i + 1])) << 8; };
    const auto le32 = [&le16](int i) { return quint32(le16(i)) | quint32(le16(i + 2)) << 16; };
    EXPECT_EQ(mb[0], '\0');
    EXPECT_EQ(le16(1), 1);
    EXPECT_EQ(le16(11), 4096);
    EXPECT_EQ(le16(13), 4096);
    EXPECT_EQ(mb[16], '\x10');
    EXPECT_EQ(le16(17), 64);
    EXPECT_EQ(le16(19), 2048);
    // Block 1, type 2.
    EXPECT_EQ(mb[4096], '\x02');
    EXPECT_EQ(le16(4096 + 1), 1);
    EXPECT_EQ(le32(4096 + 3), 3000u);
    EXPECT_EQ(mb.mid(4096 + 9, 3000), gross);
    // Block 2, type 3: entry 0 names the value's 16-byte unit, its units and the bytes of the last.
    const int b = 2 * 4096;
    EXPECT_EQ(mb[b], '\x03');
    const int iEinheit = quint8(mb[b + 12]);
    EXPECT_EQ(quint8(mb[b + 13]), 7);
    EXPECT_EQ(quint8(mb[b + 16]), 4);
    EXPECT_GE(iEinheit * 16, 12 + 64 * 5);
    EXPECT_EQ(mb.mid(b + iEinheit * 16, 100), klein);
}

// A blob value that cannot be read fails the whole table with a message that says why: a caller
// never takes the rows without their pictures and memos.
TEST_F(ParadoxTest, AnUnreadableBlobFileFailsTheTable) {
    TParadoxTabelle t = BlobTabelle();
    t.zeilen = {{QStringLiteral("1"), QByteArray("kurz"), Bytes(5, 1)},
                {QStringLiteral("2"), Text(300, 'x'), Bytes(3000, 2)}};
    Schreibe(t);
    const QByteArray heil = MB();
    struct Fall {
        const char* warum;
        std::function<QByteArray(QByteArray)> aendere;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"blob file missing", [](QByteArray) { return QByteArray(); }, "Die Blob-Datei (.MB) der Tabelle fehlt"},
        {"cut after the header", [](QByteArray b) { return b.left(4096); }, "ist beschädigt"},
        {"value cut", [](QByteArray b) { return b.left(b.size() - 3000); }, "ist beschädigt"},
        {"shared block turned into a free block",
         [](QByteArray b) {
             b[4096] = '\x04';
             return b;
         },
         "ist beschädigt"},
        {"length in the block differs",
         [](QByteArray b) {
             b[2 * 4096 + 3] = char(b[2 * 4096 + 3] + 1);
             return b;
         },
         "Länge im Block weicht ab"},
    };
    for (const Fall& f : faelle) {
        const QByteArray kaputt = f.aendere(heil);
        if (kaputt.isEmpty())
            QFile::remove(Datei(QStringLiteral("T.MB")));
        else
            SchreibeMB(kaputt);
        TParadoxTabelle zurueck;
        QString sFehler;
        EXPECT_FALSE(LiesParadoxTabelle(Datei(QStringLiteral("T.DB")), zurueck, sFehler)) << f.warum;
        EXPECT_TRUE(zurueck.zeilen.isEmpty()) << f.warum;
        EXPECT_TRUE(sFehler.contains(QString::fromUtf8(f.meldung))) << f.warum << ": " << sFehler.toStdString();
        EXPECT_TRUE(sFehler.contains(QStringLiteral("Datensatz 2"))) << f.warum << ": " << sFehler.toStdString();
    }
    // A table whose values all stand in their leaders needs no blob file.
    QFile::remove(Datei(QStringLiteral("T.MB")));
    t.zeilen.removeLast();
    Schreibe(t);
    QFile::remove(Datei(QStringLiteral("T.MB")));
    TParadoxTabelle zurueck;
    QString sFehler;
    ASSERT_TRUE(LiesParadoxTabelle(Datei(QStringLiteral("T.DB")), zurueck, sFehler)) << sFehler.toStdString();
    EXPECT_EQ(zurueck.zeilen.at(0).at(1).toString(), QStringLiteral("kurz"));
    EXPECT_EQ(zurueck.zeilen.at(0).at(2).toByteArray(), Bytes(5, 1));
}

// A table file cut anywhere fails the table with its reason: pxlib alone would give the records
// past the cut as empty fields and the one cut through without its later fields.
TEST_F(ParadoxTest, ATableFileCutAnywhereFailsTheTable) {
    TParadoxTabelle t = BlobTabelle();
    for (int i = 1; i <= 4; ++i)
        t.zeilen.append({QString::number(i), Text(300, 'n'), Bytes(3000 + i, quint32(i))});
    Schreibe(t);
    const QByteArray heil = DB();
    const auto le16 = [&heil](int i) { return int(quint8(heil[i])) | int(quint8(heil[i + 1])) << 8; };
    const int iSatz = le16(0);
    const int iKopf = le16(2);
    ASSERT_EQ(iSatz, 50);
    // The four records stand one after the other in the first block, after its 6-byte header.
    const auto Satz = [&](int iNr) { return iKopf + 6 + (iNr - 1) * iSatz; };
    ASSERT_LT(Satz(5), heil.size());
    struct Fall {
        int iGroesse;
        const char* warum;
    };
    const Fall faelle[] = {
        {Satz(4) + iSatz / 2, "inside the last record, through its picture"},
        {Satz(4) + 5, "inside the key of the last record"},
        {Satz(2) + 1, "inside the second record"},
        {Satz(1) + 20, "inside the first record"},
        {Satz(1), "at the first record"},
        {Satz(5), "after the last record, inside its block"},
        {int(heil.size()) - 1, "one byte short of the last block"},
        {iKopf, "the header alone"},
        {iKopf / 2, "inside the header"},
    };
    for (const Fall& fall : faelle) {
        SchreibeDB(heil.left(fall.iGroesse));
        ErwarteBeschaedigt(fall.warum);
    }
    // Whole again, it is read whole.
    SchreibeDB(heil);
    const QList<QList<QVariant>> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen.at(3).at(2).toByteArray(), Bytes(3004, 4));
}

// A header whose record count is not what the data blocks hold fails the table like a cut one:
// pxlib alone drops the records past a lowered count and reads a raised count's zeros as rows.
TEST_F(ParadoxTest, ARecordCountTheBlocksDoNotHoldFailsTheTable) {
    TParadoxTabelle t;
    t.felder = {{QStringLiteral("Nr"), QLatin1Char('A'), 10}, {QStringLiteral("Wert"), QLatin1Char('N'), 8}};
    const int iZeilen = 300;
    for (int i = 1; i <= iZeilen; ++i)
        t.zeilen.append({QString::number(i), double(i) / 4});
    Schreibe(t);
    const QByteArray heil = DB();
    const auto le16 = [](const QByteArray& b, int i) { return int(quint8(b[i])) | int(quint8(b[i + 1])) << 8; };
    const auto setze16 = [](QByteArray& b, int i, int w) {
        b[i] = char(w & 0xff);
        b[i + 1] = char((w >> 8) & 0xff);
    };
    const auto setze32 = [](QByteArray& b, int i, int w) {
        for (int k = 0; k < 4; ++k)
            b[i + k] = char((w >> (8 * k)) & 0xff);
    };
    // Header: record size, header size, block size in KB, record count, blocks, first and last block.
    const int iSatz = le16(heil, 0);
    const int iKopf = le16(heil, 2);
    const int iBlock = int(quint8(heil[5])) * 1024;
    ASSERT_EQ(le16(heil, 6), iZeilen);
    ASSERT_GE(le16(heil, 0x0c), 2) << "the rows fill several blocks";
    const int iLetzter = iKopf + (le16(heil, 0x10) - 1) * iBlock; // where the last block begins
    const int iImLetzten = le16(heil, iLetzter + 4) / iSatz + 1;  // its records
    ASSERT_LT(6 + (iImLetzten + 2) * iSatz, iBlock) << "room for two more records in the last block";

    struct Fall {
        int iKopfZahl;  // the header's record count
        int iBlockMehr; // records added to the last block's own count
        const char* warum;
    };
    const Fall faelle[] = {
        {iZeilen - 1, 0, "a header count one below the blocks' count"},
        {iZeilen - iImLetzten, 0, "a header count without the last block"},
        {1, 0, "a header count of one"},
        {0, 0, "a header count of none"},
        {iZeilen + 1, 0, "a header count above the blocks' count"},
        {iZeilen + 2, 2, "a count raised in header and block alike: zero-filled records"},
        {iZeilen + 1, 1, "one zero-filled record"},
        {iZeilen, 1, "a block count raised alone"},
    };
    for (const Fall& fall : faelle) {
        QByteArray b = heil;
        setze32(b, 6, fall.iKopfZahl);
        setze16(b, iLetzter + 4, (iImLetzten + fall.iBlockMehr - 1) * iSatz);
        SchreibeDB(b);
        ErwarteBeschaedigt(fall.warum);
    }
    // Whole again, it is read whole.
    SchreibeDB(heil);
    const QList<QList<QVariant>> zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), iZeilen);
    EXPECT_EQ(zeilen.last().at(0).toString(), QString::number(iZeilen));
    EXPECT_EQ(zeilen.last().at(1).toDouble(), double(iZeilen) / 4);
}

// A table without rows stays readable.
TEST_F(ParadoxTest, AnEmptyTableIsReadWithoutRows) {
    TParadoxTabelle t = BlobTabelle();
    Schreibe(t);
    EXPECT_TRUE(Zeilen().isEmpty());
}

// The blob file is found whatever the case of its name, as tables copied from Windows have it.
TEST_F(ParadoxTest, BlobFileIsFoundInAnyCase) {
    TParadoxTabelle t = BlobTabelle();
    t.zeilen = {{QStringLiteral("1"), Text(400, 'x'), Bytes(3000, 3)}};
    Schreibe(t);
    ASSERT_TRUE(QFile::rename(Datei(QStringLiteral("T.MB")), Datei(QStringLiteral("t.mb"))));
    TParadoxTabelle zurueck;
    QString sFehler;
    ASSERT_TRUE(LiesParadoxTabelle(Datei(QStringLiteral("T.DB")), zurueck, sFehler)) << sFehler.toStdString();
    EXPECT_EQ(zurueck.zeilen.at(0).at(2).toByteArray(), Bytes(3000, 3));
}

} // namespace
