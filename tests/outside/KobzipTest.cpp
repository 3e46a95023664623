/*
 * Exercises packing and unpacking through the Kobzip shared library as a caller meets it: return
 * value, error text and what lies on the disk afterwards. The wrappers zip and unzip go through
 * rufe, which loads the library and binds its functions by name for that one call. Test archives
 * come from the library itself, straight from libzip through baueArchiv, or from altered bytes of
 * either. Tests of refused archives take a snapshot with bestand before the call and expect the
 * same snapshot after it, so a leftover work file fails them just as a changed file does.
 */
#include "outside/kobzip/Kobzip.h"
#include "platform/sys/Library.h"
#include "tests/support/QtAusgabe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <zip.h>

#include <functional>
#include <vector>

namespace {

struct Ergebnis {
    // Stays -1 when the library or a function cannot be bound, so it matches neither an expected 1
    // nor an expected 0.
    int wert = -1;
    QString fehler;
};

// Binds the library for one call, as the project manager does.
Ergebnis rufe(const char* funktion, const QString& ordner, const QString& archiv) {
    platform::Library lib;
    if (!lib.load(QStringLiteral(QOR_BIN_DIR "/Kobzip.so"))) {
        // ADD_FAILURE instead of ASSERT_*, because a fatal assertion returns without a value and
        // compiles only in void functions.
        ADD_FAILURE() << qPrintable(lib.errorText());
        return {};
    }
    const auto f = lib.function<KobzipDirFn>(funktion);
    const auto letzterFehler = lib.function<KobzipFehlerFn>("_LetzterFehler");
    if (!f || !letzterFehler) {
        ADD_FAILURE() << qPrintable(lib.errorText());
        return {};
    }
    Ergebnis e;
    // The encoded names are temporaries that live until the end of this full expression, so both
    // pointers stay valid for the whole call.
    e.wert = f(QFile::encodeName(ordner).constData(), QFile::encodeName(archiv).constData(), 1);
    // Read right after the call and copied into a QString, so the result does not depend on the
    // library's pointer once lib goes out of scope.
    e.fehler = QString::fromUtf8(letzterFehler());
    return e;
}

Ergebnis zip(const QString& ordner, const QString& archiv) {
    return rufe("_ZipDir", ordner, archiv);
}

Ergebnis unzip(const QString& ordner, const QString& archiv) {
    return rufe("_UnzipDir", ordner, archiv);
}

// Creates missing parent folders and truncates an existing file, which lets loops reset the same
// file for each case. A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(pfad);
    f.write(inhalt);
}

// An unreadable or missing file gives the same empty array as an empty file.
QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything below a folder, hidden entries and links included: relative name -> content
// (folders end with '/', links show their target).
QMap<QString, QByteArray> bestand(const QString& ordner) {
    // Sorted by name, so two folders compare equal whatever order the file system lists them in.
    QMap<QString, QByteArray> m;
    // Without Hidden and System, a dot-named leftover or a dangling link would go unnoticed. Links
    // are not followed, so what lies behind one is not listed under it.
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir basis(ordner);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = basis.relativeFilePath(pfad);
        // Must come before isDir, which follows links and would report a link to a folder as a
        // folder.
        if (fi.isSymLink())
            m[rel] = "-> " + fi.symLinkTarget().toUtf8();
        else if (fi.isDir())
            m[rel + QLatin1Char('/')] = {};
        else
            m[rel] = lies(pfad);
    }
    return m;
}

// Repeatable bytes that depend on position and seed. The i / 251 term keeps the pattern from
// repeating every 256 bytes: with saat 3, byte 0 is 3, while byte 256 is (1792 + 3 + 1) & 0xff =
// 4.
QByteArray binaer(int laenge, int saat) {
    QByteArray b(laenge, '\0');
    for (int i = 0; i < laenge; ++i)
        b[i] = static_cast<char>((i * 7 + saat + i / 251) & 0xff);
    return b;
}

struct ZipEintrag {
    QByteArray name;
    QByteArray inhalt;
    zip_uint32_t unixArt = 0; // S_IFLNK etc., 0 for a plain file
};

// Archives that our packer would never write, made directly with libzip (stored, so that the
// bytes of each entry can be found in the file).
void baueArchiv(const QString& pfad, const std::vector<ZipEintrag>& eintraege) {
    int code = 0;
    // ZIP_TRUNCATE drops the entries of an existing file, so a loop can build its archive again
    // under the same name.
    zip_t* za = zip_open(QFile::encodeName(pfad).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(za, nullptr);
    for (const ZipEintrag& e : eintraege) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only in
        // zip_close, so eintraege must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(za, e.inhalt.constData(), e.inhalt.size(), 0);
        // Names are compared as plain bytes: gut.txt and ./gut.txt can both be added, but a second
        // gut.txt would fail here.
        const zip_int64_t i = zip_file_add(za, e.name.constData(), src, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << e.name.constData() << ": " << zip_strerror(za);
        zip_set_file_compression(za, i, ZIP_CM_STORE, 0);
        // The Unix mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF,
        // stored as 0xA1FF0000.
        if (e.unixArt)
            zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, (e.unixArt | 0777) << 16);
    }
    // Only this call writes the archive file.
    ASSERT_EQ(zip_close(za), 0) << zip_strerror(za);
}

// Names in the order of the archive's directory, so comparing with a list checks the order too. An
// archive that cannot be opened gives an empty list.
QStringList namenImArchiv(const QString& pfad) {
    QStringList namen;
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(pfad).constData(), ZIP_RDONLY, &code);
    if (!za)
        return namen;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i)
        // Strict: a UTF-8 name reads back unchanged only when the archive marks it as UTF-8.
        namen << QString::fromUtf8(zip_get_name(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_STRICT));
    // Closes without writing, so looking at an archive cannot change it.
    zip_discard(za);
    return namen;
}

class Kobzip : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test starts with an empty folder,
    // which is removed with the fixture.
    QTemporaryDir tmp;
    QString pfad(const QString& rel) const { return tmp.filePath(rel); }
};

TEST_F(Kobzip, RoundTripKeepsNamesBytesAndSubfolders) {
    const QString pdf = QStringLiteral("Prüfbericht-Müller-ID73456789012345.pdf");
    const QString db = QStringLiteral("QOR_Daten.DB");
    const QString tief = QStringLiteral("Unterordner/Größe.txt");
    schreibe(pfad("quelle/" + pdf), "%PDF-1.4\n" + binaer(300000, 3) + "\n%%EOF\n");
    schreibe(pfad("quelle/" + db), binaer(4096, 0));
    schreibe(pfad("quelle/" + tief), "Heizkörper");

    const QString archiv = pfad("Projekt-ID73456789012345.zip");
    // Folders are passed with a trailing slash here and without one in the tests below; both forms
    // have to work.
    const Ergebnis z = zip(pfad("quelle/"), archiv);
    ASSERT_EQ(z.wert, 1) << qPrintable(z.fehler);
    EXPECT_TRUE(z.fehler.isEmpty());
    EXPECT_EQ(namenImArchiv(archiv), (QStringList{pdf, db, tief}));

    const Ergebnis u = unzip(pfad("ziel/"), archiv);
    ASSERT_EQ(u.wert, 1) << qPrintable(u.fehler);
    // Exactly the packed files, and no work folder left behind.
    EXPECT_EQ(bestand(pfad("ziel")), bestand(pfad("quelle")));
}

TEST_F(Kobzip, PackingOverAnArchiveReplacesItAndUnpackingReplacesSameNamedFiles) {
    schreibe(pfad("eins/QOR_Daten.DB"), "erste");
    schreibe(pfad("eins/QOR_Volumen.DB"), "nur im ersten");
    schreibe(pfad("zwei/QOR_Daten.DB"), "zweite");
    const QString archiv = pfad("p.zip");
    ASSERT_EQ(zip(pfad("eins"), archiv).wert, 1);
    // QOR_Volumen.DB exists only in the first archive, so it would show up in the list if entries
    // were added instead of replaced.
    ASSERT_EQ(zip(pfad("zwei"), archiv).wert, 1);
    EXPECT_EQ(namenImArchiv(archiv), QStringList{QStringLiteral("QOR_Daten.DB")});
    // An archive kept inside the folder is not packed into its successor.
    ASSERT_EQ(zip(pfad("zwei"), pfad("zwei/p.zip")).wert, 1);
    // The first call creates p.zip inside the folder; only this second one finds it there while
    // packing.
    ASSERT_EQ(zip(pfad("zwei"), pfad("zwei/p.zip")).wert, 1);
    EXPECT_EQ(namenImArchiv(pfad("zwei/p.zip")), QStringList{QStringLiteral("QOR_Daten.DB")});

    schreibe(pfad("ziel/QOR_Daten.DB"), "alt");
    schreibe(pfad("ziel/fremd.pdf"), "bleibt");
    ASSERT_EQ(unzip(pfad("ziel"), archiv).wert, 1);
    EXPECT_EQ(bestand(pfad("ziel")), (QMap<QString, QByteArray>{{QStringLiteral("QOR_Daten.DB"), "zweite"},
                                                                {QStringLiteral("fremd.pdf"), "bleibt"}}));
}

TEST_F(Kobzip, EmptyFolderGivesAnArchiveThatUnpacksToNothing) {
    QDir().mkpath(pfad("leer"));
    const QString archiv = pfad("leer.zip");
    ASSERT_EQ(zip(pfad("leer"), archiv).wert, 1);
    // Checked separately because zip_close by default leaves no file for an archive without
    // entries.
    EXPECT_TRUE(QFileInfo::exists(archiv));
    QDir().mkpath(pfad("ziel"));
    EXPECT_EQ(unzip(pfad("ziel"), archiv).wert, 1);
    EXPECT_TRUE(bestand(pfad("ziel")).isEmpty());
}

TEST_F(Kobzip, MissingFolderOrArchiveFailsWithoutWriting) {
    const Ergebnis z = zip(pfad("gibtsnicht"), pfad("a.zip"));
    EXPECT_EQ(z.wert, 0);
    EXPECT_TRUE(z.fehler.startsWith(QStringLiteral("Verzeichnis nicht gefunden: "))) << qPrintable(z.fehler);
    EXPECT_FALSE(QFileInfo::exists(pfad("a.zip")));

    const Ergebnis u = unzip(pfad("ziel"), pfad("fehlt.zip"));
    EXPECT_EQ(u.wert, 0);
    EXPECT_TRUE(u.fehler.startsWith(QStringLiteral("Archiv nicht gefunden: "))) << qPrintable(u.fehler);
    // Not even the target folder may be created.
    EXPECT_FALSE(QFileInfo::exists(pfad("ziel")));

    EXPECT_EQ(unzip(pfad("ziel"), QString()).wert, 0);
}

// Each archive holds a harmless file first, so that a partial unpack would show.
TEST_F(Kobzip, EntriesLeavingTheTargetRefuseTheWholeArchive) {
    // Points into the test's own folder, so a file written there would show in the snapshot.
    const QByteArray absolut = QFile::encodeName(pfad("absolut_x"));
    struct Fall {
        QByteArray name;
        zip_uint32_t art;
        QString meldung;
    };
    const QString pfadFehler = QStringLiteral("Archiv enthält einen unzulässigen Pfad: ");
    // From ziel, sub/../../x enters sub, returns to ziel and ends beside it, exactly where ../x
    // does, though it does not start with two dots. Backslashes and drive letters are refused as
    // well, although they are ordinary characters in a Linux file name. The last case names the
    // same file as gut.txt once the ./ is resolved.
    const Fall faelle[] = {
        {"../x", 0, pfadFehler + "../x"},
        {"..\\x", 0, pfadFehler + "..\\x"},
        {"sub/../../x", 0, pfadFehler + "sub/../../x"},
        {absolut, 0, pfadFehler + QFile::decodeName(absolut)},
        {"C:\\x", 0, pfadFehler + "C:\\x"},
        {"verweis", S_IFLNK, QStringLiteral("Archiv enthält eine Verknüpfung oder Sonderdatei: verweis")},
        {"./gut.txt", 0, QStringLiteral("Archiv enthält einen Namen doppelt: ./gut.txt")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.constData());
        const QString archiv = pfad("boese.zip");
        // A zip link keeps its target as the entry's content, so for verweis this text is where
        // the link would point; for the other cases it is mere content.
        baueArchiv(archiv, {{"gut.txt", "gut", 0}, {f.name, "../../etc/passwd", f.art}});
        schreibe(pfad("ziel/vorher.txt"), "vorher");
        // Covers the whole temporary folder, not just ziel, because an escaping entry would land
        // beside it.
        const auto vorher = bestand(tmp.path());

        const Ergebnis u = unzip(pfad("ziel"), archiv);
        EXPECT_EQ(u.wert, 0);
        EXPECT_EQ(u.fehler, f.meldung);
        EXPECT_EQ(bestand(tmp.path()), vorher);
    }
}

TEST_F(Kobzip, DamagedArchiveWritesNothing) {
    schreibe(pfad("quelle/a.DB"), binaer(70000, 1));
    schreibe(pfad("quelle/b.pdf"), "%PDF-1.4 MARKE" + binaer(70000, 2));
    ASSERT_EQ(zip(pfad("quelle"), pfad("gut.zip")).wert, 1);
    const QByteArray gut = lies(pfad("gut.zip"));
    // Stored without compression, so MARKE can be found and changed as plain bytes.
    baueArchiv(pfad("gespeichert.zip"), {{"a.DB", binaer(1000, 1), 0}, {"b.pdf", "%PDF-1.4 MARKE", 0}});
    const QByteArray gespeichert = lies(pfad("gespeichert.zip"));

    struct Fall {
        const char* was;
        QByteArray bytes;
        QString meldung;
    };
    QByteArray gekippt = gespeichert;
    // The length stays the same, so all offsets and sizes still fit and only the content of b.pdf
    // is wrong.
    gekippt[gekippt.indexOf("MARKE")] = 'm'; // the second entry's checksum no longer fits
    const QString kaputt = QStringLiteral("Archiv beschädigt oder unvollständig");
    // A zip's end record has at least 22 bytes, so cutting off 10 leaves it incomplete. Where the
    // directory cannot be read the message names the archive; where only the data is wrong it
    // names the entry.
    const Fall faelle[] = {
        {"cut in half", gut.left(gut.size() / 2), kaputt + ": " + pfad("test.zip")},
        {"end record cut off", gut.left(gut.size() - 10), kaputt + ": " + pfad("test.zip")},
        {"not a zip", QByteArray("kein Archiv"), kaputt + ": " + pfad("test.zip")},
        {"byte of the second entry changed", gekippt, kaputt + ", Eintrag: b.pdf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibe(pfad("test.zip"), f.bytes);
        // Every zip used here has a.DB as an intact first entry, so unpacking before the whole
        // archive is checked would replace this text.
        schreibe(pfad("ziel/a.DB"), "alt");
        const auto vorher = bestand(tmp.path());

        const Ergebnis u = unzip(pfad("ziel"), pfad("test.zip"));
        EXPECT_EQ(u.wert, 0);
        EXPECT_EQ(u.fehler, f.meldung);
        EXPECT_EQ(bestand(tmp.path()), vorher);
    }
}

// Obstacles met while moving the files into place: what was already replaced is put back.
TEST_F(Kobzip, ObstacleInTheTargetRestoresReplacedFiles) {
    struct Fall {
        const char* was;
        std::function<void(const QString& wurzel)> bereite;
        QString meldung; // %1: the case's folder
    };
    const Fall faelle[] = {
        {"link to a folder outside",
         [](const QString& wurzel) {
             QDir().mkpath(wurzel + "/draussen");
             QFile::link(wurzel + "/draussen", wurzel + "/ziel/sub");
         },
         QStringLiteral("Im Zielverzeichnis steht etwas anderes als ein Verzeichnis: %1/ziel/sub")},
        {"folder where the file goes",
         [](const QString& wurzel) { QDir().mkpath(wurzel + "/ziel/sub/x.pdf"); },
         QStringLiteral("Im Zielverzeichnis steht ein Verzeichnis dieses Namens: %1/ziel/sub/x.pdf")},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString wurzel = pfad(QStringLiteral("fall%1").arg(++n));
        QDir().mkpath(wurzel);
        // The obstacle sits at the last entry. By then a.DB may have been replaced and the folder
        // neu created, and both have to be undone.
        baueArchiv(wurzel + "/p.zip", {{"a.DB", "neu", 0}, {"neu/b.DB", "neu", 0}, {"sub/x.pdf", "neu", 0}});
        schreibe(wurzel + "/ziel/a.DB", "alt");
        // Runs after ziel exists, since the link could not be created in a missing folder.
        f.bereite(wurzel);
        // Includes draussen, so a file written through the link would be noticed.
        const auto vorher = bestand(wurzel);

        const Ergebnis u = unzip(wurzel + "/ziel", wurzel + "/p.zip");
        EXPECT_EQ(u.wert, 0);
        EXPECT_EQ(u.fehler, f.meldung.arg(wurzel));
        EXPECT_EQ(bestand(wurzel), vorher);
    }
}

} // namespace

// Sets the unpacked size that the local and the central header of every entry declare.
QByteArray mitGroesse(QByteArray zip, quint32 groesse) {
    // Writes groesse as four little-endian bytes at versatz from each signature: 1000 becomes E8
    // 03 00 00. This relies on the signature not turning up by chance in the packed data.
    auto setze = [&](const char* kennung, int versatz) {
        for (qsizetype p = zip.indexOf(kennung); p >= 0; p = zip.indexOf(kennung, p + 4))
            for (int i = 0; i < 4; ++i)
                zip[p + versatz + i] = char((groesse >> (8 * i)) & 0xff);
    };
    // The unpacked size lies at offset 22 of a local header and at 24 of a central one. Both are
    // set so that the two headers agree.
    setze("PK\x03\x04", 22);
    setze("PK\x01\x02", 24);
    return zip;
}

// Zip bombs and archives with absurd entry counts are refused from their directory, before
// anything is unpacked; an entry that unpacks to more than it declares is damaged.
TEST_F(Kobzip, OversizedArchivesAreRefusedBeforeUnpacking) {
    schreibe(pfad("quelle/a.DB"), QByteArray(1 << 20, '\0'));
    ASSERT_EQ(rufe("_ZipDir", pfad("quelle"), pfad("nullen.zip")).wert, 1);
    const QByteArray nullen = lies(pfad("nullen.zip"));
    // Joins a.DB in the same folder, so zwei.zip holds two entries.
    schreibe(pfad("quelle/b.DB"), QByteArray(1 << 20, '\0'));
    ASSERT_EQ(rufe("_ZipDir", pfad("quelle"), pfad("zwei.zip")).wert, 1);
    const QByteArray zwei = lies(pfad("zwei.zip"));
    {
        std::vector<ZipEintrag> viele;
        // The inclusive bound gives 100001 entries, one above the limit. They are empty, so only
        // their number can cause the refusal.
        for (int i = 0; i <= 100000; ++i)
            viele.push_back({QByteArray::number(i), {}, 0});
        baueArchiv(pfad("viele.zip"), viele);
    }
    const QByteArray vieleBytes = lies(pfad("viele.zip"));
    const QString zuGross =
        QStringLiteral("Archiv wäre entpackt zu groß (mehr als 2 GiB): ") + pfad("test.zip");
    struct Fall {
        const char* was;
        QByteArray bytes;
        QString meldung;
    };
    // 0x60000000 is 1.5 GiB, allowed for one entry, but two make 3 GiB, so the sum has to be
    // checked. A declared 1000 bytes passes that check and fails only when unpacking a.DB yields
    // more than that of its 1048576 bytes.
    const Fall faelle[] = {
        {"one entry of 3 GiB", mitGroesse(nullen, 0xC0000000u), zuGross},
        {"two entries of 1.5 GiB", mitGroesse(zwei, 0x60000000u), zuGross},
        {"more than 100000 entries", vieleBytes,
         QStringLiteral("Archiv enthält zu viele Einträge (100001, höchstens 100000): ") + pfad("test.zip")},
        {"unpacks to more than it declares", mitGroesse(nullen, 1000),
         QStringLiteral("Archiv beschädigt oder unvollständig, Eintrag: a.DB")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibe(pfad("test.zip"), f.bytes);
        schreibe(pfad("ziel/a.DB"), "alt");
        const auto vorher = bestand(pfad("ziel"));
        const Ergebnis u = unzip(pfad("ziel"), pfad("test.zip"));
        EXPECT_EQ(u.wert, 0);
        EXPECT_EQ(u.fehler, f.meldung);
        EXPECT_EQ(bestand(pfad("ziel")), vorher);
    }
    // Up to the limits an archive unpacks as usual.
    EXPECT_EQ(unzip(pfad("ziel"), pfad("zwei.zip")).wert, 1);
}
