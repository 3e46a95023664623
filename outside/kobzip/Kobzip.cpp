#include "outside/kobzip/Kobzip.h"

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

thread_local std::string letzterFehler;

bool fehler(const std::string& text) {
    letzterFehler = text;
    return false;
}

// Owns an open archive; discards it unless it was closed.
struct ArchivHandle {
    zip_t* za = nullptr;
    ~ArchivHandle() {
        if (za)
            zip_discard(za);
    }
};

struct ZipDateiHandle {
    zip_file_t* zf = nullptr;
    ~ZipDateiHandle() {
        if (zf)
            zip_fclose(zf);
    }
};

// ---- packing ----

// An archive without entries: libzip removes the file instead of writing it, but the callers need it.
bool schreibeLeeresArchiv(const fs::path& archiv) {
    std::string vorlage = archiv.string() + ".XXXXXX";
    const int fd = mkstemp(vorlage.data());
    if (fd < 0)
        return fehler("Archiv konnte nicht angelegt werden: " + archiv.string());
    // Only the end record of the central directory, with every count zero.
    static const char endeVerzeichnis[22] = {'P', 'K', 5, 6};
    bool ok = write(fd, endeVerzeichnis, sizeof endeVerzeichnis) == sizeof endeVerzeichnis;
    ok = close(fd) == 0 && ok;
    std::error_code ec;
    if (ok)
        fs::rename(vorlage, archiv, ec);
    if (!ok || ec) {
        fs::remove(vorlage, ec);
        return fehler("Archiv konnte nicht geschrieben werden: " + archiv.string());
    }
    return true;
}

bool zipVerzeichnis(const fs::path& ordner, const fs::path& archiv) {
    std::error_code ec;
    if (!fs::is_directory(ordner, ec))
        return fehler("Verzeichnis nicht gefunden: " + ordner.string());

    // The archive may lie inside the folder; it must not pack itself.
    std::error_code ecPfad;
    const fs::path archivVoll = fs::weakly_canonical(fs::absolute(archiv, ecPfad), ecPfad);
    std::vector<std::string> namen;
    fs::recursive_directory_iterator it(ordner, ec), ende;
    for (; !ec && it != ende; it.increment(ec)) {
        // Links are left out: only what really lies in the folder is packed.
        if (it->is_symlink(ecPfad) || !it->is_regular_file(ecPfad))
            continue;
        if (fs::weakly_canonical(it->path(), ecPfad) == archivVoll)
            continue;
        namen.push_back(it->path().lexically_relative(ordner).generic_string());
    }
    if (ec)
        return fehler("Verzeichnis konnte nicht gelesen werden: " + ordner.string());
    std::sort(namen.begin(), namen.end());
    if (namen.empty())
        return schreibeLeeresArchiv(archiv);

    // libzip writes into a temporary file beside the archive and renames it on close, so an existing
    // archive is replaced only by a complete one.
    int code = 0;
    ArchivHandle a;
    a.za = zip_open(archiv.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!a.za)
        return fehler("Archiv konnte nicht angelegt werden: " + archiv.string());
    for (const std::string& name : namen) {
        const std::string quelle = (ordner / name).string();
        zip_source_t* src = zip_source_file(a.za, quelle.c_str(), 0, 0);
        if (!src)
            return fehler("Datei konnte nicht gelesen werden: " + quelle);
        // Names are marked UTF-8 so that other tools show umlauts; other bytes go in unmarked.
        zip_int64_t index = zip_file_add(a.za, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            index = zip_file_add(a.za, name.c_str(), src, ZIP_FL_ENC_GUESS);
        if (index < 0) {
            zip_source_free(src);
            return fehler("Datei konnte nicht ins Archiv aufgenommen werden: " + quelle);
        }
        // Deflate at its fastest level: database files shrink nearly as well, in a fraction of
        // the time the default level takes on a large project.
        if (zip_set_file_compression(a.za, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) != 0)
            return fehler("Datei konnte nicht ins Archiv aufgenommen werden: " + quelle);
    }
    if (zip_close(a.za) != 0)
        return fehler("Archiv konnte nicht geschrieben werden: " + archiv.string() + " (" +
                      zip_strerror(a.za) + ")");
    a.za = nullptr;
    return true;
}

// ---- unpacking ----

struct Eintrag {
    zip_uint64_t index = 0;
    zip_uint64_t groesse = 0; // unpacked size as the archive declares it
    std::string name;
    fs::path relativ;
    bool verzeichnis = false;
};

// A name may only lead below the target folder. Backslashes count as separators here, since archives
// made on Windows use them; a name that passes is used as it stands.
bool nameZulaessig(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    std::size_t anfang = 0;
    while (anfang <= name.size()) {
        const std::size_t trenner = name.find_first_of("/\\", anfang);
        const std::size_t laenge = (trenner == std::string::npos ? name.size() : trenner) - anfang;
        if (name.compare(anfang, laenge, "..") == 0 && laenge == 2)
            return false;
        if (trenner == std::string::npos)
            break;
        anfang = trenner + 1;
    }
    return true;
}

// Far above any real project, so that only a hostile or broken archive meets them; checked on the
// archive's directory before anything is written.
constexpr zip_int64_t kMaxEintraege = 100000;
constexpr zip_uint64_t kMaxEntpackt = zip_uint64_t(2) << 30;

bool pruefeEintraege(zip_t* za, const std::string& archiv, std::vector<Eintrag>& eintraege) {
    const zip_int64_t anzahl = zip_get_num_entries(za, 0);
    if (anzahl < 0)
        return fehler("Archiv beschädigt oder unvollständig: " + archiv);
    if (anzahl > kMaxEintraege)
        return fehler("Archiv enthält zu viele Einträge (" + std::to_string(anzahl) + ", höchstens " +
                      std::to_string(kMaxEintraege) + "): " + archiv);
    std::set<std::string> gesehen;
    zip_uint64_t summe = 0;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        const char* roh = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
        if (!roh || zip_stat_index(za, index, 0, &st) != 0)
            return fehler("Archiv beschädigt oder unvollständig: " + archiv);
        Eintrag e;
        e.index = index;
        e.name = roh;
        if (!(st.valid & ZIP_STAT_SIZE))
            return fehler("Archiv beschädigt oder unvollständig: " + archiv);
        e.groesse = st.size;
        if (st.size > kMaxEntpackt - summe)
            return fehler("Archiv wäre entpackt zu groß (mehr als 2 GiB): " + archiv);
        summe += st.size;
        if (!nameZulaessig(e.name))
            return fehler("Archiv enthält einen unzulässigen Pfad: " + e.name);
        e.verzeichnis = e.name.back() == '/';
        e.relativ = fs::path(e.name).lexically_normal();
        if (e.relativ.filename().empty())
            e.relativ = e.relativ.parent_path();
        if (e.relativ.empty() || e.relativ == ".") {
            if (e.verzeichnis)
                continue;
            return fehler("Archiv enthält einen unzulässigen Pfad: " + e.name);
        }
        zip_uint8_t system = 0;
        zip_uint32_t attribute = 0;
        if (zip_file_get_external_attributes(za, index, 0, &system, &attribute) != 0)
            return fehler("Archiv beschädigt oder unvollständig: " + archiv);
        const zip_uint32_t art = (attribute >> 16) & S_IFMT;
        if (system == ZIP_OPSYS_UNIX && art != 0 && art != S_IFREG && art != S_IFDIR)
            return fehler("Archiv enthält eine Verknüpfung oder Sonderdatei: " + e.name);
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return fehler("Archiv enthält eine verschlüsselte Datei: " + e.name);
        if (!gesehen.insert(e.relativ.generic_string()).second && !e.verzeichnis)
            return fehler("Archiv enthält einen Namen doppelt: " + e.name);
        eintraege.push_back(std::move(e));
    }
    return true;
}

bool entpackeDatei(zip_t* za, const Eintrag& e, const fs::path& ziel) {
    const std::string defekt = "Archiv beschädigt oder unvollständig, Eintrag: " + e.name;
    ZipDateiHandle d;
    d.zf = zip_fopen_index(za, e.index, 0);
    if (!d.zf)
        return fehler(defekt);
    std::error_code ec;
    fs::create_directories(ziel.parent_path(), ec);
    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    if (ec || !aus)
        return fehler("Datei konnte nicht geschrieben werden: " + ziel.string());
    std::vector<char> puffer(1 << 16);
    zip_uint64_t gelesen = 0;
    for (;;) {
        // libzip compares the checksum when the entry has been read to its end.
        const zip_int64_t n = zip_fread(d.zf, puffer.data(), puffer.size());
        if (n < 0)
            return fehler(defekt);
        if (n == 0)
            break;
        // Never more than the entry declares: the size checked before unpacking holds.
        gelesen += zip_uint64_t(n);
        if (gelesen > e.groesse)
            return fehler(defekt);
        aus.write(puffer.data(), n);
    }
    aus.close();
    if (!aus)
        return fehler("Datei konnte nicht geschrieben werden: " + ziel.string());
    return true;
}

// What the move into the target folder did, so that a failure can undo it.
struct Schritt {
    enum Art { NeuesVerzeichnis, Gesichert, Eingesetzt } art;
    fs::path ziel;
    fs::path ablage;
};

void macheRueckgaengig(const std::vector<Schritt>& schritte) {
    std::error_code ec;
    for (auto s = schritte.rbegin(); s != schritte.rend(); ++s) {
        if (s->art == Schritt::Gesichert)
            fs::rename(s->ablage, s->ziel, ec);
        else
            fs::remove(s->ziel, ec);
    }
}

// Creates the folders of rel below zielOrdner; refuses a link or a file standing in the way.
bool legeVerzeichnisseAn(const fs::path& zielOrdner, const fs::path& rel, std::vector<Schritt>& schritte) {
    fs::path p = zielOrdner;
    for (const fs::path& teil : rel) {
        p /= teil;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (fs::is_directory(st))
            continue;
        if (fs::exists(st))
            return fehler("Im Zielverzeichnis steht etwas anderes als ein Verzeichnis: " + p.string());
        if (!fs::create_directory(p, ec) || ec)
            return fehler("Verzeichnis konnte nicht angelegt werden: " + p.string());
        schritte.push_back({Schritt::NeuesVerzeichnis, p, {}});
    }
    return true;
}

bool setzeEin(const std::vector<Eintrag>& eintraege, const fs::path& neu, const fs::path& alt,
              const fs::path& zielOrdner, std::vector<Schritt>& schritte) {
    int nummer = 0;
    for (const Eintrag& e : eintraege) {
        if (!legeVerzeichnisseAn(zielOrdner, e.verzeichnis ? e.relativ : e.relativ.parent_path(), schritte))
            return false;
        if (e.verzeichnis)
            continue;
        const fs::path ziel = zielOrdner / e.relativ;
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(ziel, ec);
        if (fs::is_directory(st))
            return fehler("Im Zielverzeichnis steht ein Verzeichnis dieses Namens: " + ziel.string());
        if (fs::exists(st)) {
            const fs::path ablage = alt / std::to_string(++nummer);
            fs::rename(ziel, ablage, ec);
            if (ec)
                return fehler("Datei konnte nicht ersetzt werden: " + ziel.string());
            schritte.push_back({Schritt::Gesichert, ziel, ablage});
        }
        fs::rename(neu / e.relativ, ziel, ec);
        if (ec)
            return fehler("Datei konnte nicht geschrieben werden: " + ziel.string());
        schritte.push_back({Schritt::Eingesetzt, ziel, {}});
    }
    return true;
}

// Removes the work folder in every case.
struct Arbeitsordner {
    fs::path pfad;
    ~Arbeitsordner() {
        std::error_code ec;
        if (!pfad.empty())
            fs::remove_all(pfad, ec);
    }
};

bool unzipVerzeichnis(const fs::path& zielOrdner, const fs::path& archiv) {
    std::error_code ec;
    if (!fs::is_regular_file(archiv, ec))
        return fehler("Archiv nicht gefunden: " + archiv.string());
    int code = 0;
    ArchivHandle a;
    a.za = zip_open(archiv.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!a.za)
        return fehler("Archiv beschädigt oder unvollständig: " + archiv.string());

    std::vector<Eintrag> eintraege;
    if (!pruefeEintraege(a.za, archiv.string(), eintraege))
        return false;

    // A target folder made here goes again when the archive is refused.
    fs::path angelegt;
    if (!fs::exists(fs::symlink_status(zielOrdner, ec))) {
        for (fs::path p = zielOrdner; !p.empty() && !fs::exists(p, ec); p = p.parent_path())
            angelegt = p;
        fs::create_directories(zielOrdner, ec);
    }
    auto gescheitert = [&] {
        if (!angelegt.empty())
            fs::remove_all(angelegt, ec);
        return false;
    };
    if (!fs::is_directory(zielOrdner, ec)) {
        fehler("Zielverzeichnis konnte nicht angelegt werden: " + zielOrdner.string());
        return gescheitert();
    }

    // Everything is unpacked beside the target's files first, on the same file system, and moved into
    // place only when every entry came out whole.
    Arbeitsordner arbeit;
    std::string vorlage = (zielOrdner / ".kobzip-XXXXXX").string();
    if (!mkdtemp(vorlage.data())) {
        fehler("Zielverzeichnis ist nicht beschreibbar: " + zielOrdner.string());
        return gescheitert();
    }
    arbeit.pfad = vorlage;
    const fs::path neu = arbeit.pfad / "neu";
    const fs::path alt = arbeit.pfad / "alt";
    if (!fs::create_directory(neu, ec) || !fs::create_directory(alt, ec)) {
        fehler("Zielverzeichnis ist nicht beschreibbar: " + zielOrdner.string());
        return gescheitert();
    }
    for (const Eintrag& e : eintraege) {
        if (e.verzeichnis) {
            fs::create_directories(neu / e.relativ, ec);
            if (ec) {
                fehler("Verzeichnis konnte nicht angelegt werden: " + e.name);
                return gescheitert();
            }
        } else if (!entpackeDatei(a.za, e, neu / e.relativ)) {
            return gescheitert();
        }
    }

    std::vector<Schritt> schritte;
    if (!setzeEin(eintraege, neu, alt, zielOrdner, schritte)) {
        macheRueckgaengig(schritte);
        return gescheitert();
    }
    return true;
}

template <typename F> int rufe(const char* ordner, const char* archiv, F f) {
    letzterFehler.clear();
    if (!ordner || !archiv || !*ordner || !*archiv) {
        fehler("Verzeichnis oder Archiv nicht angegeben.");
        return 0;
    }
    try {
        return f(fs::path(ordner), fs::path(archiv)) ? 1 : 0;
    } catch (const std::exception& e) {
        fehler(std::string("Interner Fehler: ") + e.what());
    } catch (...) {
        fehler("Interner Fehler.");
    }
    return 0;
}

} // namespace

extern "C" {

int _ZipDir(const char* folder, const char* archive, int) {
    return rufe(folder, archive, zipVerzeichnis);
}

int _UnzipDir(const char* folder, const char* archive, int) {
    return rufe(folder, archive, unzipVerzeichnis);
}

const char* _LetzterFehler() {
    return letzterFehler.c_str();
}
}
